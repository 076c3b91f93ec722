// Serves a folder of static files to this machine, as any web host would.
//
// usage: node serve.js SITE PORT
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

/** Browsers insist on these, and work out the others for themselves. */
const types = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript" };

/** Resolves to the server and its address. Port 0 is any free port. */
export async function serve(site, port) {
  const server = createServer(async (request, response) => {
    try {
      const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
      const file = join(site, path === "/" ? "index.html" : path);
      const body = await readFile(file);
      response
        .writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" })
        .end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { address } = await serve(process.argv[2], Number(process.argv[3]));
  console.log(`Corvalis is at ${address} until you press Ctrl-C.`);
}

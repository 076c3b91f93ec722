// Serves a folder of static files, as any web host would: to this machine alone, or with --network to the
// devices on its networks too.
//
// usage: node serve.js SITE PORT [--network]
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

/** Browsers insist on these, and work out the others for themselves. */
const types = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript" };

/**
 * Resolves to the server and its address on this machine. Port 0 is any free port. On `host` "0.0.0.0" it
 * listens on every network that the machine is on.
 */
export async function serve(site, port, host = "127.0.0.1") {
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
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

/** The addresses at which other devices may reach this machine's `port`. */
const networkAddresses = (port) =>
  Object.values(networkInterfaces())
    .flat()
    .filter(({ family, internal }) => family === "IPv4" && !internal)
    .map(({ address }) => `http://${address}:${port}/`);

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port, option] = process.argv.slice(2);
  const isShared = option === "--network";
  try {
    const { server, address } = await serve(site, Number(port), isShared ? "0.0.0.0" : "127.0.0.1");
    console.log(`Corvalis is at ${address} until you press Ctrl-C.`);
    if (isShared) {
      const others = networkAddresses(server.address().port);
      console.log(
        others.length > 0
          ? `A phone or a tablet on the same network opens ${others.join(" or ")}`
          : "This machine is on no network that a phone could reach it by.",
      );
    }
  } catch (error) {
    if (error.code !== "EADDRINUSE") throw error;
    const another = Number(port) + 1;
    console.error(
      `Port ${port} is taken, perhaps by another scripts/web: name another, as in scripts/web ${another}`,
    );
    process.exit(1);
  }
}

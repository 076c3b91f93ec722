// Puts the site together: the page, the compiled app, and the desktop build's assets made small.
//
// usage: node assemble.js ASSETS PROGRAM SITE
import { execFile } from "node:child_process";
import fs from "node:fs";
import { cpus } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const [assets, program, site] = process.argv.slice(2);
const page = fileURLToPath(new URL("../../src/web/page", import.meta.url));
const run = promisify(execFile);

/** The files in and below `folder` of `root`, as paths from `root`. */
const filesIn = (root, folder = "") =>
  fs.readdirSync(join(root, folder), { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesIn(root, path) : [path];
  });

// The ways in which a file of the site is made from its source.
const copy = fs.promises.copyFile;
const toWebp = (from, to) => run("cwebp", ["-quiet", "-q", "85", "-sharp_yuv", from, "-o", to]);
async function toWoff2(from, to) {
  const beside = to.replace(/woff2$/, "ttf");
  await copy(from, beside);
  await run("woff2_compress", [beside]);
  fs.rmSync(beside);
}

/** By path in the site: the source, and the way to make it. */
const recipes = new Map();
const add = (path, source, make = copy) => recipes.set(path, { source, make });

for (const path of filesIn(page)) add(path, join(page, path));
for (const path of ["corvalis.js", "corvalis.wasm"]) add(path, join(program, path));
for (const name of ["bkgsound.mp3", "buttonsound.wav", "alarm.mp3"])
  add(`sound/${name}`, join(assets, "sound", name));
for (const weight of ["Regular", "Bold"]) {
  add(`font/Roboto-${weight}.woff2`, join(assets, `font/Roboto-${weight}.ttf`), toWoff2);
}
// The share picture is attached as it is.
for (const path of ["font/LICENSE.txt", "img/Email/EmailIcon.png"]) add(path, join(assets, path));
add("icon-192.png", join(assets, "img/AppIcon.png"));
add("icon-512.png", join(assets, "img/AppIcon@2x.png"));

/** By the density's suffix: each picture's file and size, by the path that the app knows it by. */
const listings = {};
for (const png of filesIn(assets, "img").sort()) {
  const [, name, suffix = ""] = png.match(/^(.*?)(@\dx)?\.png$/);
  if (name.endsWith("Icon")) continue;
  const file = `${name}${suffix}.webp`;
  add(file, join(assets, png), toWebp);
  const header = fs.readFileSync(join(assets, png));
  (listings[suffix] ??= {})[`${name}.png`] = {
    file,
    width: header.readUInt32BE(16),
    height: header.readUInt32BE(20),
  };
}

fs.mkdirSync(site, { recursive: true });
for (const path of filesIn(site)) if (!recipes.has(path)) fs.rmSync(join(site, path));

const changedAt = (file) => fs.statSync(file, { throwIfNoEntry: false })?.mtimeMs;
const outdated = [...recipes].filter(
  ([path, { source }]) => !(changedAt(join(site, path)) >= changedAt(source)),
);
async function work() {
  while (outdated.length > 0) {
    const [path, { source, make }] = outdated.pop();
    fs.mkdirSync(dirname(join(site, path)), { recursive: true });
    await make(source, join(site, path));
  }
}
await Promise.all(cpus().map(work));

for (const [suffix, listing] of Object.entries(listings)) {
  fs.writeFileSync(join(site, `img/pictures${suffix}.json`), JSON.stringify(listing));
}

// Puts the site together: the page, the compiled app, and the desktop build's assets made small.
//
// usage: node assemble.js ASSETS PROGRAM SITE
//
// ASSETS is the desktop build, whose rehearsal tells which pictures each topic shows.
import { execFile } from "node:child_process";
import fs from "node:fs";
import { cpus } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { gzip } from "node:zlib";
import { opaqueAreaOf } from "./opaqueArea.js";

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
/** Shown at most a little enlarged, no eye can tell them from the drawings. */
const toWebp = (from, to) => run("cwebp", ["-quiet", "-q", "75", "-m", "6", "-sharp_yuv", from, "-o", to]);
/** The music is heard through a telephone's or a tablet's speaker, under a learner's voice and the click. */
const toSmallMp3 = (from, to) => run("lame", ["--silent", "-q", "2", "-b", "48", from, to]);
/** Every text of the app is English: the fonts keep the Latin letters and the marks that go with them. */
const latin = "U+0020-007E,U+00A0-00FF,U+2010-205E,U+2190-2193,U+2212";
async function toWoff2(from, to) {
  const beside = to.replace(/woff2$/, "ttf");
  await run("pyftsubset", [from, `--unicodes=${latin}`, "--layout-features=*", `--output-file=${beside}`]);
  await run("woff2_compress", [beside]);
  fs.rmSync(beside);
}
/** A host may not pack what it sends, so the page unpacks this itself. */
const toGzip = async (from, to) =>
  fs.promises.writeFile(to, await promisify(gzip)(await fs.promises.readFile(from), { level: 9 }));

/** By path in the site: the source, and the way to make it. */
const recipes = new Map();
const add = (path, source, make = copy) => recipes.set(path, { source, make });

for (const path of filesIn(page)) add(path, join(page, path));
for (const path of ["corvalis.js", "corvalis.wasm"]) add(path, join(program, path));
add("corvalis.wasm.gz", join(program, "corvalis.wasm"), toGzip);
for (const name of ["buttonsound.wav", "alarm.mp3"]) add(`sound/${name}`, join(assets, "sound", name));
add("sound/bkgsound.mp3", join(assets, "sound/bkgsound.wav"), toSmallMp3);
for (const weight of ["Regular", "Bold"]) {
  add(`font/Roboto-${weight}.woff2`, join(assets, `font/Roboto-${weight}.ttf`), toWoff2);
}
// The share picture is attached as it is.
for (const path of ["font/LICENSE.txt", "img/Email/EmailIcon.png"]) add(path, join(assets, path));
add("icon-192.png", join(assets, "img/AppIcon.png"));
add("icon-512.png", join(assets, "img/AppIcon@2x.png"));

/** The densest pictures are made for 4K displays, which no browser is given them for: see Bindings.cpp. */
const densest = "@4x";
/** The topics from 1, each with the pictures that it alone or with one other shows, first needed first. */
const topicCount = 3;
const topics = [];
for (let topic = 1; topic <= topicCount; ++topic) {
  const { stdout } = await run(join(assets, "rehearse"), ["pictures", String(topic)]);
  topics.push(stdout.trim().split("\n"));
}
const isShared = (path) => topics.every((pictures) => pictures.includes(path));
const topicPictures = topics.map((pictures) => pictures.filter((path) => !isShared(path)));

/**
 * By the density's suffix: each picture's file, size and opaque part, by the path that the app knows it by,
 * in the order in which a learner needs them; and the pictures of each topic.
 */
const listings = {};
const pngs = filesIn(assets, "img");
/**
 * The part of a picture outside which it is wholly transparent, as `[left, top, right, bottom]` in fractions
 * of its size, a pixel wider all round than its least dense file shows: the same in every density. Nothing
 * where that is all of it.
 */
const opaqueParts = new Map();
function opaquePartOf(name) {
  if (opaqueParts.has(name)) return opaqueParts.get(name);
  const leastDense = join(assets, `${name}.png`);
  const area = fs.existsSync(leastDense) ? opaqueAreaOf(fs.readFileSync(leastDense)) : undefined;
  let part;
  if (area) {
    const [left, top, right, bottom] = area.box;
    const [width, height] = [area.width, area.height];
    const outwards = (round, pixels, length) =>
      Math.min(Math.max(round((pixels / length) * 1e4) / 1e4, 0), 1);
    part = [
      outwards(Math.floor, left - 1, width),
      outwards(Math.floor, top - 1, height),
      outwards(Math.ceil, right + 1, width),
      outwards(Math.ceil, bottom + 1, height),
    ];
    if (part.join() === "0,0,1,1") part = undefined;
  }
  opaqueParts.set(name, part);
  return part;
}
const rank = (png) => {
  const index = topics.flat().indexOf(png.replace(/@\dx/, ""));
  return index < 0 ? Infinity : index;
};
for (const png of pngs.sort().sort((one, other) => rank(one) - rank(other))) {
  const [, name, suffix = ""] = png.match(/^(.*?)(@\dx)?\.png$/);
  if (name.endsWith("Icon") || suffix === densest) continue;
  const file = `${name}${suffix}.webp`;
  add(file, join(assets, png), toWebp);
  const header = fs.readFileSync(join(assets, png));
  (listings[suffix] ??= { pictures: {}, topics: topicPictures }).pictures[`${name}.png`] = {
    file,
    width: header.readUInt32BE(16),
    height: header.readUInt32BE(20),
    opaquePart: opaquePartOf(name),
  };
}

fs.mkdirSync(site, { recursive: true });
for (const path of filesIn(site)) if (!recipes.has(path)) fs.rmSync(join(site, path));

const changedAt = (file) => fs.statSync(file, { throwIfNoEntry: false })?.mtimeMs;
// A file is made again when its source has changed, or the way to make it may have.
const recipesChangedAt = changedAt(fileURLToPath(import.meta.url));
const outdated = [...recipes].filter(
  ([path, { source }]) =>
    !(changedAt(join(site, path)) >= Math.max(changedAt(source), recipesChangedAt)),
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
  const file = join(site, `img/pictures${suffix}.json`);
  fs.writeFileSync(file, JSON.stringify(listing));
  await toGzip(file, `${file}.gz`);
}

// Where a picture has anything to show: most are drawn on a transparent sheet larger than the drawing.
import { inflateSync } from "node:zlib";

/** The predictions of a PNG row's bytes, by filter: `a` lies a pixel to the left, `b` above, `c` above it. */
const predictors = [
  () => 0,
  (a) => a,
  (a, b) => b,
  (a, b) => (a + b) >> 1,
  (a, b, c) => {
    const [pa, pb, pc] = [Math.abs(b - c), Math.abs(a - c), Math.abs(a + b - 2 * c)];
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  },
];

/**
 * The smallest box of whole pixels, `[left, top, right, bottom]`, outside which every pixel of an 8-bit RGBA
 * PNG is wholly transparent, with the picture's `width` and `height`; nothing for another kind of PNG, whose
 * pixels are all opaque or not worth the reading.
 */
export function opaqueAreaOf(png) {
  const chunks = [];
  let header;
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") header = data;
    else if (type === "IDAT") chunks.push(data);
    at += 12 + length;
  }
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  const [depth, colorType, interlace] = [header[8], header[9], header[12]];
  if (depth !== 8 || colorType !== 6 || interlace !== 0) return undefined;

  const bytes = inflateSync(Buffer.concat(chunks));
  const stride = 4 * width;
  let [above, row] = [new Uint8Array(stride), new Uint8Array(stride)];
  let [left, top, right, bottom] = [width, height, 0, 0];
  for (let y = 0; y < height; ++y) {
    const start = y * (stride + 1) + 1;
    const predict = predictors[bytes[start - 1]];
    for (let i = 0; i < 4; ++i) row[i] = (bytes[start + i] + predict(0, above[i], 0)) & 255;
    for (let i = 4; i < stride; ++i) {
      row[i] = (bytes[start + i] + predict(row[i - 4], above[i], above[i - 4])) & 255;
    }
    let first = 0;
    while (first < width && row[4 * first + 3] === 0) ++first;
    let last = width - 1;
    while (last > first && row[4 * last + 3] === 0) --last;
    if (first < width) {
      [left, right] = [Math.min(left, first), Math.max(right, last + 1)];
      [top, bottom] = [Math.min(top, y), y + 1];
    }
    [above, row] = [row, above];
  }
  return { width, height, box: right > left ? [left, top, right, bottom] : [0, 0, 0, 0] };
}

// Paints the marks of a frame on the canvas. Boxes are in the units of the last `place`.

const css = ({ red, green, blue }) => `rgb(${red * 255}, ${green * 255}, ${blue * 255})`;
const rectangleOf = ({ left, top, right, bottom }) => [left, top, right - left, bottom - top];
const isWhite = ({ red, green, blue }) => red === 1 && green === 1 && blue === 1;
/**
 * How many pixels of a bitmap its opaque part is widened by: a picture decoded at another size than its file
 * is filtered, which spreads each edge over a few pixels.
 */
const filterSpread = 4;
/** The share of a picture's pixels, at most, that its opaque part holds where the rest is clipped away. */
const worthClipping = 0.75;

/** A copy of the picture, multiplied by a colour. */
function tinted(bitmap, color) {
  const copy = Object.assign(document.createElement("canvas"), {
    width: bitmap.width,
    height: bitmap.height,
  });
  const context = copy.getContext("2d");
  context.fillStyle = css(color);
  context.fillRect(0, 0, copy.width, copy.height);
  for (const operation of ["multiply", "destination-in"]) {
    context.globalCompositeOperation = operation;
    context.drawImage(bitmap, 0, 0);
  }
  return copy;
}

/** Settles when Roboto is there, or the browser's own typeface has to stand in for now. */
export function loadFonts(downloads) {
  const load = async (name, weight, giveUp) => {
    const blob = await downloads.need(`font/Roboto-${name}.woff2`, giveUp);
    document.fonts.add(await new FontFace("Roboto", await blob.arrayBuffer(), { weight }).load());
  };
  return Promise.all(
    Object.entries({ Regular: "normal", Bold: "bold" }).map(
      ([name, weight]) =>
        new Promise((goOn) =>
          load(name, weight, goOn)
            .catch((error) => console.warn(`cannot load the font Roboto-${name} (${error.message})`))
            .finally(goOn),
        ),
    ),
  );
}

export class Painter {
  #context;
  #pictures;
  /** By bitmap: `{ tint, copy }`, as it was last tinted. */
  #tintedCopies = new WeakMap();
  /** The transform from the units of the marks to pixels, as last placed. */
  #placed = { a: 1, b: 0, c: 0, d: 1, tx: 0, ty: 0 };
  /** The pictures that a frame could not paint, since they were not there yet. */
  #missed = new Set();

  constructor(canvas, pictures) {
    // Every frame covers the whole canvas, so the page behind it need not be blended in.
    this.#context = canvas.getContext("2d", { alpha: false });
    this.#pictures = pictures;
  }

  /** Clears `cleared` to the background, and confines the frame to `clip`. All are given in pixels. */
  begin({ width, height }, cleared, clip, background) {
    const context = this.#context;
    if (context.canvas.width !== width || context.canvas.height !== height) {
      Object.assign(context.canvas, { width, height });
    }
    context.save();
    this.rectangle(cleared, background);
    context.beginPath();
    context.rect(...rectangleOf(clip));
    context.clip();
    // The app measures its lines unhinted and without kerning.
    context.fontKerning = "none";
    context.textRendering = "geometricPrecision";
  }

  end() {
    this.#context.restore();
  }

  place({ a, b, c, d, tx, ty }) {
    this.#context.setTransform(a, b, c, d, tx, ty);
    this.#placed = { a, b, c, d, tx, ty };
  }

  picture(path, crop, box, color) {
    const bitmap = this.#pictures.bitmapOf(path, this.#shownSize(crop, box));
    if (!bitmap) {
      this.#missed.add(path);
      return;
    }
    const image = this.#inColor(bitmap, color);
    const [left, top, across, down] = rectangleOf(crop);
    const source = [left * image.width, top * image.height, across * image.width, down * image.height];
    const opaqueArea = this.#opaqueArea(path, image, source, box);
    if (opaqueArea) {
      this.#context.save();
      this.#context.setTransform(1, 0, 0, 1, 0, 0);
      this.#context.beginPath();
      this.#context.rect(...rectangleOf(opaqueArea));
      this.#context.clip();
      this.place(this.#placed);
    }
    this.#context.globalAlpha = color.alpha;
    const copied = this.#copiedPixels(image, source, box);
    if (copied) {
      this.#context.setTransform(1, 0, 0, 1, 0, 0);
      this.#context.drawImage(image, ...copied.source, ...copied.target);
      this.place(this.#placed);
    } else {
      // The quick filter skips pixels of a picture that is shown at less than half its size. The better one
      // reduces the picture in every frame, so it is kept for those that are turned while they have no
      // smaller copy to be painted from.
      const isTurned = this.#placed.b !== 0 || this.#placed.c !== 0;
      this.#context.imageSmoothingQuality = isTurned && this.#shownAt(source, box) < 0.5 ? "medium" : "low";
      this.#context.drawImage(image, ...source, ...rectangleOf(box));
    }
    if (opaqueArea) this.#context.restore();
  }

  /** Whether a frame has gone without the picture since this was last asked. */
  hasMissed(path) {
    return this.#missed.delete(path);
  }

  rectangle(box, color) {
    this.#dip(color);
    this.#context.fillRect(...rectangleOf(box));
  }

  ellipse(box, color) {
    const [left, top, width, height] = rectangleOf(box);
    this.#dip(color);
    this.#context.beginPath();
    this.#context.ellipse(left + width / 2, top + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
    this.#context.fill();
  }

  text(line, baseline, size, isBold, color) {
    this.#dip(color);
    this.#context.font = `${isBold ? "bold" : "normal"} ${size}px Roboto, sans-serif`;
    this.#context.fillText(line, baseline.x, baseline.y);
  }

  /**
   * Where a picture is shown upright at the size it was decoded to, give or take a pixel, the whole pixels to
   * copy it from and to. A software canvas filters every pixel of a picture that lies between pixels, which
   * takes several times as long as copying it and looks no different.
   */
  #copiedPixels(image, [left, top, across, down], box) {
    const { a, b, c, d, tx, ty } = this.#placed;
    if (b !== 0 || c !== 0) return undefined;
    const [targetLeft, targetTop] = [Math.round(a * box.left + tx), Math.round(d * box.top + ty)];
    const width = Math.round(a * box.right + tx) - targetLeft;
    const height = Math.round(d * box.bottom + ty) - targetTop;
    const [sourceLeft, sourceTop] = [Math.round(left), Math.round(top)];
    const isOwnSize = Math.abs(width - across) <= 1 && Math.abs(height - down) <= 1;
    const isInside = sourceLeft + width <= image.width && sourceTop + height <= image.height;
    if (!isOwnSize || !isInside || width < 1 || height < 1) return undefined;
    return { source: [sourceLeft, sourceTop, width, height], target: [targetLeft, targetTop, width, height] };
  }

  /**
   * Where a picture is shown upright, the whole pixels of the canvas outside which it is wholly transparent,
   * if its listing knows of enough such pixels. Filtering a picture enlarged takes as long over its
   * transparent pixels as over any, and they add nothing. Only its rows above and below, and their ends on the
   * right, are left out: the canvas steps across a row of a picture from where it begins to paint the row, so
   * a row begun at the clip's left edge is sampled a hair apart from one begun at the picture's, enough to
   * change a colour by a step or two where it changes fast.
   */
  #opaqueArea(path, image, [left, top, across, down], box) {
    const part = this.#pictures.opaquePartOf(path);
    const { a, b, c, d, tx, ty } = this.#placed;
    if (!part || b !== 0 || c !== 0) return undefined;
    // Of the bitmap, then of the canvas, each widened to whole pixels.
    const [partLeft, partTop, partRight, partBottom] = [
      Math.max(Math.floor(part[0] * image.width) - filterSpread, left),
      Math.max(Math.floor(part[1] * image.height) - filterSpread, top),
      Math.min(Math.ceil(part[2] * image.width) + filterSpread, left + across),
      Math.min(Math.ceil(part[3] * image.height) + filterSpread, top + down),
    ];
    // Where little would be left out, the clip is not worth its own cost. Each row is painted from the
    // picture's left edge on the canvas, which is the bitmap's right edge where the picture is mirrored.
    const kept = a > 0 ? partRight - left : left + across - partLeft;
    if (kept * (partBottom - partTop) > worthClipping * across * down) return undefined;
    const [xScale, yScale] = [(box.right - box.left) / across, (box.bottom - box.top) / down];
    const xs = [box.left + (partLeft - left) * xScale, box.left + (partRight - left) * xScale].map(
      (x) => a * x + tx,
    );
    const ys = [box.top + (partTop - top) * yScale, box.top + (partBottom - top) * yScale].map(
      (y) => d * y + ty,
    );
    return {
      left: Math.floor(Math.min(a * box.left + tx, a * box.right + tx)),
      top: Math.floor(Math.min(...ys)),
      right: Math.ceil(Math.max(...xs)),
      bottom: Math.ceil(Math.max(...ys)),
    };
  }

  /** How many pixels across a pixel of the picture covers. */
  #shownAt([, , across], box) {
    return (Math.hypot(this.#placed.a, this.#placed.b) * (box.right - box.left)) / across;
  }

  /**
   * The size in pixels at which the whole picture is shown. Of one that is turned, only its width, and that it
   * is turned: no bitmap fits its pixels.
   */
  #shownSize(crop, box) {
    const { a, b, c, d } = this.#placed;
    const [, , across, down] = rectangleOf(crop);
    if (b !== 0 || c !== 0) {
      const width = Math.round((Math.hypot(a, b) * (box.right - box.left)) / across);
      return width >= 1 ? { width, isTurned: true } : undefined;
    }
    const width = Math.round((a * (box.right - box.left)) / across);
    const height = Math.round((d * (box.bottom - box.top)) / down);
    const { width: canvasWidth, height: canvasHeight } = this.#context.canvas;
    // Where a picture is enlarged far beyond the screen, only a part of it is ever painted.
    const isTooLarge = width * height > 2 * canvasWidth * canvasHeight;
    return width >= 1 && height >= 1 && !isTooLarge ? { width, height } : undefined;
  }

  #inColor(bitmap, color) {
    if (isWhite(color)) return bitmap;
    if (this.#tintedCopies.get(bitmap)?.tint !== css(color)) {
      this.#tintedCopies.set(bitmap, { tint: css(color), copy: tinted(bitmap, color) });
    }
    return this.#tintedCopies.get(bitmap).copy;
  }

  #dip(color) {
    this.#context.fillStyle = css(color);
    this.#context.globalAlpha = color.alpha;
  }
}

// Decodes pictures away from the page's thread, or on it where the browser cannot.

/** Decodes on the page's own thread. */
const decodeHere = (blob, options) => createImageBitmap(blob, options);

export class Decoder {
  #worker;
  /** By the number of each picture asked for: `{ blob, options, resolve, reject }`. */
  #waiting = new Map();
  #count = 0;

  constructor() {
    try {
      this.#worker = new Worker("decode.js");
    } catch {
      return;
    }
    this.#worker.onmessage = ({ data: { id, bitmap, failure } }) => {
      const { resolve, reject } = this.#waiting.get(id);
      this.#waiting.delete(id);
      if (bitmap) resolve(bitmap);
      else reject(new Error(failure));
    };
    // A worker that cannot start leaves its pictures to the page.
    this.#worker.onerror = () => {
      this.#worker = undefined;
      for (const { blob, options, resolve, reject } of this.#waiting.values()) {
        decodeHere(blob, options).then(resolve, reject);
      }
      this.#waiting.clear();
    };
  }

  /** The picture in `blob`, `width` by `height` pixels. */
  decode(blob, width, height) {
    const options = { resizeWidth: width, resizeHeight: height, resizeQuality: "high" };
    if (!this.#worker) return decodeHere(blob, options);
    return new Promise((resolve, reject) => {
      const id = this.#count++;
      this.#waiting.set(id, { blob, options, resolve, reject });
      this.#worker.postMessage({ id, blob, options });
    });
  }
}

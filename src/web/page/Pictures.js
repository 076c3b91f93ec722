// The pictures that the scene needs, decoded. All others are kept as the small files that they came in.

export class Pictures {
  /** Called when a picture has become ready, or `areAwaited` may have changed. */
  onChange = () => {};
  #downloads;
  #listing;
  #share;
  /** By path: `{ bitmap, isAwaited }`. */
  #kept = new Map();

  /**
   * `listing` gives each path's `{ file, width, height }`. Pictures are decoded to a `share` of that size,
   * because a lesson's pictures would otherwise fill a tablet's memory.
   */
  constructor(downloads, listing, share) {
    this.#downloads = downloads;
    this.#listing = listing;
    this.#share = share;
  }

  get areAwaited() {
    for (const picture of this.#kept.values()) if (picture.isAwaited) return true;
    return false;
  }

  /** Nothing if the picture could not be had. */
  bitmapOf(path) {
    return this.#kept.get(path)?.bitmap;
  }

  keepReady(paths) {
    for (const [path, picture] of this.#kept) {
      if (paths.includes(path)) continue;
      picture.bitmap?.close();
      this.#kept.delete(path);
    }
    for (const path of paths) if (!this.#kept.has(path)) this.#load(path);
    this.onChange();
  }

  wantAll() {
    for (const { file } of Object.values(this.#listing)) this.#downloads.want(file);
  }

  async #load(path) {
    const picture = { bitmap: undefined, isAwaited: true };
    this.#kept.set(path, picture);
    const stopWaiting = () => {
      picture.isAwaited = false;
      this.onChange();
    };
    try {
      if (!(path in this.#listing)) throw new Error("there is no such picture");
      const { file, width, height } = this.#listing[path];
      picture.bitmap = await createImageBitmap(await this.#downloads.need(file, stopWaiting), {
        resizeWidth: Math.ceil(width * this.#share),
        resizeHeight: Math.ceil(height * this.#share),
        resizeQuality: "high",
      });
      if (this.#kept.get(path) !== picture) picture.bitmap.close();
    } catch (error) {
      console.warn(`cannot load the picture ${path} (${error.message})`);
    }
    stopWaiting();
  }
}

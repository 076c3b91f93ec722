// The pictures that the scene needs, decoded. All others are kept as the small files that they came in.
//
// A topic's pictures are fetched ahead only once the learner has come to one that it alone shows, as when she
// opens the topic's menu; the pictures that every topic shows, and any that none does, are fetched ahead from
// the start.

/** How long in milliseconds a picture is shown at one size before a bitmap of that size is decoded. */
const momentBeforeResizing = 150;
/** The smallest copy of a picture that is kept for painting it small is an eighth of its size. */
const mostHalvings = 3;

export class Pictures {
  /**
   * Called with its path when a picture has become ready or cannot be had, and with none when `areAwaited` may
   * have changed.
   */
  onChange = () => {};
  #downloads;
  #decoder;
  #listing;
  #share;
  #standIns;
  /**
   * By path: `{ bitmap, isAwaited, blob, sized, reduced }`, `blob` being the file it was decoded from, and
   * `reduced` its smaller copies, each `{ width, height, bitmap }`, by the number of times they halve it.
   */
  #kept = new Map();
  /** By path: the pictures of the topics that it belongs to, each as a list of paths. */
  #topicsOf = new Map();
  #wantedTopics = new Set();
  /** The timer that decodes pictures at the sizes at which they are shown. */
  #resizing;

  /**
   * `listing.pictures` gives each path's `{ file, width, height, opaquePart }` (see `opaquePartOf`), and
   * `listing.topics` the paths of each topic's own pictures. Pictures are decoded to a `share` of that size,
   * the size at which the screen shows them: a lesson's pictures in full would fill a tablet's memory, and a
   * picture is painted quickest pixel for pixel. `standIns` are the suffixes of the other densities, nearest
   * first.
   */
  constructor(downloads, decoder, { pictures, topics }, share, standIns) {
    this.#downloads = downloads;
    this.#decoder = decoder;
    this.#listing = pictures;
    this.#share = share;
    this.#standIns = standIns;
    for (const topic of topics) {
      for (const path of topic) this.#topicsOf.set(path, [...(this.#topicsOf.get(path) ?? []), topic]);
    }
  }

  get areAwaited() {
    for (const picture of this.#kept.values()) if (picture.isAwaited) return true;
    return false;
  }

  /**
   * Nothing if the picture could not be had. Given the `width` and `height` in pixels at which the whole picture
   * is shown upright, it may be a bitmap of that size: one is decoded once the picture has been shown at that size for a
   * moment, as it is while a scene holds still or fades, since a bitmap of its own size is painted much faster
   * than one filtered to it. Until it is there, and should it never be, the picture is filtered to that size:
   * from a copy at a half, a quarter or an eighth of its size, where it is shown smaller than half of it.
   */
  bitmapOf(path, shown) {
    const picture = this.#kept.get(path);
    if (!picture?.bitmap || !shown) return picture?.bitmap;
    const { width, height, isTurned } = shown;
    // A picture that is turned is filtered whatever its size, so a smaller copy is all that it can use.
    if (isTurned) return this.#reducedOf(path, picture, width) ?? picture.bitmap;
    if (Math.abs(width - picture.bitmap.width) <= 1 && Math.abs(height - picture.bitmap.height) <= 1) {
      return picture.bitmap;
    }
    if (picture.sized?.width !== width || picture.sized?.height !== height) {
      picture.sized?.bitmap?.close();
      picture.sized = { width, height, since: performance.now(), bitmap: undefined, isAsked: false };
      this.#resizeLater();
    }
    return picture.sized.bitmap ?? this.#reducedOf(path, picture, width) ?? picture.bitmap;
  }

  /**
   * The part of the picture, `[left, top, right, bottom]` in fractions of its size, outside which it is
   * wholly transparent; nothing if it may show anything anywhere.
   */
  opaquePartOf(path) {
    return this.#listing[path]?.opaquePart;
  }

  /**
   * The smallest of the picture's copies at a half, a quarter and so on of its size that is still shown at no
   * more than its own size, once it has been decoded. A picture filtered to less than half its size would
   * otherwise skip pixels, or be reduced step by step again in every frame that shows it.
   */
  #reducedOf(path, picture, shownWidth) {
    const halvings = Math.min(Math.floor(Math.log2(picture.bitmap.width / shownWidth)), mostHalvings);
    if (halvings < 1) return undefined;
    picture.reduced ??= new Map();
    if (!picture.reduced.has(halvings)) {
      const [width, height] = [picture.bitmap.width, picture.bitmap.height].map((length) =>
        Math.ceil(length / 2 ** halvings),
      );
      const reduced = { width, height, bitmap: undefined };
      picture.reduced.set(halvings, reduced);
      this.#decodeAgain(picture, reduced, () => this.#kept.get(path) === picture);
    }
    return picture.reduced.get(halvings).bitmap;
  }

  /** Decodes a bitmap of the size at which each picture is shown, once it has been shown so for a moment. */
  #resizeLater() {
    if (this.#resizing) return;
    this.#resizing = setTimeout(() => {
      this.#resizing = undefined;
      for (const [path, picture] of this.#kept) {
        const { sized } = picture;
        if (!sized || sized.isAsked) continue;
        if (performance.now() - sized.since < momentBeforeResizing) {
          this.#resizeLater();
          continue;
        }
        sized.isAsked = true;
        this.#decodeAgain(picture, sized, () => picture.sized === sized && this.#kept.get(path) === picture);
      }
    }, momentBeforeResizing);
  }

  /**
   * Decodes the picture's file again into `copy.bitmap`, `copy.width` by `copy.height` pixels, unless the copy
   * is no longer wanted by then. Should that fail, the picture is painted from what it has.
   */
  #decodeAgain(picture, copy, isStillWanted) {
    this.#decoder.decode(picture.blob, copy.width, copy.height).then(
      (bitmap) => (isStillWanted() ? (copy.bitmap = bitmap) : bitmap.close()),
      () => {},
    );
  }

  keepReady(paths) {
    for (const [path, picture] of this.#kept) {
      if (paths.includes(path)) continue;
      picture.bitmap?.close();
      picture.sized?.bitmap?.close();
      for (const { bitmap } of picture.reduced?.values() ?? []) bitmap?.close();
      this.#kept.delete(path);
    }
    for (const path of paths) if (!this.#kept.has(path)) this.#load(path);
    // A picture that two topics show says nothing of which of them the learner has opened.
    for (const path of paths) {
      const topics = this.#topicsOf.get(path) ?? [];
      if (topics.length === 1) this.#wantTopic(topics[0]);
    }
    this.onChange();
  }

  /** The pictures that belong to no one topic. */
  wantShared() {
    for (const [path, { file }] of Object.entries(this.#listing)) {
      if (!this.#topicsOf.has(path)) this.#downloads.want(file);
    }
  }

  #wantTopic(topic) {
    if (this.#wantedTopics.has(topic)) return;
    this.#wantedTopics.add(topic);
    for (const path of topic) if (path in this.#listing) this.#downloads.want(this.#listing[path].file);
  }

  async #load(path) {
    const picture = { bitmap: undefined, isAwaited: true };
    this.#kept.set(path, picture);
    const stopWaiting = () => {
      picture.isAwaited = false;
      this.onChange(path);
    };
    if (!(path in this.#listing)) {
      console.warn(`cannot load the picture ${path} (there is no such picture)`);
      return stopWaiting();
    }
    const { file, width, height } = this.#listing[path];
    // The site names each density's file as it does the listing's.
    const files = [file, ...this.#standIns.map((suffix) => path.replace(/\.png$/, `${suffix}.webp`))];
    let failure;
    for (const candidate of files) {
      try {
        const blob = await this.#downloads.need(candidate, stopWaiting);
        const [across, down] = [width, height].map((length) => Math.ceil(length * this.#share));
        picture.bitmap = await this.#decoder.decode(blob, across, down);
        picture.blob = blob;
      } catch (error) {
        failure ??= error.message;
        continue;
      }
      if (failure) {
        console.warn(`cannot load the picture ${file} (${failure}), so ${candidate} is shown in its place`);
      }
      break;
    }
    if (!picture.bitmap) console.warn(`cannot load the picture ${file} (${failure})`);
    else if (this.#kept.get(path) !== picture) picture.bitmap.close();
    stopWaiting();
  }
}

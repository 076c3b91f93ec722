// Every file that the page fetches: once each, the needed ones first, and again and again if it fails.

const fetchesAtOnce = 6;
/** Fewer, so that a file that is needed finds the line nearly free. */
const fetchesAheadAtOnce = 2;
/** After so many failures in a row nobody should wait for a file any longer. */
const patience = 4;

// In milliseconds, by the number of failures so far.
const timeAllowed = (failures) => 20_000 * (failures + 1);
const pauseAfter = (failures) => Math.min(250 * 2 ** failures, 60_000);

/** Whether the page can unpack a file packed by gzip, which makes the program a third of its size. */
const canUnpack = typeof DecompressionStream === "function";

/** The file that the site holds packed, as this page had best fetch it: see `unpacked`. */
export const packed = (url) => (canUnpack ? `${url}.gz` : url);

/** The bytes of a file that may have been packed by gzip, and may have been unpacked by its host already. */
export async function unpacked(blob) {
  const [first, second] = new Uint8Array(await blob.slice(0, 2).arrayBuffer());
  const isPacked = first === 0x1f && second === 0x8b;
  if (!isPacked) return blob.arrayBuffer();
  return new Response(blob.stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
}

class Download {
  /** The promise of the file. It is never rejected. */
  blob;
  deliver;
  state = "queued"; // Then "fetching", and after that "pausing" or "done".
  failures = 0;
  timer;
  isNeeded = false;
  giveUp;

  constructor(url) {
    this.url = url;
    this.blob = new Promise((resolve) => (this.deliver = resolve));
  }
}

export class Downloads {
  #all = new Map();
  #isFetchingAhead = false;

  /**
   * The promise of a file that is fetched before all that are only wanted. Whoever can do without it passes
   * `giveUp`, which is called if it keeps failing. It is then only wanted, and may still come.
   */
  need(url, giveUp) {
    const download = this.#downloadOf(url);
    if (download.state === "done") return download.blob;
    download.isNeeded = true;
    download.giveUp = giveUp;
    download.failures = 0;
    if (download.state === "pausing") download.state = "queued";
    this.#startMore();
    return download.blob;
  }

  /** The promise of a file that is fetched while nothing is needed, and not before `startFetchingAhead`. */
  want(url) {
    const download = this.#downloadOf(url);
    if (this.#isFetchingAhead) this.#startMore();
    return download.blob;
  }

  startFetchingAhead() {
    if (this.#isFetchingAhead) return;
    this.#isFetchingAhead = true;
    this.#startMore();
  }

  #downloadOf(url) {
    if (!this.#all.has(url)) this.#all.set(url, new Download(url));
    return this.#all.get(url);
  }

  #startMore() {
    const all = [...this.#all.values()].filter((download) => download.state !== "done");
    const needed = all.filter((download) => download.isNeeded);
    const isAhead = needed.length === 0 && this.#isFetchingAhead;
    const [candidates, limit] = isAhead ? [all, fetchesAheadAtOnce] : [needed, fetchesAtOnce];
    const room = limit - all.filter((download) => download.state === "fetching").length;
    const queued = candidates.filter((download) => download.state === "queued");
    for (const download of queued.slice(0, Math.max(0, room))) this.#fetch(download);
  }

  async #fetch(download) {
    download.state = "fetching";
    try {
      const response = await fetch(download.url, {
        signal: AbortSignal.timeout?.(timeAllowed(download.failures)),
      });
      if (!response.ok) throw new Error(`status ${response.status}`);
      download.deliver(await response.blob());
      download.state = "done";
    } catch (error) {
      console.warn(`cannot fetch ${download.url} (${error.message}), and will try again`);
      this.#pause(download);
    }
    this.#startMore();
  }

  #pause(download) {
    download.state = "pausing";
    clearTimeout(download.timer);
    download.timer = setTimeout(() => {
      if (download.state === "pausing") download.state = "queued";
      this.#startMore();
    }, pauseAfter(++download.failures));
    if (download.failures === patience && download.giveUp) {
      download.isNeeded = false;
      download.giveUp();
    }
  }
}

// The canvas as it lies on the screen. Sizes are in the device's own pixels, and style.css does the turning.

const inPixels = (width, height) => ({
  width: Math.max(1, Math.round(width * devicePixelRatio)),
  height: Math.max(1, Math.round(height * devicePixelRatio)),
});

export class Display {
  #canvas;

  constructor(canvas) {
    this.#canvas = canvas;
  }

  get pixels() {
    return inPixels(this.#canvas.clientWidth, this.#canvas.clientHeight);
  }

  /** What a notch or a corner may cover at either side. */
  get sideInset() {
    return (parseFloat(getComputedStyle(document.body).paddingLeft) || 0) * devicePixelRatio;
  }

  /** The whole screen in landscape: the most that the canvas can grow to. */
  get screenPixels() {
    return inPixels(Math.max(screen.width, screen.height), Math.min(screen.width, screen.height));
  }

  onResize(listener) {
    new ResizeObserver(listener).observe(this.#canvas);
  }

  /** Asks for the full screen, in landscape. */
  async fillScreen() {
    if (!document.fullscreenEnabled || document.fullscreenElement) return;
    try {
      await document.documentElement.requestFullscreen({ navigationUI: "hide" });
      await screen.orientation.lock("landscape");
    } catch {
      // Many browsers refuse one or the other, and the picture fits the window all the same.
    }
  }
}

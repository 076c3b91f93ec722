// Runs in the page before the app does. It takes over the clocks and chance, and watches what is painted and
// played, so that the page itself needs no hooks for the tests.
//
// In real time it leaves the clocks alone, and follows the app's time as the app does: see FrameClock.h.
// It then also writes down when each frame began, how long the page took over it, and the app's time.

export function installProbe({ seed, isRealTime = false }) {
  const canvas = () => document.querySelector("canvas");
  const probe = { pictures: [], lines: [], now: 0, hiddenFor: 0, frames: [] };
  window.probe = probe;
  crypto.getRandomValues = (numbers) => numbers.fill(seed);

  const until = async (hasHappened) => {
    while (!hasHappened()) await new Promise((resolve) => setTimeout(resolve, 2));
  };
  const isBusy = () => canvas()?.getAttribute("aria-busy") === "true";

  if (isRealTime) {
    const longestFrame = 500;
    const requestFrame = window.requestAnimationFrame.bind(window);
    let last;
    window.requestAnimationFrame = (callback) =>
      requestFrame((now) => {
        const gap = now - (last ?? now);
        last = now;
        if (gap <= longestFrame && !isBusy()) probe.now += gap;
        const began = performance.now();
        callback(now);
        probe.frames.push({ at: now, took: performance.now() - began, time: probe.now });
      });
    probe.runTo = (time) => until(() => probe.now >= time);
    probe.repaint = () => {
      const framesBefore = probe.frames.length;
      canvas().dispatchEvent(new Event("contextrestored"));
      return until(() => probe.frames.length > framesBefore + 1);
    };
    // The app's time when the page last heard of the finger, which may be long after it was sent.
    for (const type of ["pointerdown", "pointermove", "pointerup"])
      addEventListener(type, () => (probe.touchedAt = probe.now), { capture: true });
    watchPainting();
    return;
  }

  let onFrame;
  window.requestAnimationFrame = (callback) => (onFrame = callback);
  Date.now = () => probe.now + probe.hiddenFor;

  /** One frame, whether or not the app is ready for it. */
  probe.frame = async (elapsed) => {
    await until(() => onFrame);
    onFrame((probe.now += elapsed));
  };

  /** Brings the app to `time`, in long frames, and waits whenever it waits for pictures. */
  probe.runTo = async (time) => {
    // The first frame only shows what a touch has done, and the second is as short as the learner's own.
    const shortFrames = [0, 20];
    while (true) {
      await probe.frame(Math.min(time - probe.now, shortFrames.shift() ?? 400));
      if (isBusy()) await until(() => !isBusy());
      else if (probe.now === time) return;
    }
  };

  /** The app paints over only what has changed. This has the next frame painted whole, to be seen whole. */
  probe.repaint = async () => {
    canvas().dispatchEvent(new Event("contextrestored"));
    await probe.frame(0);
  };

  probe.setHidden = (isHidden) => {
    Object.defineProperty(document, "hidden", { value: isHidden, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  };

  watchPainting();

  /**
   * Keeps in `probe` the words and the pictures' middles of what was painted last, and the sound.
   * It lies within, because the page is given the probe's text alone.
   */
  function watchPainting() {
    const watch = (prototype, name, listener) => {
      const original = prototype[name];
      prototype[name] = function (...given) {
        if (!this.canvas || this.canvas === canvas()) listener(this, ...given);
        return original.apply(this, given);
      };
    };
    const context2d = CanvasRenderingContext2D.prototype;
    // Every frame begins by clipping to what it paints. Within it, a picture may be clipped to its opaque
    // part.
    let saved = 0;
    watch(context2d, "save", () => ++saved);
    watch(context2d, "restore", () => --saved);
    watch(context2d, "clip", () => {
      if (saved > 1) return;
      Object.assign(probe, { pictures: [], lines: [] });
      probe.firstPaintedAt ??= performance.now();
    });
    watch(context2d, "fillText", (_, line) => probe.lines.push(line));
    watch(context2d, "drawImage", (context, ...given) => {
      const [left, top, width, height] = given.slice(-4);
      const { x, y } = context.getTransform().transformPoint({ x: left + width / 2, y: top + height / 2 });
      probe.pictures.push({ x, y });
    });

    const sources = new Set();
    watch(AudioBufferSourceNode.prototype, "start", (source) => sources.add(source));
    watch(AudioBufferSourceNode.prototype, "stop", (source) => sources.delete(source));
    probe.isMusicHeard = () =>
      [...sources].some((source) => source.loop && source.context.state === "running");
  }
}

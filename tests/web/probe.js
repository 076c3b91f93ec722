// Runs in the page before the app does. It takes over the clocks and chance, and watches what is painted and
// played, so that the page itself needs no hooks for the tests.

export function installProbe(seed) {
  const canvas = () => document.querySelector("canvas");
  const probe = { pictures: [], lines: [], now: 0, hiddenFor: 0 };
  window.probe = probe;

  let onFrame;
  window.requestAnimationFrame = (callback) => (onFrame = callback);
  Date.now = () => probe.now + probe.hiddenFor;
  crypto.getRandomValues = (numbers) => numbers.fill(seed);

  const until = async (hasHappened) => {
    while (!hasHappened()) await new Promise((resolve) => setTimeout(resolve, 2));
  };

  /** One frame, whether or not the app is ready for it. */
  probe.frame = async (elapsed) => {
    await until(() => onFrame);
    onFrame((probe.now += elapsed));
  };

  /** Brings the app to `time`, in long frames, and waits whenever it waits for pictures. */
  probe.runTo = async (time) => {
    const isBusy = () => canvas().getAttribute("aria-busy") === "true";
    // The first frame only shows what a touch has done, and the second is as short as the learner's own.
    const shortFrames = [0, 20];
    while (true) {
      await probe.frame(Math.min(time - probe.now, shortFrames.shift() ?? 400));
      if (isBusy()) await until(() => !isBusy());
      else if (probe.now === time) return;
    }
  };

  probe.setHidden = (isHidden) => {
    Object.defineProperty(document, "hidden", { value: isHidden, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  };

  const watch = (prototype, name, listener) => {
    const original = prototype[name];
    prototype[name] = function (...given) {
      if (!this.canvas || this.canvas === canvas()) listener(this, ...given);
      return original.apply(this, given);
    };
  };
  const context2d = CanvasRenderingContext2D.prototype;
  // Every frame begins by clipping to the visible area.
  watch(context2d, "clip", () => {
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
  probe.isMusicHeard = () => [...sources].some((source) => source.loop && source.context.state === "running");
}

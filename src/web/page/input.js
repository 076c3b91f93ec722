// The learner's finger, and Android's back key.

const phases = { pointerdown: "Began", pointermove: "Moved", pointerup: "Ended", pointercancel: "Cancelled" };

/** Reports the first finger, or the mouse's left button, as `onTouch(phase, pixel)`. */
export function followFinger(canvas, onTouch) {
  let finger = null;
  let pixel;
  for (const [type, phase] of Object.entries(phases)) {
    canvas.addEventListener(type, (event) => {
      if (phase === "Began" && event.isPrimary && event.button === 0) {
        finger = event.pointerId;
        canvas.setPointerCapture(finger);
      }
      if (event.pointerId !== finger) return;
      if (phase === "Ended" || phase === "Cancelled") finger = null;
      // A cancelled pointer has no place. Offsets are measured along the canvas, however it is turned.
      if (phase !== "Cancelled")
        pixel = { x: event.offsetX * devicePixelRatio, y: event.offsetY * devicePixelRatio };
      onTouch(phase, pixel);
    });
  }
  // The long press's menu, and the pinch that Safari allows whatever the page says.
  for (const type of ["contextmenu", "gesturestart"])
    addEventListener(type, (event) => event.preventDefault());
}

/**
 * Reports the back key to `isSwallowed()`. The key goes back in the history, so the page adds an entry for it
 * to go back from. A browser honours such an entry only if it was added after a touch.
 */
export function followBackKey(isSwallowed) {
  const guard = "guard";
  addEventListener("pointerup", () => {
    if (history.state !== guard) history.pushState(guard, "");
  });
  addEventListener("popstate", () => {
    if (history.state !== guard) history.go(isSwallowed() ? 1 : -1);
  });
}

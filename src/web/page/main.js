// Corvalis for the browser: fetches the app, gives it the page's parts, and passes on time and events.
import instantiate from "./corvalis.js";
import { Device } from "./Device.js";
import { Decoder } from "./Decoder.js";
import { Display } from "./Display.js";
import { Downloads, packed, unpacked } from "./Downloads.js";
import { followBackKey, followFinger } from "./input.js";
import { Mail } from "./Mail.js";
import { Mixer } from "./Mixer.js";
import { loadFonts, Painter } from "./Painter.js";
import { Pictures } from "./Pictures.js";

const canvas = document.querySelector("canvas");
const display = new Display(canvas);
const downloads = new Downloads();

const program = downloads.need(packed("corvalis.wasm"));
const fonts = loadFonts(downloads);
const { Browser, SystemEvent, TouchPhase, pictureSetFor } = await instantiate({
  wasmBinary: await unpacked(await program),
});
const { listing, share, standIns } = pictureSetFor(display.screenPixels);
const listed = new TextDecoder().decode(await unpacked(await downloads.need(packed(listing))));
const decoder = new Decoder();
const pictures = new Pictures(downloads, decoder, JSON.parse(listed), share, standIns);
await fonts;

const painter = new Painter(canvas, pictures);
const mixer = new Mixer(downloads);
const device = new Device(downloads);
const mail = new Mail(device.documents);
const [seed] = crypto.getRandomValues(new Uint32Array(1));
const app = new Browser({ display, painter, pictures, mixer, device, mail }, seed);
app.onSystemEvent(SystemEvent.Start);
pictures.wantShared();

// A picture that arrives is painted at once where a frame has gone without it. Painting the whole frame for
// one that the screen does not show yet would hold up the frames of a slow device for nothing.
let wereAwaited = false;
pictures.onChange = (path) => {
  const areAwaited = pictures.areAwaited;
  canvas.setAttribute("aria-busy", areAwaited);
  if (areAwaited !== wereAwaited || painter.hasMissed(path)) app.invalidate();
  wereAwaited = areAwaited;
};
canvas.addEventListener("contextrestored", () => app.invalidate());
display.onResize(() => app.onResize(display.pixels));

followFinger(canvas, (phase, pixel) => app.onTouch(TouchPhase[phase], pixel));
if (device.info.platformName === "Android") followBackKey(() => app.onBackKey());

// A browser grants sound and the full screen only when a finger has just been lifted.
addEventListener("pointerup", (event) => {
  mixer.wake();
  if (event.pointerType !== "mouse") display.fillScreen();
});

document.addEventListener("visibilitychange", () => {
  mixer.setSuspended(document.hidden);
  app.onSystemEvent(document.hidden ? SystemEvent.Suspend : SystemEvent.Resume);
});
addEventListener("pagehide", (event) => {
  if (!event.persisted) app.onSystemEvent(SystemEvent.Exit);
});

// A hidden page is given no frames.
requestAnimationFrame(function onFrame(now) {
  requestAnimationFrame(onFrame);
  app.onFrame(now);
  // Once the first screen is there, the rest is fetched behind it.
  if (!pictures.areAwaited) downloads.startFetchingAhead();
});

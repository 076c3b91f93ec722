// One visit to the site in Chromium, as a device. It plays the cues of a rehearsal by real touch events.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../tools/site/serve.js";
import { installProbe } from "./probe.js";

const built = (path) => fileURLToPath(new URL(`../../build/${path}`, import.meta.url));
const seed = 7;

const launchChromium = () =>
  chromium.launch({
    executablePath: process.env.CHROMIUM ?? execFileSync("which", ["chromium"], { encoding: "utf8" }).trim(),
    args: ["--disable-gpu", "--disable-quic"],
  });

/** What the scripted learner does and sees in a topic on this device: see tools/rehearse. */
export function rehearse(device, topic) {
  const { width, height } = device.viewport;
  const lengths = [Math.max(width, height), Math.min(width, height), device.sideInset ?? 0];
  const words = [topic, device.kind, ...lengths.map((length) => length * device.deviceScaleFactor), seed];
  const lines = execFileSync(built("release/rehearse"), words.map(String), {
    encoding: "utf8",
    maxBuffer: 1e8,
  });
  return lines
    .trim()
    .split("\n")
    .map((line) => JSON.parse(line));
}

export const placeOf = (picture, sight) => sight.pictures.find(({ path }) => path === picture);

export class Visit {
  /** The console's ordinary lines, and its warnings and errors. */
  log = [];
  complaints = [];
  /** The address of everything that the page has asked for. */
  requests = [];
  #device;
  #devTools;
  #finger;

  /**
   * The visit ends with `test`. The page is not loaded until `open`. In real time the page keeps its own
   * clocks, and the cues wait for it.
   */
  static async prepare(test, device, { isRealTime = false } = {}) {
    const visit = new Visit();
    const { server, address } = await serve(built("web"), 0);
    const browser = await launchChromium();
    test.after(async () => {
      await browser.close();
      server.close();
    });
    const { userAgent, viewport, deviceScaleFactor, sideInset = 0 } = device;
    const page = await browser.newPage({
      userAgent,
      viewport,
      deviceScaleFactor,
      isMobile: true,
      hasTouch: true,
    });
    Object.assign(visit, { page, address });
    visit.#device = device;
    visit.#devTools = await page.context().newCDPSession(page);
    await visit.send("Emulation.setSafeAreaInsetsOverride", {
      insets: { left: sideInset, right: sideInset },
    });
    page.on("console", (line) => (line.type() === "log" ? visit.log : visit.complaints).push(line.text()));
    page.on("pageerror", (error) => visit.complaints.push(String(error)));
    page.on("request", (request) => visit.requests.push(request.url()));
    await page.addInitScript(installProbe, { seed, isRealTime });
    return visit;
  }

  send(command, parameters) {
    return this.#devTools.send(command, parameters);
  }

  async open() {
    await this.page.goto(this.address);
  }

  runTo(time) {
    return this.page.evaluate((time) => probe.runTo(time), time);
  }

  wait(milliseconds) {
    return this.page.evaluate((milliseconds) => probe.runTo(probe.now + milliseconds), milliseconds);
  }

  /** `x` and `y` are pixels of the landscape picture, which lies turned on an upright device. */
  async touch(type, { x, y }) {
    const { viewport, deviceScaleFactor: scale } = this.#device;
    const isTurned = viewport.height > viewport.width;
    const point = isTurned ? { x: viewport.width - y / scale, y: x / scale } : { x: x / scale, y: y / scale };
    const isLifted = type === "touchEnd" || type === "touchCancel";
    if (isLifted && (this.#finger.x !== x || this.#finger.y !== y)) await this.touch("touchMove", { x, y });
    this.#finger = { x, y };
    await this.send("Input.dispatchTouchEvent", { type, touchPoints: isLifted ? [] : [point] });
  }

  async tap(place) {
    await this.touch("touchStart", place);
    await this.touch("touchEnd", place);
  }

  hideFor(milliseconds) {
    return this.page.evaluate((milliseconds) => {
      probe.setHidden(true);
      probe.hiddenFor += milliseconds;
      probe.setHidden(false);
    }, milliseconds);
  }

  /** Of the frame on the screen: all its text, and the middle of each picture. */
  sight() {
    return this.page.evaluate(async () => {
      await probe.repaint();
      return { words: probe.lines.join(" "), pictures: probe.pictures };
    });
  }

  async expectSight({ sight: name, words, pictures }) {
    const seen = await this.sight();
    assert.equal(seen.words, words, `${name} reads "${seen.words}", and should read "${words}"`);
    assert.equal(seen.pictures.length, pictures.length, `${name} has too few or too many pictures`);
    for (const [index, { path, x, y }] of pictures.entries()) {
      const offBy = Math.hypot(seen.pictures[index].x - x, seen.pictures[index].y - y);
      assert.ok(offBy < 3, `${path} is ${offBy} pixels out of place in ${name}`);
    }
  }

  /** Does as the rehearsal did, and fails unless it sees the same. */
  async play(cues, onSight = () => {}) {
    for (const cue of cues) {
      await this.runTo(cue.time);
      if (cue.touch) await this.touch(cue.touch, cue);
      if (cue.hideFor) await this.hideFor(cue.hideFor);
      if (cue.sight) await this.expectSight(cue).finally(() => onSight(cue.sight));
    }
  }
}

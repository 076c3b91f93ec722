// What a browser adds to the app's life: a network that is slow or fails, and the habits of a phone.
import assert from "node:assert/strict";
import { test as nodeTest } from "node:test";
import { uprightPhone } from "./devices.js";
import { placeOf, rehearse, Visit } from "./Visit.js";

const test = (name, body) => nodeTest(name, { timeout: 120_000 }, body);

const cues = rehearse(uprightPhone, 1);
const [topicScreen, firstStep] = cues.filter((cue) => cue.sight);
const toFirstStep = cues.slice(0, cues.indexOf(firstStep));
const topicButton = placeOf("img/replicationButton.png", topicScreen);

async function visitTopicScreen(context, intercept = () => {}) {
  const visit = await Visit.prepare(context, uprightPhone);
  await intercept(visit.page);
  await visit.open();
  await visit.runTo(topicScreen.time);
  return visit;
}

const eventually = (visit, condition, given) => visit.page.waitForFunction(condition, given, { polling: 20 });

test("a phone fetches at most 1.5 MB before the topic screen, and 10 MB in all", async (context) => {
  const visit = await Visit.prepare(context, uprightPhone);
  await visit.page.addInitScript(() => performance.setResourceTimingBufferSize(1000));
  await visit.open();
  await visit.play([topicScreen]);
  const pictureCount = Object.keys(await (await fetch(`${visit.address}img/pictures@2x.json`)).json()).length;
  await eventually(
    visit,
    (count) => performance.getEntries().filter(({ name }) => name.endsWith(".webp")).length === count,
    pictureCount,
  );

  const [before, inAll] = await visit.page.evaluate(() => {
    const bytesOf = (files) => files.reduce((sum, file) => sum + (file.transferSize ?? 0), 0);
    const files = performance.getEntries();
    return [bytesOf(files.filter((file) => file.startTime < probe.firstPaintedAt)), bytesOf(files)];
  });
  context.diagnostic(`${before} bytes before the topic screen, ${inAll} in all`);
  assert.ok(before > 0 && before <= 1.5e6 && inAll <= 10e6);
});

test("a lesson waits for a picture that is late, and no time passes for it meanwhile", async (context) => {
  let letThrough;
  const isLetThrough = new Promise((resolve) => (letThrough = resolve));
  const visit = await visitTopicScreen(context, (page) =>
    page.route("**/chromatin@2x.webp", (route) => isLetThrough.then(() => route.continue())),
  );
  await visit.play(toFirstStep);
  await visit.page.evaluate(async () => {
    // The lesson's host has its own pictures, and is soon shown.
    while (probe.lines[0] !== "Loading ...") await probe.runTo(probe.now + 10);
    for (let waited = 0; waited < 60_000; waited += 100) await probe.frame(100);
  });
  assert.equal((await visit.sight()).words, "Loading ...");

  letThrough();
  await visit.wait(0);
  assert.equal((await visit.sight()).words, firstStep.words);
  await assert.rejects(visit.expectSight(firstStep), "the step has played unseen");
  await visit.wait(firstStep.time);
  await visit.expectSight(firstStep);
});

test("a frame painted over where it has changed is the frame painted whole", async (context) => {
  const visit = await visitTopicScreen(context);
  const sights = cues.filter((cue) => cue.sight);
  // Into the lesson: its first steps fade, move and grow pictures over and beside each other.
  const lessonStart = cues.slice(0, cues.indexOf(sights[5]));
  let frames = 0;
  for (const cue of lessonStart) {
    const mismatches = await visit.page.evaluate(async (time) => {
      const canvas = document.querySelector("canvas");
      const context = canvas.getContext("2d");
      const read = () => context.getImageData(0, 0, canvas.width, canvas.height).data;
      const isBusy = () => canvas.getAttribute("aria-busy") === "true";
      const found = [];
      for (let frame = 0; probe.now < time; ++frame) {
        await probe.frame(Math.min(40, time - probe.now));
        // A frame that waits for pictures is not painted, and the next is painted whole.
        if (isBusy()) {
          while (isBusy()) await new Promise((resolve) => setTimeout(resolve, 5));
          continue;
        }
        if (frame % 4 !== 3) continue;
        const piecemeal = read();
        await probe.repaint();
        const whole = read();
        const differing = whole.filter((value, index) => Math.abs(value - piecemeal[index]) > 2).length;
        if (differing > 0) found.push(`${differing} values at ${probe.now} ms`);
      }
      return found;
    }, cue.time);
    assert.deepEqual(mismatches, []);
    frames += 1;
    if (cue.touch) await visit.touch(cue.touch, cue);
  }
  assert.ok(frames > 0);
});

test("a fetch that fails is logged and tried again, and does not stop the app", async (context) => {
  const visit = await visitTopicScreen(context, async (page) => {
    await page.route("**/corvalis.wasm", (route) => route.fulfill({ status: 503 }), { times: 1 });
    await page.route(/background@2x|\.woff2|\.mp3/, (route) => route.abort());
  });
  assert.equal((await visit.sight()).pictures.length, topicScreen.pictures.length - 1);
  for (const file of ["corvalis.wasm", "img/background@2x.webp"]) {
    assert.ok(visit.complaints.some((line) => line.startsWith(`cannot fetch ${file}`)));
  }

  await visit.page.unrouteAll();
  await eventually(
    visit,
    (count) => probe.repaint() && probe.pictures.length === count,
    topicScreen.pictures.length,
  );
});

test("sound starts with the first touch, and rests while the page is hidden", async (context) => {
  const visit = await visitTopicScreen(context);
  assert.equal(await visit.page.evaluate(() => probe.isMusicHeard()), false);
  await visit.tap({ x: 1000, y: 20 });
  await eventually(visit, () => probe.isMusicHeard() && document.fullscreenElement);
  await visit.page.evaluate(() => probe.setHidden(true));
  await eventually(visit, () => !probe.isMusicHeard());
  await visit.page.evaluate(() => probe.setHidden(false));
  await eventually(visit, () => probe.isMusicHeard());

  await visit.play(toFirstStep);
  await visit.runTo(firstStep.time);
  assert.equal(await visit.page.evaluate(() => probe.isMusicHeard()), false);
  assert.deepEqual(visit.complaints, []);
});

test("a cancelled touch and the back key change nothing, and the exit button ends the app", async (context) => {
  const visit = await visitTopicScreen(context);
  await visit.touch("touchStart", topicButton);
  await visit.touch("touchCancel", topicButton);
  await visit.tap({ x: 1000, y: 20 });
  for (let presses = 0; presses < 3; ++presses) {
    await visit.page.evaluate(() => {
      const hasReturned = new Promise((resolve) => (onpopstate = () => history.state && resolve()));
      history.back();
      return hasReturned;
    });
  }
  await visit.wait(2000);
  await visit.expectSight(topicScreen);
  assert.deepEqual(visit.log, ["application start", ...Array(3).fill("back key ignored")]);

  await visit.tap(placeOf("img/exit.png", topicScreen));
  await visit.page.waitForURL("about:blank");
});

test("a press on YES that the phone cancels, or hides the page under, still chooses YES", async (context) => {
  const yes = toFirstStep.findLast((cue) => cue.touch === "touchStart");
  const toYes = toFirstStep.slice(0, toFirstStep.indexOf(yes) + 1);
  const interruptions = {
    cancelled: (visit) => visit.touch("touchCancel", yes),
    // The finger is lifted while the page is hidden, and the page never hears of it.
    hidden: (visit) => visit.hideFor(0),
  };
  for (const [name, interrupt] of Object.entries(interruptions)) {
    const visit = await visitTopicScreen(context);
    await visit.play(toYes);
    await interrupt(visit);
    await visit.runTo(firstStep.time);
    await visit.expectSight(firstStep).catch((error) => assert.fail(`${name}: ${error.message}`));
  }
});

test("the picture follows the device as it is turned, and so do touches", async (context) => {
  const visit = await visitTopicScreen(context);
  const { width, height } = uprightPhone.viewport;
  await visit.page.setViewportSize({ width: height / 2, height: width / 2 });
  const pixelsAcross = (height / 2) * uprightPhone.deviceScaleFactor;
  await eventually(
    visit,
    (across) => probe.frame(0) && document.querySelector("canvas").width === across,
    pixelsAcross,
  );

  const shrink = 2 * uprightPhone.deviceScaleFactor;
  await visit.page.touchscreen.tap(topicButton.x / shrink, topicButton.y / shrink);
  await visit.wait(1000);
  assert.ok(visit.log.includes("scene02TopicScreen destroyed"));
});

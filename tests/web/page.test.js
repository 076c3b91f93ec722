// What a browser adds to the app's life: a network that is slow or fails, and the habits of a phone.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test as nodeTest } from "node:test";
import { notchedPhone, tablet, uprightPhone } from "./devices.js";
import { placeOf, rehearse, Visit } from "./Visit.js";

const test = (name, body) => nodeTest(name, { timeout: 120_000 }, body);

const cues = rehearse(uprightPhone, 1);
const [topicScreen] = cues.filter((cue) => cue.sight);
const firstStep = cues.find((cue) => cue.sight?.endsWith("-01"));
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

/** What the page has fetched: the address of each file, and the bytes that came over the network for it. */
const fetched = (visit) =>
  visit.page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .map(({ name, startTime, transferSize }) => ({
        name,
        isEarly: startTime < probe.firstPaintedAt,
        transferSize,
      })),
  );
const bytesOf = (files) => files.reduce((sum, file) => sum + file.transferSize, 0);
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const topicKeys = ["replication", "transcription", "translation"];

for (const device of [uprightPhone, notchedPhone, tablet]) {
  const goals = "600 KB before the topic screen, 4 MB with any one topic and 8 MB in all";
  test(`the ${device.kind} fetches a topic's pictures once its menu opens, and ${goals}`, async (context) => {
    const visit = await Visit.prepare(context, device);
    await visit.page.addInitScript(() => performance.setResourceTimingBufferSize(1000));
    await visit.open();
    const [entered] = rehearse(device, 1).filter((cue) => cue.sight);
    await visit.play([entered]);

    const listing = await fetch(`${visit.address}img/pictures${device.density}.json`);
    const { pictures, topics } = await listing.json();
    const addressOf = (path) => `${visit.address}${pictures[path].file}`;
    const topicPictures = topics.map((paths) => new Set(paths.map(addressOf)));
    const isOfTopic = (name, topic) => topicPictures[topic].has(name);
    const isOfOtherTopic = (name, topic) =>
      topicPictures.some((own, other) => other !== topic && own.has(name)) && !isOfTopic(name, topic);
    const wanted = new Set(Object.keys(pictures).map(addressOf));
    for (const own of topicPictures) for (const name of own) wanted.delete(name);

    for (const [topic, key] of topicKeys.entries()) {
      await visit.tap(placeOf(`img/${key}Button.png`, entered));
      await visit.wait(2000);
      for (const name of topicPictures[topic]) wanted.add(name);
      await eventually(
        visit,
        (wanted) => {
          const names = new Set(performance.getEntriesByType("resource").map(({ name }) => name));
          return wanted.every((name) => names.has(name));
        },
        [...wanted],
      );
      const early = (await fetched(visit)).filter(({ name }) => name.endsWith(".webp") && !wanted.has(name));
      assert.deepEqual(early, [], "pictures of a topic that has not been opened were fetched");
      const menu = rehearse(device, topic + 1).find((cue) => cue.sight?.endsWith("-opened"));
      await visit.tap(placeOf("img/backButton.png", menu));
      await visit.wait(2000);
    }

    const files = await fetched(visit);
    const figures = {
      before: bytesOf(files.filter(({ isEarly }) => isEarly)),
      // What a learner who opens one topic alone fetches.
      topics: topicKeys.map((_, topic) => bytesOf(files.filter(({ name }) => !isOfOtherTopic(name, topic)))),
      inAll: bytesOf(files),
    };
    context.diagnostic(
      `${megabytes(figures.before)} before the topic screen, ` +
        `${figures.topics.map(megabytes).join(", ")} with each topic, ${megabytes(figures.inAll)} in all`,
    );
    assert.ok(figures.before > 0 && figures.before <= 600e3);
    for (const bytes of figures.topics) assert.ok(bytes <= 4e6);
    assert.ok(figures.inAll <= 8e6);
  });
}

test("a topic's lesson fetches the pictures of no other topic", async (context) => {
  for (const topic of [1, 2, 3]) {
    const visit = await Visit.prepare(context, uprightPhone);
    await visit.page.addInitScript(() => performance.setResourceTimingBufferSize(1000));
    await visit.open();
    const cues = rehearse(uprightPhone, topic);
    const lastStep = cues.findLast((cue) => /Learn.*-\d\d$/.test(cue.sight));
    await visit.play(cues.slice(0, cues.indexOf(lastStep) + 1));
    const { pictures, topics } = await (await fetch(`${visit.address}img/pictures@2x.json`)).json();
    const own = new Set(topics[topic - 1]);
    const others = topics.flat().filter((path) => !own.has(path));
    const wanted = Object.keys(pictures).filter((path) => own.has(path) || !others.includes(path));
    const addressOf = (path) => `${visit.address}${pictures[path].file}`;
    await eventually(
      visit,
      (wanted) => {
        const names = new Set(performance.getEntriesByType("resource").map(({ name }) => name));
        return wanted.every((name) => names.has(name));
      },
      wanted.map(addressOf),
    );
    const strays = others.map(addressOf).filter((address) => visit.requests.includes(address));
    assert.deepEqual(strays, [], `topic ${topic}`);
  }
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
    await page.route("**/corvalis.wasm.gz", (route) => route.fulfill({ status: 503 }), { times: 1 });
    await page.route(/background@2x|\.woff2|\.mp3/, (route) => route.abort());
  });
  assert.equal((await visit.sight()).pictures.length, topicScreen.pictures.length - 1);
  for (const file of ["corvalis.wasm.gz", "img/background@2x.webp"]) {
    assert.ok(visit.complaints.some((line) => line.startsWith(`cannot fetch ${file}`)));
  }

  await visit.page.unrouteAll();
  await eventually(
    visit,
    (count) => probe.repaint() && probe.pictures.length === count,
    topicScreen.pictures.length,
  );
});

test("a picture whose file is missing or damaged is shown from the nearest density that can be read", async (context) => {
  const garbage = { contentType: "image/webp", body: "RIFF\0\0\0\0WEBPnot a picture" };
  const answers = {
    "replicationButton@2x": { status: 404 },
    "replicationButton@3x": garbage,
    "background@2x": garbage,
    "exit@2x": { status: 404 },
    "exit@3x": { status: 404 },
    exit: { status: 404 },
  };
  const visit = await visitTopicScreen(context, (page) =>
    page.route(/img\/(\w+(@\dx)?)\.webp$/, (route) => {
      const [, name] = route.request().url().match(/img\/(\w+(@\dx)?)\.webp$/);
      return name in answers ? route.fulfill(answers[name]) : route.continue();
    }),
  );
  const exit = placeOf("img/exit.png", topicScreen);
  await visit.expectSight({ ...topicScreen, pictures: topicScreen.pictures.filter((place) => place !== exit) });
  // The browser's own lines on what it could not fetch aside, each picture costs one line.
  const ours = visit.complaints.filter((line) => line.startsWith("cannot"));
  assert.deepEqual(ours.toSorted(), [
    "cannot load the picture img/background@2x.webp (The source image could not be decoded.), " +
      "so img/background@3x.webp is shown in its place",
    "cannot load the picture img/exit@2x.webp (not found)",
    "cannot load the picture img/replicationButton@2x.webp (not found), " +
      "so img/replicationButton.webp is shown in its place",
  ]);
});

test("a picture is painted only within its opaque part, and looks as it does painted whole", async (context) => {
  const visit = await Visit.prepare(context, tablet);
  // A page of the site that runs nothing, beside the painter.
  await visit.page.goto(`${visit.address}style.css`);
  const shown = await visit.page.evaluate(async () => {
    const { Painter } = await import("/Painter.js");
    const { pictures: listed } = await (await fetch("img/pictures@2x.json")).json();
    // The lens of the translation lesson, and the strand that it alone shows, enlarged as the view passes
    // into it; and a part of the backdrop that lies under them, shown at its size.
    const paths = ["img/backgroundCell.png", "img/ribosomeOnTheRoughERLens.png", "img/mRNAInTheLens.png"];
    // Decoded a little larger than their files, as the tablet's screen shows them.
    const bitmaps = {};
    for (const path of paths) {
      const blob = await (await fetch(listed[path].file)).blob();
      const [resizeWidth, resizeHeight] = [listed[path].width, listed[path].height].map((length) =>
        Math.ceil((length * 16) / 15),
      );
      bitmaps[path] = await createImageBitmap(blob, { resizeWidth, resizeHeight, resizeQuality: "high" });
    }
    const paint = (knowsOpaqueParts) => {
      const canvas = Object.assign(document.createElement("canvas"), { width: 1200, height: 900 });
      const painter = new Painter(canvas, {
        bitmapOf: (path) => bitmaps[path],
        opaquePartOf: (path) => (knowsOpaqueParts ? listed[path].opaquePart : undefined),
      });
      const whole = { left: 0, top: 0, right: 1, bottom: 1 };
      const white = { red: 1, green: 1, blue: 1, alpha: 1 };
      const all = { left: 0, top: 0, right: canvas.width, bottom: canvas.height };
      painter.begin(canvas, all, all, white);
      painter.place({ a: 1, b: 0, c: 0, d: 1, tx: -700, ty: -300 });
      painter.picture(paths[0], whole, { left: 0, top: 0, right: 2432, bottom: 1536 }, white);
      for (const [scale, alpha] of [[1, 1], [0.4, 0.8], [1.7, 0.6], [3.1, 0.3]]) {
        painter.place({ a: scale, b: 0, c: 0, d: scale, tx: 600 - 400 * scale, ty: 450 - 450 * scale });
        for (const path of paths.slice(1)) {
          painter.picture(path, whole, { left: 0, top: 0, right: 1127, bottom: 768 }, { ...white, alpha });
        }
      }
      painter.end();
      return canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const [trimmed, whole] = [paint(true), paint(false)];
    const area = ([left, top, right, bottom]) => (right - left) * (bottom - top);
    return {
      differing: trimmed.filter((value, index) => Math.abs(value - whole[index]) > 1).length,
      opaqueShares: paths.map((path) => area(listed[path].opaquePart ?? [0, 0, 1, 1])),
    };
  });
  assert.equal(shown.differing, 0);
  // The strand lies in the lens, and the lens with its line and its name in a part of its frame.
  const [backdrop, lens, strand] = shown.opaqueShares;
  assert.ok(backdrop > 0.7 && lens < 0.5 && strand < 0.01, `${shown.opaqueShares}`);
});

test("the program arrives packed, unpacked by its host, or whole for a browser that cannot unpack", async (context) => {
  const whole = readFileSync(new URL("../../build/web/corvalis.wasm", import.meta.url));
  const hosts = {
    packed: () => {},
    unpacking: (page) =>
      page.route("**/corvalis.wasm.gz", (route) => route.fulfill({ body: whole })),
    old: (page) => page.addInitScript(() => delete window.DecompressionStream),
  };
  for (const [host, intercept] of Object.entries(hosts)) {
    const visit = await visitTopicScreen(context, intercept);
    await visit.expectSight(topicScreen);
    const programs = visit.requests.filter((url) => url.includes("corvalis.wasm"));
    assert.deepEqual(programs, [`${visit.address}corvalis.wasm${host === "old" ? "" : ".gz"}`], host);
  }
});

test("pictures are decoded on a thread of their own, or on the page's where none can start", async (context) => {
  const hosts = {
    ordinary: () => {},
    // Missing, and found missing only once the first pictures have been handed to the worker.
    "without the worker's file": (page) =>
      page.route("**/decode.js", async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 1500));
        await route.fulfill({ status: 404 });
      }),
    "without workers": (page) => page.addInitScript(() => delete window.Worker),
  };
  for (const [host, intercept] of Object.entries(hosts)) {
    const visit = await visitTopicScreen(context, async (page) => {
      await page.addInitScript(() => {
        const decode = window.createImageBitmap;
        probe.decodedHere = 0;
        window.createImageBitmap = (...given) => (probe.decodedHere++, decode(...given));
      });
      await intercept(page);
    });
    await visit.expectSight(topicScreen);
    const decodedHere = await visit.page.evaluate(() => probe.decodedHere);
    if (host === "ordinary") assert.equal(decodedHere, 0, host);
    else assert.ok(decodedHere >= topicScreen.pictures.length, `${host}: ${decodedHere} decoded on the page`);
  }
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

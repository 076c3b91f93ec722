// Measures the site as a phone and as a tablet whose processors are four times slower than this machine's:
// the bytes fetched before the topic screen and in all, the time to the topic screen, and the frames of a
// lesson's first minute, played in real time.
//
// usage: node tests/web/measure.js    (after scripts/web --build-only; SLOWDOWN=1 for this machine's speed)
import { tablet, uprightPhone } from "./devices.js";
import { rehearse, Visit } from "./Visit.js";

const slowdown = Number(process.env.SLOWDOWN ?? 4);
/** At least. */
const lessonPlayed = 60_000;

const quantile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
const ms = (value) => `${value.toFixed(1)} ms`;
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const percent = (share) => `${Math.round(share * 100)} %`;

async function measure(device, topic) {
  const ends = [];
  const visit = await Visit.prepare({ after: (end) => ends.push(end) }, device, { isRealTime: true });
  try {
    await visit.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await visit.page.addInitScript(() => performance.setResourceTimingBufferSize(1000));
    await visit.open();

    const cues = rehearse(device, topic);
    const lessonFrom = cues.find((cue) => cue.sight?.endsWith("-01")).time;
    // It ends on a sight, so that what it shows at its end is known.
    const lastSight = cues.find((cue) => cue.sight && cue.time >= lessonFrom + lessonPlayed);
    const lessonTo = lastSight.time;
    await visit.send("Performance.enable");
    const metrics = async () => {
      const { metrics } = await visit.send("Performance.getMetrics");
      return Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
    };

    // A slow page hears of a touch late, so what follows is put off as much, to keep its distance.
    let delay = 0;
    const runTo = (time) => visit.runTo(time + delay);
    await runTo(lessonFrom);
    const [atStart, framesBefore] = [await metrics(), await visit.page.evaluate(() => probe.frames.length)];
    for (const cue of cues.filter((cue) => cue.touch && cue.time < lessonTo)) {
      await runTo(cue.time);
      await visit.touch(cue.touch, cue);
      const touchedAt = await visit.page.evaluate(() => probe.touchedAt);
      delay = Math.max(delay, touchedAt + 1000 / 60 - cue.time);
    }
    await runTo(lessonTo);
    const atEnd = await metrics();
    const shareOf = (name) => (atEnd[name] - atStart[name]) / (atEnd.Timestamp - atStart.Timestamp);
    const lesson = await visit.page.evaluate(async (from) => {
      const frames = probe.frames.slice(from);
      await probe.repaint();
      return { frames, words: probe.lines.join(" ") };
    }, framesBefore);
    if (lesson.words !== lastSight.words) throw new Error(`the learner has lost her way: "${lesson.words}"`);

    const pictureCount = Object.keys(
      await (await fetch(`${visit.address}img/pictures${device.density}.json`)).json(),
    ).length;
    await visit.page.waitForFunction(
      (count) => performance.getEntries().filter(({ name }) => name.endsWith(".webp")).length >= count,
      pictureCount,
      { timeout: 300_000 },
    );
    const fetched = await visit.page.evaluate(() => {
      const files = performance.getEntries().filter((entry) => entry.entryType === "resource");
      const bytesOf = (some) => some.reduce((sum, file) => sum + file.transferSize, 0);
      return {
        topicScreenAt: probe.firstPaintedAt,
        before: bytesOf(files.filter((file) => file.responseEnd < probe.firstPaintedAt)),
        inAll: bytesOf(files),
      };
    });
    return {
      ...fetched,
      gaps: lesson.frames.slice(1).map(({ at }, index) => at - lesson.frames[index].at),
      took: lesson.frames.map(({ took }) => took),
      busy: shareOf("TaskDuration"),
      scripted: shareOf("ScriptDuration"),
    };
  } finally {
    for (const end of ends) await end();
  }
}

for (const [device, topic] of [
  [uprightPhone, 1],
  [tablet, 3],
]) {
  const { topicScreenAt, before, inAll, gaps, took, busy, scripted } = await measure(device, topic);
  const [sortedGaps, sortedTook] = [gaps, took].map((list) => [...list].sort((a, b) => a - b));
  const late = gaps.filter((gap) => gap > 1.5 * (1000 / 60)).length / gaps.length;
  const seconds = gaps.reduce((sum, gap) => sum + gap, 0) / 1000;
  const { width, height } = device.viewport;
  console.log(`${device.kind}, ${width} by ${height}, ${slowdown} times slower:`);
  console.log(`  fetched ${megabytes(before)} before the topic screen, ${megabytes(inAll)} in all`);
  console.log(`  topic screen painted ${ms(topicScreenAt)} after the page was opened`);
  console.log(
    `  ${gaps.length} frames in ${seconds.toFixed(0)} s of a lesson: ` +
      `${ms(quantile(sortedGaps, 0.5))} apart at the median, ${ms(quantile(sortedGaps, 0.95))} at the ` +
      `95th percentile, ${ms(sortedGaps.at(-1))} at most; ${percent(late)} of them later than 25 ms`,
  );
  console.log(
    `  the app's own work in a frame: ${ms(quantile(sortedTook, 0.5))} median, ` +
      `${ms(quantile(sortedTook, 0.95))} at the 95th percentile, ${ms(sortedTook.at(-1))} at most`,
  );
  console.log(`  the page's thread was busy ${percent(busy)} of the time, ${percent(scripted)} in scripts`);
}

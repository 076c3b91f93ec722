// Measures the site on each device of the tests, with a processor four times slower than this machine's: the
// bytes fetched before the topic screen and with the topic that the device studies, the time to the topic
// screen, and the frames of that topic's whole lesson, played in real time. Each figure stands beside its
// goal.
//
// usage: node tests/web/measure.js [Android|iPhone|iPad ...]    (after scripts/web; SLOWDOWN=1 for this
//        machine's speed)
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";

const slowdown = Number(process.env.SLOWDOWN ?? 4);
const site = new URL("../../build/web/index.html", import.meta.url);
const nodePackages = new URL("../../node_modules/playwright-core", import.meta.url);
const hasChromium = () => {
  try {
    return Boolean(process.env.CHROMIUM ?? execFileSync("which", ["chromium"], { encoding: "utf8" }));
  } catch {
    return false;
  }
};
if (!existsSync(site) || !existsSync(nodePackages) || !hasChromium()) {
  console.error("measure.js needs the site, Chromium and the tests' packages: run scripts/test web first");
  process.exit(1);
}
const { notchedPhone, tablet, uprightPhone } = await import("./devices.js");
const { rehearse, Visit } = await import("./Visit.js");

const studies = [
  { device: uprightPhone, topic: 1 },
  { device: notchedPhone, topic: 2 },
  { device: tablet, topic: 3 },
].filter(({ device }) => process.argv.length <= 2 || process.argv.includes(device.kind));

const goals = { before: 600e3, withTopic: 4e6, frame: 100 };
const quantile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
const ms = (value) => `${value.toFixed(1)} ms`;
const kilobytes = (bytes) => `${Math.round(bytes / 1e3)} KB`;
const percent = (share) => `${Math.round(share * 100)} %`;
/** A figure, and whether it meets its goal. */
const against = (figure, goal, format) =>
  `${format(figure)} (goal: at most ${format(goal)}${figure > goal ? ", MISSED" : ""})`;

async function measure({ device, topic }, report) {
  const ends = [];
  const visit = await Visit.prepare({ after: (end) => ends.push(end) }, device, { isRealTime: true });
  try {
    await visit.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await visit.page.addInitScript(() => performance.setResourceTimingBufferSize(1000));
    await visit.open();

    const cues = rehearse(device, topic);
    const sights = cues.filter((cue) => cue.sight);
    const steps = sights.filter((cue) => /Learn.*-\d\d$/.test(cue.sight));
    // The lesson's host is entered when the learner says whether she wants the breaks.
    const lessonFrom = cues.findLast((cue) => cue.touch && cue.time < steps[0].time).time;
    // The last step leaves for the break, so what the learner sees is checked at the one before.
    const lastSight = steps.at(-2);
    const lessonTo = steps.at(-1).time;
    await visit.send("Performance.enable");
    const metrics = async () => {
      const { metrics } = await visit.send("Performance.getMetrics");
      return Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
    };

    // A slow page hears of a touch late, so what follows is put off as much, to keep its distance.
    let delay = 0;
    const runTo = (time) => visit.runTo(time + delay);
    let atStart;
    let framesBefore;
    /** The app's time at which each step was seen, its motion done, later than the rehearsal's by `delay`. */
    const reached = [];
    for (const cue of cues.filter((cue) => cue.time < lessonTo)) {
      await runTo(cue.time);
      if (steps.includes(cue)) reached.push({ step: cue.sight.slice(-2), time: cue.time + delay });
      if (cue.time >= lessonFrom && !atStart) {
        [atStart, framesBefore] = [await metrics(), await visit.page.evaluate(() => probe.frames.length)];
      }
      if (cue.touch) {
        await visit.touch(cue.touch, cue);
        const touchedAt = await visit.page.evaluate(() => probe.touchedAt);
        delay = Math.max(delay, touchedAt + 1000 / 60 - cue.time);
      }
      if (cue === lastSight) {
        const words = await visit.page.evaluate(async () => {
          await probe.repaint();
          return probe.lines.join(" ");
        });
        if (words !== lastSight.words) {
          report(`the screen reads "${words}" where it should read "${lastSight.words}"`);
        }
      }
      if (steps.includes(cue) && reached.length % 5 === 0) report(`step ${reached.length} of ${steps.length}`);
    }
    await runTo(lessonTo);
    reached.push({ step: steps.at(-1).sight.slice(-2), time: lessonTo + delay });
    const atEnd = await metrics();
    const shareOf = (name) => (atEnd[name] - atStart[name]) / (atEnd.Timestamp - atStart.Timestamp);
    const lesson = { frames: await visit.page.evaluate((from) => probe.frames.slice(from), framesBefore) };

    // A step is seen once its motion has come to rest, and the learner goes on from there: a frame belongs to
    // the first step seen after it.
    const stepAt = (time) => reached.find((step) => step.time >= time)?.step;
    const longFrames = new Map();
    lesson.frames.slice(1).forEach(({ at, time }, index) => {
      const gap = at - lesson.frames[index].at;
      const step = stepAt(time);
      if (gap > goals.frame) longFrames.set(step, Math.max(gap, longFrames.get(step) ?? 0));
    });
    const fetched = await visit.page.evaluate(() => {
      const files = performance.getEntriesByType("resource");
      const bytesOf = (some) => some.reduce((sum, file) => sum + file.transferSize, 0);
      return {
        topicScreenAt: probe.firstPaintedAt,
        before: bytesOf(files.filter((file) => file.startTime < probe.firstPaintedAt)),
        withTopic: bytesOf(files),
      };
    });
    return {
      ...fetched,
      gaps: lesson.frames.slice(1).map(({ at }, index) => at - lesson.frames[index].at),
      took: lesson.frames.map(({ took }) => took),
      longFrames,
      busy: shareOf("TaskDuration"),
      scripted: shareOf("ScriptDuration"),
    };
  } finally {
    for (const end of ends) await end();
  }
}

for (const study of studies) {
  const { width, height } = study.device.viewport;
  const name = `${study.device.kind}, ${width} by ${height}, ${slowdown} times slower, topic ${study.topic}`;
  console.log(`${name}: playing its lesson in real time`);
  const started = Date.now();
  const report = (progress) =>
    console.log(`  ... ${progress}, ${Math.round((Date.now() - started) / 1000)} s`);
  const figures = await measure(study, report);
  const { topicScreenAt, before, withTopic, gaps, took, longFrames, busy, scripted } = figures;
  const [sortedGaps, sortedTook] = [gaps, took].map((list) => [...list].sort((a, b) => a - b));
  const late = gaps.filter((gap) => gap > 1.5 * (1000 / 60)).length / gaps.length;
  const seconds = gaps.reduce((sum, gap) => sum + gap, 0) / 1000;
  console.log(`${name}:`);
  console.log(`  fetched ${against(before, goals.before, kilobytes)} before the topic screen`);
  console.log(`  fetched ${against(withTopic, goals.withTopic, kilobytes)} by the lesson's end`);
  console.log(`  topic screen painted ${ms(topicScreenAt)} after the page was opened`);
  console.log(
    `  ${gaps.length} frames in ${seconds.toFixed(0)} s of the lesson: ` +
      `${ms(quantile(sortedGaps, 0.5))} apart at the median, ${ms(quantile(sortedGaps, 0.95))} at the ` +
      `95th percentile, ${against(sortedGaps.at(-1), goals.frame, ms)} at most; ${percent(late)} of them ` +
      "later than 25 ms",
  );
  const slowSteps = [...longFrames].map(([step, gap]) => `step ${step} (${ms(gap)})`);
  console.log(`  steps with a frame over ${ms(goals.frame)} (goal: none): ${slowSteps.join(", ") || "none"}`);
  console.log(
    `  the app's own work in a frame: ${ms(quantile(sortedTook, 0.5))} median, ` +
      `${ms(quantile(sortedTook, 0.95))} at the 95th percentile, ${ms(sortedTook.at(-1))} at most`,
  );
  console.log(`  the page's thread was busy ${percent(busy)} of the time, ${percent(scripted)} in scripts`);
}

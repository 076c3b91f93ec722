// Each topic from its lesson to its score, on a device of its own. With SCREENSHOTS set to a folder, every
// step is saved there.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { notchedPhone, tablet, uprightPhone } from "./devices.js";
import { placeOf, rehearse, Visit } from "./Visit.js";

const studies = [
  { topic: 1, category: "Replication", device: uprightPhone },
  { topic: 2, category: "Transcription", device: notchedPhone },
  { topic: 3, category: "Translation", device: tablet },
];

/** The button opens the share sheet with the picture or, where there is no such sheet, a mailto link. */
async function expectEmail(visit, button) {
  await visit.page.evaluate(() => {
    navigator.canShare = () => true;
    navigator.share = async ({ text, files }) => (probe.shared = `${text} ${files[0].name} ${files[0].type}`);
  });
  await visit.tap(button);
  assert.match(
    await visit.page.evaluate(() => probe.shared),
    /^I just scored 100 % .* Icon.png image\/png$/s,
  );

  await visit.page.evaluate(() => {
    navigator.canShare = undefined;
    navigation.onnavigate = (event) => {
      probe.link = event.destination.url;
      event.preventDefault();
    };
  });
  await visit.tap(button);
  const link = new URL(await visit.page.evaluate(() => probe.link));
  assert.equal(link.protocol, "mailto:");
  assert.match(link.searchParams.get("subject"), /iPhone & Android$/);
  assert.match(link.searchParams.get("body"), /^I just scored 100 % .* at\r\n/);
}

describe("lesson, break, exercise, break, test and score", { concurrency: true }, () => {
  for (const { topic, category, device } of studies) {
    it(`${category} on the ${device.kind}`, { timeout: 900_000 }, async (test) => {
      const visit = await Visit.prepare(test, device);
      await visit.open();
      const cues = rehearse(device, topic);
      await visit.play(cues, async (name) => {
        const folder = process.env.SCREENSHOTS;
        if (folder) await visit.page.screenshot({ path: `${folder}/${device.kind}/${name}.png` });
      });

      assert.match((await visit.sight()).words, /Test 100 % Share/);
      assert.deepEqual(
        visit.log.filter((line) => line.startsWith("Analytics")),
        ["Learn --> Start", "Learn --> Done", "Interaction --> Done", "Test --> Done"].map(
          (event) => `Analytics: ${category} --> ${event} --> nil`,
        ),
      );
      assert.deepEqual(
        visit.log.filter((line) => line.startsWith("application")).map((line) => line.split(" ")[1]),
        ["start", "suspend", "resume", "suspend", "resume"],
      );

      const pictures = visit.requests.filter((url) => url.endsWith(".webp"));
      assert.deepEqual(
        pictures.filter((url) => !url.endsWith(`${device.density}.webp`)),
        [],
      );
      assert.equal(new Set(pictures).size, pictures.length, "a picture was fetched twice");
      assert.deepEqual(
        visit.requests.filter((url) => !url.startsWith(visit.address)),
        [],
      );
      assert.deepEqual(await visit.page.context().storageState({ indexedDB: true }), {
        cookies: [],
        origins: [],
      });

      await expectEmail(visit, placeOf("img/emailBase.png", cues.at(-1)));
      assert.deepEqual(visit.complaints, []);
    });
  }
});

// Two tabs of the game in one browser: one plays at a time, the other says so and offers to play
// here, and handing over keeps what both did. No tab writes over a newer record.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  ask, closeHowTo, errorLines, nextFrames, openPhone, siteUrl, tapObject, useBrowser,
  waitForAnswer, waitForState,
} from "./support.mjs";

useBrowser();

const KEY = "preferences.store";
const QUERY = "?scene=ItemsFixture";

// A second page of the same browser (same origin, same storage), its log kept as openPhone's.
async function secondTab(first) {
  const page = await first.context.newPage();
  const tab = { context: first.context, page, lines: [], pageErrors: [] };
  page.on("console", (message) => tab.lines.push(message.text()));
  page.on("pageerror", (error) => tab.pageErrors.push(error.message));
  return tab;
}

async function take(page, item, slots) {
  await page.bringToFront();
  await tapObject(page, `/Room/${item}`);
  await waitForAnswer(page, "print slots", (a) => a.startsWith(`= slots ${slots}`), `${item} taken`);
}

async function statusOf(page) {
  return page.evaluate(() => ({
    state: document.body.dataset.state,
    text: document.getElementById("status").textContent,
    offer: !document.getElementById("play-here").hidden,
  }));
}

async function expectElsewhere(page) {
  await waitForState(page, "elsewhere");
  assert.deepEqual(await statusOf(page), {
    state: "elsewhere", text: "Hearthside is open in another tab.", offer: true,
  });
}

async function playHere(page) {
  await page.bringToFront();
  await page.click("#play-here");
  await waitForState(page, "playing");
}

const stored = (page) => page.evaluate((k) => localStorage.getItem(k), KEY);

test("a second tab offers to play here, and taking over keeps what both tabs did", async () => {
  const a = await openPhone();
  await a.page.goto(siteUrl() + QUERY);
  await waitForState(a.page, "playing");
  await closeHowTo(a.page);
  await take(a.page, "Key", "Key -");

  const b = await secondTab(a);
  await b.page.goto(siteUrl() + QUERY);
  await expectElsewhere(b.page);
  assert.equal(await b.page.evaluate(() => typeof window.hearthsideTest), "undefined",
    "the second tab loads no game while the first plays");

  await playHere(b.page);
  await expectElsewhere(a.page);  // the first tab saved, stopped and let go
  await waitForAnswer(b.page, "print slots", (a) => a.startsWith("= slots Key -"), "the key");
  await take(b.page, "Cutter", "Key Cutter -");
  const bSaved = await stored(b.page);

  // The stopped tab writes nothing more, even as it is hidden and shown.
  await a.page.bringToFront();
  await nextFrames(a.page, 3);
  assert.equal(await stored(a.page), bSaved);

  // Coming back to the first tab: it offers to play again, and then has both items.
  await a.page.reload();
  await expectElsewhere(a.page);
  await playHere(a.page);
  await expectElsewhere(b.page);
  // Put back in the scene's order of the pickups.
  await waitForAnswer(a.page, "print slots", (s) => /^= slots (Key Cutter|Cutter Key) -/.test(s),
    "the key and the cutter");
  assert.match(await ask(a.page, "print /Room/Cutter"), /active 0/);
  assert.deepEqual([...errorLines(a), ...errorLines(b)], []);
  assert.deepEqual([...a.pageErrors, ...b.pageErrors], []);
  await a.context.close();
});

test("a tab that finds another tab's newer save writes nothing over it and says so", async () => {
  const game = await openPhone();
  const { page } = game;
  await page.goto(siteUrl() + QUERY);
  await waitForState(page, "playing");
  await closeHowTo(page);
  await take(page, "Key", "Key -");
  // Another tab (one that took no lock) has saved since.
  const newer = "hearthside preferences 1\nsaved by another tab";
  await page.evaluate(({ k, v }) => localStorage.setItem(k, v), { k: KEY, v: newer });
  await take(page, "Cutter", "Key Cutter -");
  await expectElsewhere(page);
  assert.equal(await stored(page), newer);
  assert.ok(game.lines.includes("log: preferences: another tab has saved since; this one saves no more"),
    game.lines.join("\n"));
  await game.context.close();
});

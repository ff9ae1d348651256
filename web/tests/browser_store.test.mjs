// The preference store in localStorage: progress survives a reload, unreadable text is kept
// aside, a full quota costs one error line, and leaving the page commits at once.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  ask, closeHowTo, errorLines, nextFrames, openPhone, reloadGame, startGame, tapObject, useBrowser,
  waitForAnswer,
} from "./support.mjs";

useBrowser();

const KEY = "preferences.store";

function stored(page, key = KEY) {
  return page.evaluate((k) => localStorage.getItem(k), key);
}

function storedKeys(page) {
  return page.evaluate(() => Object.keys(localStorage).sort());
}

async function takeKey(page) {
  await tapObject(page, "/Room/Key");
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key -"), "the key taken");
}

// Fills the origin's quota with other keys, so that the game's next write fails; returns a
// function that frees it again.
async function fillQuota(page) {
  const count = await page.evaluate(() => {
    const chunk = "x".repeat(256 * 1024);
    let n = 0;
    try {
      for (;;) localStorage.setItem(`filler${n++}`, chunk);
    } catch {
      // Full: top it up with small pieces so that not even a small record fits.
      for (let size = 128 * 1024; size >= 16; size /= 2) {
        try { localStorage.setItem(`filler${n++}`, chunk.slice(0, size)); } catch { --n; }
      }
    }
    return n;
  });
  return () => page.evaluate((n) => {
    for (let i = 0; i <= n; ++i) localStorage.removeItem(`filler${i}`);
  }, count);
}

test("a reload keeps the progress", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await closeHowTo(page);
  await takeKey(page);
  assert.match(await stored(page), /^hearthside preferences 1\n/);

  await reloadGame(game);
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key -"), "the key kept");
  // A pickup already taken is put away when the scene starts.
  assert.match(await ask(page, "print /Room/Key"), /^= \/Room\/Key active 0 /);
  assert.match(await ask(page, "print /UI/HowTo"), /active 0/, "no first-run overlay");
  assert.deepEqual(errorLines(game), []);
  await game.context.close();
});

test("stored text that cannot be read is kept aside, with one error line, and the game starts empty", async (t) => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await closeHowTo(page);
  await takeKey(page);
  const good = await stored(page);
  const cases = [
    { name: "not a store at all", text: "{\"SAVE_DATA\": 1}" },
    { name: "a torn store", text: good.slice(0, good.length - 9) },
    { name: "one byte changed", text: good.slice(0, 40) + String.fromCharCode(good.charCodeAt(40) ^ 1) + good.slice(41) },
    { name: "wider characters than bytes", text: "hearthside preferences 1\n進行" },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      // Nothing is waiting to be committed, so the page writes nothing over it as it goes.
      await page.evaluate(({ key, value }) => {
        localStorage.clear();
        localStorage.setItem(key, value);
      }, { key: KEY, value: c.text });
      game.lines.length = 0;

      await reloadGame(game);
      const errors = errorLines(game);
      assert.equal(errors.length, 1, errors.join("\n"));
      const aside = (await storedKeys(page)).filter((k) => k.startsWith(`${KEY}.bad-`));
      assert.equal(aside.length, 1);
      assert.ok(errors[0].startsWith(`error: preferences: localStorage "${KEY}" is unreadable (`), errors[0]);
      assert.ok(errors[0].endsWith(`kept as localStorage "${aside[0]}", starting empty`), errors[0]);
      assert.equal(await stored(page, aside[0]), c.text, "kept exactly as it was");
      assert.equal(await stored(page), null);
      assert.equal(await ask(page, "print save"), "= none");
      assert.equal(await ask(page, "print slots"), "= slots - - - - - - selected none shown none");
      assert.match(await ask(page, "print /UI/HowTo"), /active 1/, "a first run again");

      // The next change is saved afresh, and the text kept aside stays.
      await closeHowTo(page);
      await takeKey(page);
      assert.match(await stored(page), /^hearthside preferences 1\n/);
      assert.equal(await stored(page, aside[0]), c.text);
    });
  }
  await game.context.close();
});

test("a full quota is said once, play goes on, and the store is written once there is room", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await closeHowTo(page);
  const free = await fillQuota(page);
  game.lines.length = 0;

  await takeKey(page);
  await tapObject(page, "/Room/Cutter");
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key Cutter -"), "both taken");
  await nextFrames(page, 5);  // each of these frames tries again
  const errors = errorLines(game);
  assert.equal(errors.length, 1, errors.join("\n"));
  assert.match(errors[0], /^error: preferences: cannot save to localStorage "preferences.store" \(QuotaExceededError: .*\); will retry$/);
  assert.equal(await stored(page), null);

  await free();
  await page.waitForFunction((k) => localStorage.getItem(k) !== null, KEY);
  await reloadGame(game);
  // Restored in the catalogue's order.
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Cutter Key -"), "both kept");
  await game.context.close();
});

test("hiding or leaving the page commits what is waiting at once", async (t) => {
  const cases = [
    { name: "pagehide", leave: 'window.dispatchEvent(new PageTransitionEvent("pagehide"));' },
    {
      name: "visibilitychange to hidden",
      leave: `Object.defineProperty(document, "visibilityState", { get: () => "hidden" });
              Object.defineProperty(document, "hidden", { get: () => true });
              document.dispatchEvent(new Event("visibilitychange"));`,
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const game = await startGame(await openPhone());
      const { page } = game;
      await closeHowTo(page);
      // The key's commit fails for want of room, so the change waits in memory ...
      const free = await fillQuota(page);
      await takeKey(page);
      // ... and with no more frames to retry it, only the page's event can write it.
      await page.evaluate(() => Module.pauseMainLoop());
      await free();
      await nextFrames(page, 3);
      assert.equal(await stored(page), null);
      const written = await page.evaluate(({ key, leave }) => {
        new Function(leave)();
        return localStorage.getItem(key);
      }, { key: KEY, leave: c.leave });
      assert.ok(written && written.includes("SAVE_DATA"), `stored: ${written}`);
      await game.context.close();
    });
  }
});

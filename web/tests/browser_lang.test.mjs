// The game in Japanese in the browser. Its catalogue and face are a pack of their own, fetched
// only when Japanese is spoken and kept for play offline: an English visit never asks for it and
// still draws the language button's "日本語"; ?lang=ja (or a Japanese browser) fetches it once
// and starts in Japanese, and the page follows (its lang, title and manifest); the settings' row
// switches to English at once; with the network gone, a reload of the same address plays in
// Japanese from the offline copy. Switched to at run time, Japanese comes once its pack has; a
// pack that cannot come leaves the game in English with one warning.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ask, nextFrames, openPhone, reloadGame, startGame, tapObject, useBrowser, waitForAnswer } from "./support.mjs";

useBrowser();

function pageLanguage(page) {
  return page.evaluate(() => [document.documentElement.lang,
    document.querySelector('link[rel="manifest"]').getAttribute("href").split("?")[0]]);
}

const packRequests = (game) => game.requests.filter((url) => /\/lang\/[a-z]+-[0-9a-f]{16}\.pack$/.test(url));

// Every cached address that is a language pack, in whichever cache holds it.
function cachedPacks(page) {
  return page.evaluate(async () => {
    const found = [];
    for (const name of await caches.keys())
      for (const request of await (await caches.open(name)).keys())
        if (request.url.endsWith(".pack")) found.push(`${name} ${request.url}`);
    return found;
  });
}

// What the page's fonts cannot draw of a label's text as drawn ("missing none" when all is drawn).
const glyphs = (page, selector) => ask(page, `glyphs ${selector}`);

test("?lang=ja fetches the pack once and reads Japanese on the title, the settings switch to English, offline it is Japanese again", async () => {
  const game = await startGame(await openPhone({ locale: "en-GB" }), "?scene=Title&lang=ja");
  const { page } = game;
  assert.equal(await ask(page, "print language"), "= language ja");
  assert.match(await ask(page, "print /UI/Continue/Label"), / text "Continue" drawn "つづきから"/);
  assert.equal(await glyphs(page, "/UI/Continue/Label"), "missing none");
  assert.deepEqual(await pageLanguage(page), ["ja", "manifest-ja.webmanifest"]);
  const packs = packRequests(game);
  assert.equal(packs.length, 1, `the pack was asked for ${packs.length} times`);
  assert.deepEqual(await cachedPacks(page), [`hearthside-languages ${packs[0]}`]);

  await tapObject(page, "/UI/Continue");
  await waitForAnswer(page, "print scene", (a) => a === "= scene Main", "the lodge");
  await waitForAnswer(page, "print /Menu/HowTo", (a) => a.includes("active 1"), "the how-to");
  assert.match(await ask(page, "print /Menu/HowTo/Close/Label"), /drawn "はじめる"/);
  await tapObject(page, "/Menu/HowTo/Close");
  await tapObject(page, "/Menu/MenuButton");
  await waitForAnswer(page, "print /Menu/MenuBG", (a) => a.includes("active 1"), "the menu open");
  await tapObject(page, "/Menu/MenuBG/MenuPanel/Setting");
  await tapObject(page, "/Menu/SettingPanel/Box/Language/en");
  assert.equal(await ask(page, "print language"), "= language en");
  assert.doesNotMatch(await ask(page, "print /Menu/SettingPanel/Box/Music"), /drawn/);
  assert.deepEqual(await pageLanguage(page), ["en", "manifest.webmanifest"]);

  await page.evaluate(() => navigator.serviceWorker.ready);
  await game.context.setOffline(true);
  await reloadGame(game);
  assert.ok(await page.evaluate(() => !navigator.onLine));
  assert.equal(await ask(page, "print language"), "= language ja");
  assert.match(await ask(page, "print /UI/Continue/Label"), /drawn "つづきから"/);
  assert.equal(await glyphs(page, "/UI/Continue/Label"), "missing none");
  assert.deepEqual(await pageLanguage(page), ["ja", "manifest-ja.webmanifest"]);
  await game.context.close();
});

test("a Japanese browser gets the game in Japanese with no asking, the pack fetched once", async () => {
  const game = await startGame(await openPhone({ locale: "ja-JP" }), "?scene=Title");
  const { page } = game;
  assert.equal(await ask(page, "print language"), "= language ja");
  assert.match(await ask(page, "print /UI/Continue/Label"), /drawn "つづきから"/);
  assert.equal(packRequests(game).length, 1, packRequests(game).join(", "));
  await game.context.close();
});

test("an English visit never asks for the pack yet draws 日本語; the title's button fetches it and switches once it is here", async () => {
  const game = await startGame(await openPhone({ locale: "en-US" }), "?scene=Title");
  const { page } = game;
  assert.equal(await ask(page, "print language"), "= language en");
  assert.match(await ask(page, "print /UI/Language/Label"), /text "日本語"/);
  assert.equal(await glyphs(page, "/UI/Language/Label"), "missing none");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await nextFrames(page, 10);
  assert.deepEqual(packRequests(game), []);
  assert.deepEqual(await cachedPacks(page), [], "the offline copy took the pack unasked");

  await tapObject(page, "/UI/Language");
  await waitForAnswer(page, "print language", (a) => a === "= language ja", "Japanese once its pack came");
  assert.equal(packRequests(game).length, 1);
  assert.match(await ask(page, "print /UI/Continue/Label"), /drawn "つづきから"/);
  assert.equal(await glyphs(page, "/UI/Continue/Label"), "missing none");
  assert.match(await ask(page, "print /UI/Language/Label"), /text "English"/);
  assert.deepEqual(await pageLanguage(page), ["ja", "manifest-ja.webmanifest"]);
  assert.equal((await cachedPacks(page)).length, 1);

  // The choice is the player's: the next visit starts in Japanese, its pack from the cache.
  await game.context.setOffline(true);
  await reloadGame(game);
  assert.equal(await ask(page, "print language"), "= language ja");
  assert.equal(await glyphs(page, "/UI/Continue/Label"), "missing none");
  await game.context.close();
});

test("offline with no pack kept, the switch to Japanese leaves the game in English with one warning", async () => {
  const game = await startGame(await openPhone({ locale: "en-US" }), "?scene=Title");
  const { page } = game;
  await page.evaluate(() => navigator.serviceWorker.ready);
  await game.context.setOffline(true);
  await tapObject(page, "/UI/Language");
  const warned = (line) => line.startsWith('warning: language: the pack of "ja" did not come');
  const deadline = Date.now() + 10000;
  while (!game.lines.some(warned) && Date.now() < deadline) await nextFrames(page, 5);
  assert.equal(game.lines.filter(warned).length, 1, game.lines.join("\n"));
  assert.match(game.lines.find(warned), /; playing on in English$/);
  await nextFrames(page, 10);
  assert.equal(await ask(page, "print language"), "= language en");
  assert.doesNotMatch(await ask(page, "print /UI/Continue/Label"), /drawn/);
  assert.match(await ask(page, "print /UI/Language/Label"), /text "日本語"/);
  assert.deepEqual(await pageLanguage(page), ["en", "manifest.webmanifest"]);
  assert.deepEqual(game.pageErrors, []);

  // The game plays on: the title's buttons still answer.
  await tapObject(page, "/UI/Continue");
  await waitForAnswer(page, "print scene", (a) => a === "= scene Main", "the lodge");
  await game.context.close();
});

test("a slow pack holds the start no longer than a few seconds: the game starts in English and switches when it comes", async () => {
  const game = await openPhone({ locale: "en-US" });
  const { page, context } = game;
  let released;
  const held = new Promise((resolve) => { released = resolve; });
  await context.route(/\/lang\/[a-z]+-[0-9a-f]{16}\.pack$/, async (route) => {
    await held;
    await route.continue();
  });
  const asked = Date.now();
  await startGame(game, "?scene=Title&lang=ja");
  assert.ok(Date.now() - asked >= 4000, "the start did not wait for the pack");
  assert.equal(await ask(page, "print language"), "= language en");
  assert.doesNotMatch(await ask(page, "print /UI/Continue/Label"), /drawn/);
  assert.equal(await glyphs(page, "/UI/Language/Label"), "missing none");

  released();
  await waitForAnswer(page, "print language", (a) => a === "= language ja", "Japanese once its pack came");
  assert.match(await ask(page, "print /UI/Continue/Label"), /drawn "つづきから"/);
  assert.equal(await glyphs(page, "/UI/Continue/Label"), "missing none");
  assert.deepEqual(await pageLanguage(page), ["ja", "manifest-ja.webmanifest"]);
  assert.deepEqual(game.lines.filter((line) => /^(warning|error): /.test(line)), []);
  await context.close();
});

test("the worker lets go of a pack no build names any more and keeps the one the build names", async () => {
  const game = await startGame(await openPhone(), "?scene=Title&lang=ja");
  const { page } = game;
  await page.evaluate(() => navigator.serviceWorker.ready);
  const [current] = packRequests(game);
  const stale = new URL("lang/ja-0123456789abcdef.pack", current).href;
  await page.evaluate(async (url) => (await caches.open("hearthside-languages")).put(url, new Response("old")), stale);
  assert.equal((await cachedPacks(page)).length, 2);

  await reloadGame(game);
  const deadline = Date.now() + 10000;
  let kept = await cachedPacks(page);
  while (kept.length !== 1 && Date.now() < deadline) {
    await page.waitForTimeout(50);
    kept = await cachedPacks(page);
  }
  assert.deepEqual(kept, [`hearthside-languages ${current}`]);
  await game.context.close();
});

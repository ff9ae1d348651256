// The game in Japanese in the browser: ?lang=ja draws the title in Japanese and the page
// follows (its lang, title and manifest); the settings' row switches to English at once; with
// the network gone, a reload of the same address plays in Japanese from the offline copy.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ask, openPhone, reloadGame, startGame, tapObject, useBrowser, waitForAnswer } from "./support.mjs";

useBrowser();

function pageLanguage(page) {
  return page.evaluate(() => [document.documentElement.lang,
    document.querySelector('link[rel="manifest"]').getAttribute("href").split("?")[0]]);
}

test("?lang=ja reads Japanese on the title, the settings switch to English, offline it is Japanese again", async () => {
  const game = await startGame(await openPhone(), "?scene=Title&lang=ja");
  const { page } = game;
  assert.equal(await ask(page, "print language"), "= language ja");
  assert.match(await ask(page, "print /UI/Continue/Label"), / text "Continue" drawn "つづきから"/);
  assert.deepEqual(await pageLanguage(page), ["ja", "manifest-ja.webmanifest"]);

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
  assert.deepEqual(await pageLanguage(page), ["ja", "manifest-ja.webmanifest"]);
  await game.context.close();
});

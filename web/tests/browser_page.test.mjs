// The page: it loads from the build alone, draws, and says clearly when it cannot start.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import {
  closeHowTo, errorLines, inspectScreenshot, near, openPhone, playersSite, pointOf, siteUrl,
  startGame, useBrowser, waitForState,
} from "./support.mjs";

useBrowser();

test("the page draws its first frame from the build's own files, filling the phone", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return { css: [box.width, box.height], backing: [canvas.width, canvas.height],
             loadingShown: !document.getElementById("status").hidden };
  });
  assert.deepEqual(layout.css, [390, 844]);
  assert.deepEqual(layout.backing, [780, 1688], "the backing store follows devicePixelRatio");
  assert.equal(layout.loadingShown, false, "the loading line goes with the first frame");

  const origin = new URL(siteUrl()).origin;
  const names = game.requests.map((url) => {
    assert.equal(new URL(url).origin, origin, `a request outside the site: ${url}`);
    return new URL(url).pathname;
  });
  // The game, and beside it only the build's own app files: the offline worker, the
  // manifest and the icons.
  const seen = [...new Set(names)].sort();
  for (const game of ["/", "/hearthside.data", "/hearthside.js", "/hearthside.wasm"])
    assert.ok(seen.includes(game), `${game} was not loaded: ${seen}`);
  for (const name of seen)
    assert.match(name, /^\/(|hearthside\.(data|js|wasm)|sw\.js|manifest\.webmanifest|icons\/hearthside(-maskable)?-\d+\.png)$/,
      `a request that is not one of the build's files: ${name}`);
  assert.deepEqual(errorLines(game), []);
  assert.deepEqual(game.pageErrors, []);
  await game.context.close();
});

test("a screenshot shows the scene: many colours, and the item box where it stands", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await closeHowTo(page);
  const slot = await pointOf(page, "/UI/ItemBox/Slot0");
  // The slots sit in the middle of the box, which is 72 dp high: 7 dp inside its top edge,
  // above the slot, is the box's own walnut.
  const boxEdge = { x: slot.x, y: slot.y - 29 };
  const shot = await inspectScreenshot(page, [slot, boxEdge]);
  assert.deepEqual([shot.width, shot.height], [780, 1688]);
  assert.ok(shot.distinct > 50, `only ${shot.distinct} colours: the frame is nearly blank`);
  // An empty slot shows the slot's dark recess ("WalnutDeep"), not a blank picture.
  assert.ok(near(shot.colours[0], [0x24, 0x18, 0x0f]), `empty slot: ${shot.colours[0]}`);
  assert.ok(near(shot.colours[1], [0x3a, 0x28, 0x1b]), `item box: ${shot.colours[1]}`);
  await game.context.close();
});

test("the page follows a resize: the game's screen and backing store change with it", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  const before = await pointOf(page, "/UI/HowTo");
  await page.setViewportSize({ width: 360, height: 740 });
  await page.waitForFunction(() => document.getElementById("canvas").width === 720);
  const after = await pointOf(page, "/UI/HowTo");
  // The overlay fills the screen, so its centre is the screen's.
  assert.deepEqual([before.x, before.y], [195, 422]);
  assert.deepEqual([after.x, after.y], [180, 370]);
  await game.context.close();
});

test("the screenshot key hands the player the drawn screen as ScreenShot.png", async () => {
  const game = await startGame(await openPhone(), "?scene=CaptureScene");
  const { page } = game;
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Space")]);
  assert.equal(download.suggestedFilename(), "ScreenShot.png");
  const png = await readFile(await download.path());
  const picture = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = "data:image/png;base64," + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
    return { size: [image.width, image.height], top: at(390, 200), bottom: at(390, 1500) };
  }, png.toString("base64"));
  assert.deepEqual(picture.size, [780, 1688], "the screen at the device's pixels");
  assert.ok(near(picture.top, [0xd0, 0x4a, 0x2a]), `top half: ${picture.top}`);
  assert.ok(!near(picture.bottom, [0xd0, 0x4a, 0x2a]), `bottom half: ${picture.bottom}`);
  assert.deepEqual(errorLines(game), []);
  await game.context.close();
});

test("only the test site has the test hook", async () => {
  const players = await readFile(join(playersSite, "hearthside.js"), "utf8");
  assert.ok(players.includes("_hearthside_page_hidden"), "the players' site is the game");
  assert.ok(!players.includes("hearthside_test"));
  const game = await startGame(await openPhone());
  assert.equal(await game.page.evaluate(() => typeof window.hearthsideTest), "function");
  await game.context.close();
});

test("without WebGL 2 the page says so and downloads nothing more", async () => {
  const game = await openPhone();
  await game.page.addInitScript(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : real.call(this, kind, ...rest);
    };
  });
  await game.page.goto(siteUrl());
  await waitForState(game.page, "failed");
  const status = await game.page.evaluate(() => document.getElementById("status").textContent);
  assert.match(status, /needs WebGL 2/);
  assert.ok(!game.requests.some((url) => /hearthside\.(js|wasm|data)$/.test(url)));
  await game.context.close();
});

test("a scene the loader refuses is named on the page, and nothing starts", async () => {
  const game = await openPhone();
  await game.page.goto(siteUrl() + "?scene=BrokenScene");
  await waitForState(game.page, "failed");
  const status = await game.page.evaluate(() => document.getElementById("status").textContent);
  assert.equal(status,
    "/test-scenes/BrokenScene.json: /Room/Lamp: MeshRenderer.shine: unknown field of MeshRenderer");
  assert.equal(await game.page.evaluate(() => window.hearthsideFirstFrameMs), undefined);
  await game.context.close();
});

// Touch and mouse as the game's one pointer: taps arrive once, drags turn the zoom item at the
// desktop's scale, and sound waits for the first tap.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  ask, closeHowTo, errorLines, nextFrames, openPhone, pointOf, startGame, tapAt, tapObject,
  touchDrag, useBrowser, waitForAnswer,
} from "./support.mjs";

useBrowser();

test("a touch tap arrives once: the tap that closes the overlay does not also take the key", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  const key = await pointOf(page, "/Room/Key");
  assert.ok(key.covered, "the first run's overlay covers the key");

  await tapAt(page, key.x, key.y);
  await waitForAnswer(page, "print /UI/HowTo", (a) => a.includes("active 0"), "the overlay closed");
  await nextFrames(page, 3);  // where an imitation mouse click would land
  assert.equal(await ask(page, "print /Room/Key"),
    "= /Room/Key active 1 collider 1 renderer 1 picture Key");
  assert.equal(await ask(page, "print slots"), "= slots - - - - - - selected none shown none");

  await tapAt(page, key.x, key.y);
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key -"), "the key taken");
  assert.equal(await ask(page, "print /Room/Key"),
    "= /Room/Key active 1 collider 0 renderer 0 picture Key");
  await game.context.close();
});

test("a touch that the browser cancels, or that travels off as a drag, takes nothing", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await closeHowTo(page);
  const key = await pointOf(page, "/Room/Key");
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [key] });
  await nextFrames(page, 2);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
  await nextFrames(page, 3);
  await touchDrag(page, key, 0, 30, 3);
  await nextFrames(page, 3);
  assert.equal(await ask(page, "print slots"), "= slots - - - - - - selected none shown none");
  await tapAt(page, key.x, key.y);
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key -"), "a tap takes it");
  await game.context.close();
});

// The angle in degrees between two rotations given as "W X Y Z".
function degreesBetween(a, b) {
  const p = a.split(" ").map(Number), q = b.split(" ").map(Number);
  const dot = Math.abs(p.reduce((sum, v, i) => sum + v * q[i], 0));
  return (2 * Math.acos(Math.min(1, dot)) * 180) / Math.PI;
}

async function mouseDrag(page, from, dx, dy, steps) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(from.x + (dx * i) / steps, from.y + (dy * i) / steps);
    await nextFrames(page);
  }
  await page.mouse.up();
}

test("a drag turns the zoom item one degree per dp, by touch and by mouse", async (t) => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await closeHowTo(page);
  await tapObject(page, "/Room/Key");
  await tapObject(page, "/UI/ItemBox/Slot0");
  await tapObject(page, "/UI/ItemBox/Slot0");
  await waitForAnswer(page, "print slots", (a) => a.endsWith("shown 0"), "the key in the zoom view");
  // The panel is 360 by 480 dp, its close button 48 dp square 8 dp inside its top right.
  const close = await pointOf(page, "/Zoom/Panel/Close");
  const middle = { x: close.x + 32 - 180, y: close.y - 32 + 240 };
  const parent = "/Zoom/Panel/Stage/Parent";

  // The desktop's scale: 30 dp is one unit of the axes, and the item turns 30 degrees a unit.
  const cases = [
    { name: "finger to the right", drag: touchDrag, dx: 60, dy: 0, steps: 4, degrees: 60 },
    { name: "finger downwards", drag: touchDrag, dx: 0, dy: 45, steps: 3, degrees: 45 },
    { name: "mouse to the left", drag: mouseDrag, dx: -90, dy: 0, steps: 5, degrees: 90 },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const before = await ask(page, `rotation ${parent}`);
      await c.drag(page, middle, c.dx, c.dy, c.steps);
      await nextFrames(page, 2);
      const turned = degreesBetween(before, await ask(page, `rotation ${parent}`));
      assert.ok(Math.abs(turned - c.degrees) < 1, `turned ${turned} degrees, not ${c.degrees}`);
    });
  }
  assert.match(await ask(page, "print slots"), /shown 0$/, "the drags were no taps that closed it");
  await game.context.close();
});

test("the game is silent until the first tap, and sound starts with it, without an error", async () => {
  const game = await startGame(await openPhone());
  const { page } = game;
  await nextFrames(page, 10);
  assert.equal(await ask(page, "audio"), "silent");
  await closeHowTo(page);
  assert.equal(await ask(page, "audio"), "speakers");
  await tapObject(page, "/Room/Key");
  await waitForAnswer(page, "print sounds", (a) => a.includes("/Room/Key:click"), "the key's click");
  // emscripten's OpenAL keeps its Web Audio context in the page's global AL.
  assert.equal(await page.evaluate(() => AL.currentCtx.audioCtx.state), "running");
  assert.deepEqual(errorLines(game), []);
  assert.deepEqual(game.pageErrors, []);
  assert.ok(!game.lines.some((line) => /AudioContext was not allowed/.test(line)), game.lines.join("\n"));
  await game.context.close();
});

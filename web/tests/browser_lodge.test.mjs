// The lodge on a phone: from the title screen into a new game by touch, the walkthrough's first
// five steps by touch, then a reload: the items taken and the panels opened are still there.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import {
  ask, errorLines, nextFrames, openPhone, pointOf, reloadGame, startGame, tapObject, touchDrag,
  useBrowser, waitForAnswer,
} from "./support.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, "../..");
const walkthrough = JSON.parse(readFileSync(join(root, "tests/Scripts/Lodge/Walkthrough.json")));

useBrowser();

// A scene file's objects by path, to find what a binding calls.
function sceneObjects(name) {
  const text = readFileSync(join(root, `assets/scenes/${name}.json`), "utf8")
    .split("\n").filter((line) => !line.trimStart().startsWith("//")).join("\n");
  const objects = new Map();
  const walk = (o, parent) => {
    const path = `${parent}/${o.name}`;
    objects.set(path, o);
    for (const child of o.children ?? []) walk(child, path);
  };
  for (const o of JSON.parse(text).objects) walk(o, "");
  return objects;
}

function tappedCalling(objects, call) {
  const found = [];
  for (const [path, o] of objects)
    for (const c of o.components ?? [])
      if (c.class === "Clickable" && (c.onClick ?? []).some((b) => b.call === call)) found.push(path);
  return found;
}

// Every puzzle panel of the scene (the behaviours named ...Panel that open).
function panels(objects) {
  const found = [];
  for (const [path, o] of objects)
    if ((o.components ?? []).some((c) => /^[A-Za-z]+Panel$/.test(c.class) &&
        ("ClearedAction" in c || "item" in c || "buttons" in c))) found.push(path);
  return found;
}

async function looks(page, paths) {
  const out = {};
  for (const path of paths) out[path] = (await ask(page, `print ${path}`)).replace(/ anim \S+ [\d.]+/, "");
  return out;
}

async function isShown(page, path) {
  const parts = path.split("/");
  for (let i = 2; i <= parts.length; ++i)
    if (!(await ask(page, `print ${parts.slice(0, i).join("/")}`)).includes(" active 1")) return false;
  return true;
}

async function slots(page) {
  const match = /^= slots (.*) selected (\S+)/.exec(await ask(page, "print slots"));
  assert.ok(match, "the item box answers");
  return { items: match[1].split(" "), selected: match[2] };
}

async function select(page, item, again = false) {
  const { items, selected } = await slots(page);
  const at = items.indexOf(item);
  assert.ok(at >= 0, `${item} is in the item box (${items.join(" ")})`);
  if (selected !== String(at)) await tapObject(page, `/UI/ItemBox/Slot${at}`);
  if (again) await tapObject(page, `/UI/ItemBox/Slot${at}`);  // a second tap opens the zoom view
}

async function turnTo(page, view) {
  const match = /depth (\d+) view (\d+)/.exec(await ask(page, "print camera"));
  assert.equal(match[1], "0", "a step starts at the ring");
  let now = Number(match[2]);
  const right = (view - now + 4) % 4;
  for (let i = 0; i < Math.min(right, 4 - right); ++i)
    await tapObject(page, right <= 2 ? "/UI/Right" : "/UI/Left");
}

// One line of a walkthrough step, by touch.
async function play(page, line) {
  const [verb, ...rest] = line.split(" ");
  if (verb === "tap") await tapObject(page, rest[0]);
  else if (verb === "back") await tapObject(page, "/UI/Back");
  else if (verb === "select") await select(page, rest[0]);
  else if (verb === "inspect") await select(page, rest[0], true);
  else if (verb === "combine") {
    // One half in the zoom view, the other selected, then a tap on the one in view.
    await select(page, rest[0], true);
    await select(page, rest[1]);
    await tapObject(page, "ZoomObj");
    await tapObject(page, "/Zoom/Panel/Close");
  }
  else if (verb === "wait") {
    await page.waitForTimeout(Number(rest[0]) * 1000);
    await nextFrames(page, 2);
  } else if (verb === "slot") await tapObject(page, `/UI/ItemBox/Slot${rest[0]}`);
  else assert.fail(`a first step uses ${verb}, which this test does not play by touch`);
}

test("a new game by touch, five steps of the walkthrough, and a reload keeps them", async () => {
  const title = sceneObjects("Title");
  const main = sceneObjects("Main");
  const game = await startGame(await openPhone(), "");
  const { page } = game;
  assert.equal(await ask(page, "print scene"), "= scene Title");

  await tapObject(page, tappedCalling(title, "TitleMenu.OnClickNewGame")[0]);
  await tapObject(page, tappedCalling(title, "AdMobIntNewGame.ShowInterstitialAd")[0]);
  await waitForAnswer(page, "print scene", (a) => a === "= scene Main", "the lodge");
  for (const path of tappedCalling(main, "Menu.OnDestroyHowToPanel"))
    if (await isShown(page, path)) await tapObject(page, path);

  for (const k of ["0", "1", "2", "3", "4"]) {
    const step = walkthrough[k];
    await turnTo(page, step.view);
    for (const line of step.do) await play(page, line);
  }
  const before = await slots(page);
  const opened = await looks(page, panels(main));
  const saved = JSON.parse((await ask(page, "print save")).slice(2));
  assert.deepEqual(saved.hintflags.slice(0, 5), [true, true, true, true, true]);

  await reloadGame(game);
  assert.equal(await ask(page, "print scene"), "= scene Title");
  assert.deepEqual(JSON.parse((await ask(page, "print save")).slice(2)), saved);
  // Continue: the same items, the same panels open.
  await tapObject(page, tappedCalling(title, "AdMobIntTitle.ShowInterstitialAd")[0]);
  await waitForAnswer(page, "print scene", (a) => a === "= scene Main", "the lodge again");
  await nextFrames(page, 3);
  assert.deepEqual((await slots(page)).items, before.items);
  assert.deepEqual(await looks(page, panels(main)), opened);
  assert.deepEqual(errorLines(game), []);
  await game.context.close();
});

// A small phone and a phone held sideways play the way in by touch: every button a finger
// needs is where it is seen, uncovered, and the lodge answers the arrows.
for (const viewport of [{ width: 375, height: 667 }, { width: 844, height: 390 }]) {
  test(`title, new game and the lodge by touch at ${viewport.width}x${viewport.height}`, async () => {
    const title = sceneObjects("Title");
    const main = sceneObjects("Main");
    const game = await startGame(await openPhone({ viewport }), "");
    const { page } = game;
    // The game has the whole screen, sideways too.
    assert.deepEqual(await page.evaluate(() => {
      const box = document.getElementById("canvas").getBoundingClientRect();
      return [box.width, box.height];
    }), [viewport.width, viewport.height]);
    const touch = async (path) => {
      const point = await pointOf(page, path);
      assert.ok(!point.covered, `${path} is covered`);
      assert.ok(point.x >= 0 && point.x < viewport.width && point.y >= 0 &&
                point.y < viewport.height, `${path} at ${point.x},${point.y} is off the screen`);
      await tapObject(page, path);
    };
    await touch(tappedCalling(title, "TitleMenu.OnClickNewGame")[0]);
    await touch(tappedCalling(title, "AdMobIntNewGame.ShowInterstitialAd")[0]);
    await waitForAnswer(page, "print scene", (a) => a === "= scene Main", "the lodge");
    for (const path of tappedCalling(main, "Menu.OnDestroyHowToPanel"))
      if (await isShown(page, path)) await touch(path);
    assert.match(await ask(page, "print camera"), /view 0$/);
    await touch("/UI/Right");
    await waitForAnswer(page, "print camera", (a) => /view 1$/.test(a), "the next wall");
    // The lodge's view is taller than either screen: a finger drags it down, and lifts
    // without tapping what it went down on.
    assert.equal(await ask(page, "print camera"), "= camera depth 0 view 1");
    assert.doesNotMatch(await ask(page, "print pan"), /above 0 below 0$/);
    await touchDrag(page, { x: viewport.width / 2, y: viewport.height / 2 }, 0, 40, 4);
    await waitForAnswer(page, "print pan", (a) => a.startsWith("= pan 40 "), "the view dragged");
    assert.equal(await ask(page, "print camera"), "= camera depth 0 view 1");
    // A mouse's wheel or a touchpad moves it too, and not the page (by as much as the browser
    // makes of a turn: an emulated phone's is less than its CSS pixels).
    await page.mouse.move(viewport.width / 2, viewport.height / 2);
    await page.mouse.wheel(0, 40);
    await waitForAnswer(page, "print pan", (a) => Number(a.split(" ")[2]) < 40, "the view wheeled");
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    await touch("/UI/ItemBox/Slot9");
    assert.deepEqual(errorLines(game), []);
    await game.context.close();
  });
}

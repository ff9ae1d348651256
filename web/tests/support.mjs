// What the browser tests share: the test site served on 127.0.0.1, Debian's chromium in a
// phone's shape, the page's log, and the test build's hook (hearthside_test) for reading the
// game's state back.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serveFolder } from "../StaticServer.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.HEARTHSIDE_WEB_SITE ?? join(here, "../../build/debug/web/test-site");
export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};

let server, browser;

// One server and one browser for the tests of a file; each test gets a fresh context.
export function useBrowser() {
  before(async () => {
    assert.ok(existsSync(join(site, "hearthside.js")), `no web build in ${site}`);
    server = await serveFolder(site);
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true });
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
}

// The folder of the players' site, built beside the test site.
export const playersSite = join(site, "../site");
// The test site's own folder.
export const testSite = site;

export function siteUrl() {
  return server.url;
}

// A fresh phone context with a page whose log lines (the game's "log: " and "error: " lines
// among them) and requests are kept.
export async function openPhone(contextOptions = {}) {
  const context = await browser.newContext({ ...phone, ...contextOptions });
  const page = await context.newPage();
  const game = { context, page, lines: [], requests: [], pageErrors: [] };
  page.on("console", (message) => game.lines.push(message.text()));
  page.on("pageerror", (error) => game.pageErrors.push(error.message));
  page.on("request", (request) => game.requests.push(request.url()));
  return game;
}

// Loads the game (the items fixture unless told otherwise) and waits for its first frame.
export async function startGame(game, query = "?scene=ItemsFixture") {
  await game.page.goto(server.url + query);
  await waitForState(game.page, "playing");
  return game;
}

// Reloads the page, as a player coming back does, and waits for the game's first frame.
export async function reloadGame(game) {
  await game.page.reload();
  await waitForState(game.page, "playing");
}

export async function waitForState(page, state) {
  await page.waitForFunction(
    (wanted) => document.body.dataset.state === wanted ||
      (document.body.dataset.state === "failed" && wanted !== "failed"),
    state, { timeout: 15000 });
  const now = await page.evaluate(() => document.body.dataset.state);
  if (now !== state) {
    const status = await page.evaluate(() => document.getElementById("status").textContent);
    assert.fail(`the page is ${now}, not ${state}: ${status}`);
  }
}

export async function ask(page, query) {
  const answer = await page.evaluate((q) => window.hearthsideTest(q), query);
  return answer.trim();
}

// Waits (up to 10 s, for a busy machine) until the answer to a query satisfies a test; frames
// run between tries.
export async function waitForAnswer(page, query, test, what) {
  const deadline = Date.now() + 10000;
  let last = "";
  do {
    last = await ask(page, query);
    if (test(last)) return last;
    await page.waitForTimeout(20);
  } while (Date.now() < deadline);
  assert.fail(`${query}: still ${JSON.stringify(last)}; expected ${what}`);
}

// The point in dp where a player's finger reaches the object, even when something covers it.
export async function pointOf(page, selector) {
  const answer = await ask(page, `aim ${selector}`);
  const match = /^(-?[\d.]+) (-?[\d.]+)/.exec(answer);
  assert.ok(match, `aim ${selector}: ${answer}`);
  return { x: Number(match[1]), y: Number(match[2]), covered: answer.includes("covered by") };
}

// A finger's tap on the object through the browser's touch events; waits for the frame that
// takes it.
export async function tapObject(page, selector) {
  const { x, y } = await pointOf(page, selector);
  await tapAt(page, x, y);
}

export async function tapAt(page, x, y) {
  await page.touchscreen.tap(x, y);
  await nextFrames(page, 2);
}

// A finger put down at `from` and moved by dx, dy in `steps` moves, a frame each, then lifted.
export async function touchDrag(page, from, dx, dy, steps) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [from] });
  for (let i = 1; i <= steps; ++i) {
    const point = { x: from.x + (dx * i) / steps, y: from.y + (dy * i) / steps };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
    await nextFrames(page);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Lets the game draw `count` animation frames.
export async function nextFrames(page, count = 1) {
  await page.evaluate((n) => new Promise((done) => {
    const step = () => (n-- <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// Closes the first run's how-to overlay with a tap on it.
export async function closeHowTo(page) {
  await tapObject(page, "/UI/HowTo");
  await waitForAnswer(page, "print /UI/HowTo", (a) => a.includes("active 0"), "the overlay closed");
}

export function errorLines(game) {
  return game.lines.filter((line) => line.startsWith("error: "));
}

// A screenshot, decoded by the page itself: the colour at each point (in dp) and how many
// colours it has in all.
export async function inspectScreenshot(page, pointsDp) {
  const png = await page.screenshot();
  return page.evaluate(async ({ base64, points, scale }) => {
    const image = new Image();
    image.src = "data:image/png;base64," + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    const colours = points.map(({ x, y }) => {
      const i = (Math.round(y * scale) * image.width + Math.round(x * scale)) * 4;
      return [data[i], data[i + 1], data[i + 2]];
    });
    return { colours, distinct: seen.size, width: image.width, height: image.height };
  }, { base64: png.toString("base64"), points: pointsDp, scale: phone.deviceScaleFactor });
}

export function near(actual, expected, tolerance = 3) {
  return actual.every((v, i) => Math.abs(v - expected[i]) <= tolerance);
}

// The web game's size, start and memory, from a web preset build:
//   cmake --preset web && cmake --build --preset web && node bench/WebPage_bench.mjs
// 1. the gzip size of everything the player's site serves, file by file (goal: 1.0 MB);
// 2. navigation to the first frame drawn, in headless chromium on 127.0.0.1 with a cold cache
//    (a fresh browser each time), median of 5 (goal: 1.0 s);
// 3. the wasm heap after playing the items fixture by touch (goal: 32 MB).
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { serveFolder } from "../web/StaticServer.mjs";

const build = process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), "../build/web");
const site = join(build, "site"), testSite = join(build, "test-site");
const MB = 1024 * 1024;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const mark = (ok) => (ok ? "within the goal" : "OVER THE GOAL");

// 1. Size as served.
let total = 0;
console.log(`served from ${site}, gzip -9:`);
// The build's own .gz and .br copies are what the server sends instead of these. The languages'
// packs (lang/) are served too, to the players who speak them.
const servedIn = (folder) => readdirSync(join(site, folder))
  .map((name) => (folder ? `${folder}/${name}` : name))
  .filter((name) => statSync(join(site, name)).isFile() && !/\.(gz|br)$/.test(name));
const files = [...servedIn(""), ...servedIn("lang")];
for (const name of files.sort()) {
  const bytes = readFileSync(join(site, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += packed;
  console.log(`  ${name.padEnd(32)} ${String(statSync(join(site, name)).size).padStart(9)} B  ` +
              `${String(packed).padStart(9)} B gzip`);
}
console.log(`  total ${(total / MB).toFixed(3)} MB gzip (${total} B): ${mark(total <= MB)} of 1.0 MB`);

// 2. Navigation to the first frame, cold.
async function firstFrameMs(url) {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true });
  try {
    const page = await (await browser.newContext(phone)).newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.hearthsideFirstFrameMs !== undefined ||
      document.body.dataset.state === "failed", null, { timeout: 20000 });
    const ms = await page.evaluate(() => window.hearthsideFirstFrameMs);
    if (ms === undefined) throw new Error(`the page failed: ${url}`);
    return ms;
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const served = await serveFolder(site);
const runs = [];
for (let i = 0; i < 5; ++i) runs.push(await firstFrameMs(served.url));
await served.close();
const start = median(runs);
console.log(`first frame after navigation, cold: ${runs.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
            `median ${start.toFixed(0)} ms: ${mark(start <= 1000)} of 1.0 s`);

// 3. The heap while playing: every pickup taken, one opened in the zoom view and turned.
const served2 = await serveFolder(testSite);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true });
const page = await (await browser.newContext(phone)).newPage();
await page.goto(served2.url + "?scene=ItemsFixture");
await page.waitForFunction(() => window.hearthsideFirstFrameMs !== undefined);
const ask = (q) => page.evaluate((query) => window.hearthsideTest(query).trim(), q);
const frames = (n) => page.evaluate((count) => new Promise((done) => {
  const step = () => (count-- <= 0 ? done() : requestAnimationFrame(step));
  requestAnimationFrame(step);
}), n);
async function tap(selector) {
  const match = /^([\d.]+) ([\d.]+)/.exec(await ask(`aim ${selector}`));
  if (!match) return;
  await page.touchscreen.tap(Number(match[1]), Number(match[2]));
  await frames(2);
}
await tap("/UI/HowTo");
for (const pickup of ["Knife", "Cutter", "Ball", "Key", "BitLodge", "DriverLodge"]) await tap(`/Room/${pickup}`);
await tap("/UI/ItemBox/Slot0");
await tap("/UI/ItemBox/Slot0");
const cdp = await page.context().newCDPSession(page);
await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 195, y: 400 }] });
for (let i = 1; i <= 30; ++i) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: 195 + i * 4, y: 400 + i }] });
  await frames(1);
}
await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
await frames(60);
const heap = await page.evaluate(() => HEAP8.length);
console.log(`played: ${await ask("print slots")}`);
console.log(`wasm heap while playing: ${(heap / MB).toFixed(1)} MB: ${mark(heap <= 32 * MB)} of 32 MB`);
await browser.close();
await served2.close();

// The web game as an installed app, from a built site (the debug build's by default):
//   node bench/WebApp_bench.mjs [BUILD/web]
// 1. navigation to the first frame drawn, median of 5, cold (a fresh browser profile each
//     time) and warm (the offline worker's cache filled by an earlier visit); goals 1.0 s and
//     0.3 s.
// 2. the bytes the server sends on a first visit, the worker's caching included (goal 0.8 MB),
//     and what a second visit asks for (goal: only the page and the worker's check).
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { serveFolder } from "../web/StaticServer.mjs";

const build = process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), "../build/debug/web");
const site = join(build, "site");
const MB = 1000 * 1000;
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const mark = (ok) => (ok ? "within the goal" : "OVER THE GOAL");
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let sent = [];
const served = await serveFolder(site, 0, { onSent: (path, bytes) => sent.push({ path, bytes }) });
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true });

async function visit(page) {
  await page.goto(served.url);
  await page.waitForFunction(() => window.hearthsideFirstFrameMs !== undefined ||
    document.body.dataset.state === "failed", null, { timeout: 20000 });
  const ms = await page.evaluate(() => window.hearthsideFirstFrameMs);
  if (ms === undefined) throw new Error("the page failed");
  return ms;
}

const cold = [], warm = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext(phone);
  cold.push(await visit(await context.newPage()));
  await context.close();
}

// A first visit, the worker's install included; then second visits in the same profile.
const context = await browser.newContext(phone);
sent = [];
const first = await context.newPage();
await visit(first);
await first.evaluate(() => navigator.serviceWorker.ready);
await first.waitForTimeout(500);
const firstBytes = sent.reduce((sum, s) => sum + s.bytes, 0);
const firstFiles = sent.map((s) => `${s.path} ${s.bytes} B`);
await first.close();
let secondVisit = [];
for (let i = 0; i < 5; ++i) {
  sent = [];
  const page = await context.newPage();
  warm.push(await visit(page));
  await page.waitForTimeout(300);
  if (i === 0) secondVisit = sent.map((s) => `${s.path.replace(/\?.*/, "")} ${s.bytes} B`);
  await page.close();
}
await context.close();
await browser.close();
await served.close();

const coldMs = median(cold), warmMs = median(warm);
console.log(`first frame after navigation, cold: ${cold.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
            `median ${coldMs.toFixed(0)} ms: ${mark(coldMs <= 1000)} of 1.0 s`);
console.log(`first frame after navigation, warm cache: ${warm.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
            `median ${warmMs.toFixed(0)} ms: ${mark(warmMs <= 300)} of 0.3 s`);
console.log(`first visit sent ${(firstBytes / MB).toFixed(3)} MB (${firstBytes} B): ` +
            `${mark(firstBytes <= 0.8 * MB)} of 0.8 MB`);
for (const line of firstFiles) console.log(`    ${line}`);
const onlyPage = secondVisit.every((line) => /^\/(index\.html)? |^\/sw\.js /.test(line));
console.log(`second visit sent: ${secondVisit.join(", ")}: ` +
            `${onlyPage ? "only the page and the worker's check" : "MORE THAN THE PAGE AND THE WORKER"}`);

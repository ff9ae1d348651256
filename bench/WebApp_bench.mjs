// The web game as an installed app, from a built site (the debug build's by default):
//   node bench/WebApp_bench.mjs [BUILD/web]
// 1. navigation to the first frame drawn, median of 5, cold (a fresh browser profile each
//     time) in English and in Japanese (?lang=ja, whose pack the start waits for), and warm (the
//     offline worker's cache filled by an earlier visit); goals 1.0 s and 0.3 s.
// 2. the bytes the server sends on a first visit, the worker's caching included, in English and
//     in Japanese (goal 0.8 MB each; the Japanese pack is sent only to the Japanese visit), and
//     what a second visit asks for (goal: only the page and the worker's check).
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

async function visit(page, query = "") {
  await page.goto(served.url + query);
  await page.waitForFunction(() => window.hearthsideFirstFrameMs !== undefined ||
    document.body.dataset.state === "failed", null, { timeout: 20000 });
  const ms = await page.evaluate(() => window.hearthsideFirstFrameMs);
  if (ms === undefined) throw new Error("the page failed");
  return ms;
}

const cold = [], coldJapanese = [], warm = [];
for (let i = 0; i < 5; ++i) {
  for (const [times, query] of [[cold, ""], [coldJapanese, "?lang=ja"]]) {
    const context = await browser.newContext(phone);
    times.push(await visit(await context.newPage(), query));
    await context.close();
  }
}

// A first visit, the worker's install included, in each language.
const isPack = (path) => /^\/lang\/.*\.pack$/.test(path);
async function firstVisit(query, language) {
  const context = await browser.newContext(phone);
  sent = [];
  const page = await context.newPage();
  await visit(page, query);
  await page.waitForFunction((code) => document.documentElement.lang === code, language);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  const bytes = sent.reduce((sum, s) => sum + s.bytes, 0);
  const files = sent.map((s) => `${s.path} ${s.bytes} B`);
  const packs = sent.filter((s) => isPack(s.path)).length;
  await page.close();
  return { context, bytes, files, packs };
}
const japanese = await firstVisit("?lang=ja", "ja");
await japanese.context.close();
const english = await firstVisit("", "en");
const context = english.context;

// Then second visits in the English profile.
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

const coldMs = median(cold), coldJapaneseMs = median(coldJapanese), warmMs = median(warm);
console.log(`first frame after navigation, cold: ${cold.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
            `median ${coldMs.toFixed(0)} ms: ${mark(coldMs <= 1000)} of 1.0 s`);
console.log(`first frame after navigation, cold, ?lang=ja: ${coldJapanese.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
            `median ${coldJapaneseMs.toFixed(0)} ms: ${mark(coldJapaneseMs <= 1000)} of 1.0 s`);
console.log(`first frame after navigation, warm cache: ${warm.map((ms) => ms.toFixed(0)).join(", ")} ms; ` +
            `median ${warmMs.toFixed(0)} ms: ${mark(warmMs <= 300)} of 0.3 s`);
for (const [name, visited, packsWanted] of [["English", english, 0], ["Japanese (?lang=ja)", japanese, 1]]) {
  console.log(`first visit in ${name} sent ${(visited.bytes / MB).toFixed(3)} MB (${visited.bytes} B): ` +
              `${mark(visited.bytes <= 0.8 * MB)} of 0.8 MB; the language pack sent ${visited.packs} times` +
              `${visited.packs === packsWanted ? "" : `, NOT ${packsWanted}`}`);
  for (const line of visited.files) console.log(`    ${line}`);
}
const onlyPage = secondVisit.every((line) => /^\/(index\.html)? |^\/sw\.js /.test(line));
console.log(`second visit sent: ${secondVisit.join(", ")}: ` +
            `${onlyPage ? "only the page and the worker's check" : "MORE THAN THE PAGE AND THE WORKER"}`);

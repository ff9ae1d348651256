// Two builds of the web game side by side: the size of their wasm as served and the script
// time of a frame of the showroom (the lodge's look at its busiest), so that a compiler flag
// (-Os against -O3) is kept only when it makes the game smaller without a slower frame.
//   node bench/WebBuildFlags_bench.mjs SITE_A SITE_B   (each a built site folder)
import { statSync } from "node:fs";
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { serveFolder } from "../web/StaticServer.mjs";

const sites = process.argv.slice(2);
if (sites.length !== 2) {
  console.error("usage: node bench/WebBuildFlags_bench.mjs SITE_A SITE_B");
  process.exit(2);
}
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const FRAMES = 240, RUNS = 9;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function frameScriptMs(browser, url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(url + "?scene=Showroom");
  await page.waitForFunction(() => window.hearthsideFirstFrameMs !== undefined, null, { timeout: 20000 });
  const frames = (n) => page.evaluate((count) => new Promise((done) => {
    const step = () => (count-- <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
  await frames(30);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const script = async () => (await cdp.send("Performance.getMetrics")).metrics
    .find((m) => m.name === "ScriptDuration").value;
  const before = await script();
  await frames(FRAMES);
  const ms = ((await script()) - before) * 1000 / FRAMES;
  await context.close();
  return ms;
}

// The two builds take turns, so that a busy machine weighs on both alike.
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true });
const served = await Promise.all(sites.map((site) => serveFolder(site)));
const runs = sites.map(() => []);
for (let i = 0; i < RUNS; ++i)
  for (let s = 0; s < sites.length; ++s) runs[s].push(await frameScriptMs(browser, served[s].url));
await Promise.all(served.map((server) => server.close()));
await browser.close();
const results = sites.map((site, s) => ({
  site, wasm: statSync(`${site}/hearthside.wasm`).size, br: statSync(`${site}/hearthside.wasm.br`).size,
  frame: median(runs[s]), runs: runs[s],
}));
for (const r of results)
  console.log(`${r.site}: wasm ${r.wasm} B (${r.br} B Brotli), script per frame ` +
              `${r.runs.map((v) => v.toFixed(2)).join(", ")} ms, median ${r.frame.toFixed(2)} ms`);
const [a, b] = results;
console.log(`B against A: wasm ${((b.br / a.br - 1) * 100).toFixed(1)}% as served, ` +
            `frame ${((b.frame / a.frame - 1) * 100).toFixed(1)}%`);

// The web game as an installed app of a phone: its manifest and icons, the offline worker, its
// cache per build and its patience with a network that never answers, the server's compressed
// and cached answers, the safe area, the back gesture, and game time standing still while the
// page is hidden.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, appendFileSync } from "node:fs";
import { request as httpRequest } from "node:http";
import { createServer as createNetServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { serveFolder } from "../StaticServer.mjs";
import {
  ask, closeHowTo, nextFrames, openPhone, reloadGame, siteUrl, startGame, tapObject, testSite, useBrowser,
  waitForAnswer, waitForState,
} from "./support.mjs";

useBrowser();

const here = dirname(fileURLToPath(import.meta.url));

async function offlineReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
}

function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

test("the manifest is linked with its fields and icons, and the worker controls the page after one reload", async () => {
  const game = await startGame(await openPhone(), "?scene=ItemsFixture");
  const { page } = game;
  const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href);
  assert.ok(href, "no manifest link");
  const manifest = await page.evaluate(async (url) => (await fetch(url)).json(), href);
  assert.equal(manifest.name, "Hearthside");
  assert.equal(manifest.short_name, "Hearthside");
  assert.ok(["standalone", "fullscreen"].includes(manifest.display), manifest.display);
  assert.equal(manifest.orientation, "portrait");
  const palette = JSON.parse(readFileSync(join(here, "../../assets/pictures.json"), "utf8")).palette;
  const paletteColours = Object.values(palette).map((c) => c.slice(0, 7).toLowerCase());
  for (const colour of [manifest.theme_color, manifest.background_color])
    assert.ok(paletteColours.includes(colour.toLowerCase()), `${colour} is not a palette colour`);
  assert.equal(new URL(manifest.start_url, href).href, new URL("./", href).href);
  for (const size of [192, 512]) {
    for (const purpose of ["any", "maskable"]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === purpose);
      assert.ok(icon, `no ${purpose} icon of ${size} px`);
      const drawn = await page.evaluate(async (url) => {
        const image = new Image();
        image.src = url;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
      }, new URL(icon.src, href).href);
      assert.deepEqual(drawn, [size, size], `${icon.src} is ${drawn}`);
    }
  }

  await offlineReady(page);
  await reloadGame(game);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
    "the worker does not control the page after a reload");
  await game.context.close();
});

test("with the network gone, a reload starts the game and the progress made before is there", async () => {
  const game = await startGame(await openPhone(), "?scene=ItemsFixture");
  const { page } = game;
  await offlineReady(page);
  await closeHowTo(page);
  await tapObject(page, "/Room/Key");
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key -"), "the key taken");
  await game.context.setOffline(true);
  await reloadGame(game);
  assert.match(await ask(page, "print slots"), /^= slots Key -/);
  assert.ok(await page.evaluate(() => !navigator.onLine));
  await game.context.close();
});

// Takes every connection on the port and never answers one, as a network that has lost its way
// out does.
function silentServer(port) {
  const sockets = new Set();
  const server = createNetServer((socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve({
      answered: () => sockets.size,
      close: () => new Promise((done) => {
        for (const socket of sockets) socket.destroy();
        server.close(done);
      }),
    }));
  });
}

test("on a network that takes connections and never answers, the game starts from its offline copy", async () => {
  const first = await serveFolder(testSite);
  const port = first.port;
  const game = await openPhone();
  const { page } = game;
  let silent;
  try {
    await page.goto(first.url + "?scene=ItemsFixture");
    await waitForState(page, "playing");
    await offlineReady(page);
    await closeHowTo(page);
    await tapObject(page, "/Room/Key");
    await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Key -"), "the key taken");
    await first.close();

    silent = await silentServer(port);
    await page.goto(first.url + "?scene=ItemsFixture", { waitUntil: "commit", timeout: 20000 });
    await waitForState(page, "playing");
    assert.ok(silent.answered() > 0, "the page was not asked of the network at all");
    assert.match(await ask(page, "print slots"), /^= slots Key -/);
  } finally {
    await game.context.close();
    await silent?.close();
  }
});

test("a new build is played at the next visit, and the old build's cache is gone", async () => {
  const folder = mkdtempSync(join(tmpdir(), "hearthside-site-"));
  const icons = mkdtempSync(join(tmpdir(), "hearthside-icons-"));
  const server = await (async () => {
    cpSync(testSite, folder, { recursive: true });
    cpSync(join(testSite, "icons"), icons, { recursive: true });
    return serveFolder(folder);
  })();
  try {
    const game = await openPhone();
    const { page } = game;
    await page.goto(server.url + "?scene=ItemsFixture");
    await waitForState(page, "playing");
    await offlineReady(page);
    const first = await page.evaluate(() => window.hearthsideBuild);
    assert.deepEqual(await cacheNames(page), [`hearthside-${first}`]);

    // The second build: one file changed, the site finished again as the build does.
    appendFileSync(join(folder, "hearthside.js"), "\n// a second build\n");
    execFileSync(process.execPath, [join(here, "../BuildSite.mjs"), folder, join(here, "../index.html"),
      join(here, "../ServiceWorker.js"), join(here, "../../assets/pictures.json"), icons, "--quick"]);

    await page.reload();
    await waitForState(page, "playing");
    const second = await page.evaluate(() => window.hearthsideBuild);
    assert.notEqual(second, first);
    assert.ok(game.requests.some((url) => url.includes(`hearthside.js?v=${second}`)),
      "the page did not load the new build's game");
    const deadline = Date.now() + 10000;
    let names = await cacheNames(page);
    while (names.join() !== `hearthside-${second}` && Date.now() < deadline) {
      await page.waitForTimeout(50);
      names = await cacheNames(page);
    }
    assert.deepEqual(names, [`hearthside-${second}`]);
    await game.context.close();
  } finally {
    await server.close();
    rmSync(folder, { recursive: true, force: true });
    rmSync(icons, { recursive: true, force: true });
  }
});

function get(url, encoding) {
  return new Promise((resolve, reject) => {
    const request = httpRequest(url, { headers: encoding ? { "Accept-Encoding": encoding } : {} }, (response) => {
      let size = 0;
      response.on("data", (chunk) => (size += chunk.length));
      response.on("end", () => resolve({ headers: response.headers, size }));
    });
    request.on("error", reject);
    request.end();
  });
}

test("the server sends the build's compressed copies, caches the build's files long and the page, the worker and other builds' names not at all", async () => {
  const build = /hearthsideBuild = "([0-9a-f]+)"/.exec(readFileSync(join(testSite, "index.html"), "utf8"))[1];
  // A language's pack is named by its own bytes, asked for with no build's name.
  const pack = readdirSync(join(testSite, "lang")).find((name) => name.endsWith(".pack"));
  for (const file of ["hearthside.wasm", "hearthside.js", "hearthside.data", `lang/${pack}`]) {
    const raw = statSync(join(testSite, file)).size;
    const url = file.startsWith("lang/") ? siteUrl() + file : `${siteUrl()}${file}?v=${build}`;
    const cases = [
      { accept: "gzip, deflate, br", encoding: "br", size: statSync(join(testSite, file + ".br")).size },
      { accept: "gzip", encoding: "gzip", size: statSync(join(testSite, file + ".gz")).size },
      { accept: "", encoding: undefined, size: raw },
    ];
    for (const c of cases) {
      const { headers, size } = await get(url, c.accept);
      assert.equal(headers["content-encoding"], c.encoding, `${file} for "${c.accept}"`);
      assert.equal(size, c.size, `${file} for "${c.accept}"`);
      assert.match(headers["cache-control"], /max-age=31536000/, file);
      assert.match(headers.vary, /Accept-Encoding/);
    }
    assert.ok(statSync(join(testSite, file + ".br")).size < raw * 0.8, `${file} barely shrinks`);
  }
  const wasm = await get(`${siteUrl()}hearthside.wasm?v=${build}`, "br");
  assert.equal(wasm.headers["content-type"], "application/wasm");
  for (const path of ["", "index.html", "sw.js", "hearthside.wasm", "hearthside.wasm?v=0123456789abcdef"]) {
    const { headers } = await get(siteUrl() + path, "br");
    assert.equal(headers["cache-control"], "no-cache", path || "the page");
  }
});

// Rectangles as the test hook gives them: x, y, w, h in dp from the top left.
async function rect(page, selector) {
  const answer = await ask(page, `rect ${selector}`);
  const numbers = answer.split(" ").map(Number);
  assert.equal(numbers.length, 4, `rect ${selector}: ${answer}`);
  return { x: numbers[0], y: numbers[1], right: numbers[0] + numbers[2], bottom: numbers[1] + numbers[3] };
}

test("with a notch and a home bar, the banners, the arrows and the item box stay inside the safe area", async () => {
  const game = await startGame(await openPhone(), "?scene=FlowMain&ads=fill");
  const { page } = game;
  await waitForAnswer(page, "rect /TopBanner/Banner", (a) => !a.startsWith("error"), "the top banner");
  const targets = ["/TopBanner/Banner", "/UI/ItemBoxLayer", "/UI/CameraMoveLayer/TurnLeft",
    "/UI/CameraMoveLayer/TurnRight", "/UI/MenuLayer/MenuButton"];
  // A phone held upright with a notch and a home bar.
  const insets = { top: 47, right: 0, bottom: 34, left: 0 };
  const inside = (r) => r.y >= insets.top - 0.5 && r.x >= insets.left - 0.5 &&
    r.right <= 390 - insets.right + 0.5 && r.bottom <= 844 - insets.bottom + 0.5;
  const before = await Promise.all(targets.map((t) => rect(page, t)));
  assert.ok(before.some((r) => !inside(r)), "the layout keeps clear of these insets by itself: no test");

  await page.evaluate((i) => {
    const probe = document.getElementById("safe-area").style;
    for (const side of ["top", "right", "bottom", "left"]) probe.setProperty(`--safe-${side}`, `${i[side]}px`);
  }, insets);
  await nextFrames(page, 3);
  for (const target of targets) {
    const r = await rect(page, target);
    assert.ok(inside(r), `${target} at ${JSON.stringify(r)} is outside the safe area`);
  }
  const banner = await rect(page, "/TopBanner/Banner");
  const menu = await rect(page, "/UI/MenuLayer/MenuButton");
  assert.ok(menu.y >= banner.bottom - 0.5, `the menu button (${menu.y}) is under the banner (${banner.bottom})`);
  await game.context.close();
});

test("in a close-up the back gesture closes it and the page stays; with none open it leaves", async () => {
  const game = await openPhone();
  const { page } = game;
  await page.goto("about:blank");
  await startGame(game, "?scene=CameraFixture");
  await tapObject(page, "/UI/Right");
  await tapObject(page, "/Room/Cabinet");
  await waitForAnswer(page, "print camera", (a) => a.startsWith("= camera depth 1"), "the close-up open");
  const game_url = page.url();

  await page.goBack();
  await waitForAnswer(page, "print camera", (a) => a.startsWith("= camera depth 0"), "the close-up closed");
  assert.equal(page.url(), game_url);
  assert.equal(await page.evaluate(() => document.body.dataset.state), "playing");

  // Opened and closed by the game's own back button, the close-up leaves no entry behind.
  await tapObject(page, "/Room/Cabinet");
  await waitForAnswer(page, "print camera", (a) => a.startsWith("= camera depth 1"), "open again");
  await tapObject(page, "/UI/Back");
  await waitForAnswer(page, "print camera", (a) => a.startsWith("= camera depth 0"), "closed by its button");
  await nextFrames(page, 3);

  await page.goBack();
  assert.equal(page.url(), "about:blank");
  await game.context.close();
});

// In the lodge: the clog box's close-up at the entrance, its arrows entered and the ball taken.
const clogButtons = [0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4];

test("in the lodge the back gesture closes the menu, then the zoom view, then the close-up, and only then leaves", async () => {
  const game = await openPhone();
  const { page } = game;
  await page.goto("about:blank");
  await startGame(game, "?scene=Main");
  const gameUrl = page.url();
  const shown = (path) => waitForAnswer(page, `print ${path}`, (a) => a.includes(" active 1"), `${path} shown`);
  const hidden = (path) => waitForAnswer(page, `print ${path}`, (a) => a.includes(" active 0"), `${path} closed`);

  // A first start's how-to is a dialog like any other.
  await shown("/Menu/HowTo");
  await page.goBack();
  await hidden("/Menu/HowTo");

  await tapObject(page, "/UI/Left");
  await tapObject(page, "/LivingHearth/Entrance/ClogZoom");
  await tapObject(page, "/LivingHearth/Entrance/ClogBox/Front");
  for (const button of clogButtons)
    await tapObject(page, `/LivingHearth/Entrance/ClogBox/Front/CloseUp/Buttons/Button${button}`);
  await waitForAnswer(page, "print /LivingHearth/Entrance/ClogBox/Ball", (a) => a.includes("collider 1"), "the ball revealed");
  await tapObject(page, "/LivingHearth/Entrance/ClogBox/Ball");
  await waitForAnswer(page, "print slots", (a) => a.startsWith("= slots Ball"), "the ball taken");
  await tapObject(page, "/UI/ItemBox/Slot0");
  await tapObject(page, "/UI/ItemBox/Slot0");
  await shown("/Zoom/Panel");
  await tapObject(page, "/Menu/MenuButton");
  await shown("/Menu/MenuBG");
  assert.match(await ask(page, "print camera"), /^= camera depth 1 /);

  await page.goBack();
  await hidden("/Menu/MenuBG");
  assert.match(await ask(page, "print /Zoom/Panel"), / active 1 /);
  await page.goBack();
  await hidden("/Zoom/Panel");
  assert.match(await ask(page, "print camera"), /^= camera depth 1 /);
  await page.goBack();
  await waitForAnswer(page, "print camera", (a) => a.startsWith("= camera depth 0"), "the close-up closed");
  assert.equal(page.url(), gameUrl);
  await nextFrames(page, 3);

  await page.goBack();
  assert.equal(page.url(), "about:blank");
  await game.context.close();
});

// The states of the game's sound (emscripten's OpenAL contexts), "running" or "suspended".
function soundStates(page) {
  return page.evaluate(() => Object.values(AL.contexts).map((context) => context.audioCtx.state));
}

async function waitForSound(page, state) {
  const deadline = Date.now() + 5000;
  let states = await soundStates(page);
  while (!(states.length > 0 && states.every((s) => s === state)) && Date.now() < deadline) {
    await page.waitForTimeout(20);
    states = await soundStates(page);
  }
  assert.ok(states.length > 0 && states.every((s) => s === state), `sound is ${states}, not ${state}`);
}

test("while the page is hidden, game time and the music stand still, and they go on when shown", async () => {
  const game = await startGame(await openPhone(), "?scene=ClipScene");
  const { page } = game;
  // A tap is the gesture that lets sound start.
  await page.touchscreen.tap(20, 20);
  await waitForAnswer(page, "audio", (a) => a === "speakers", "the sound started");
  await waitForSound(page, "running");
  const clipTime = async () => Number(/anim Drift ([\d.]+)/.exec(await ask(page, "print /Drifter"))[1]);
  await waitForAnswer(page, "print /Drifter", (a) => /anim Drift (0\.[2-9]|[1-9])/.test(a), "the clip playing");
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await waitForSound(page, "suspended");
  const hiddenAt = await clipTime();
  await page.waitForTimeout(600);
  await nextFrames(page, 5);
  assert.equal(await clipTime(), hiddenAt, "the clip advanced while the page was hidden");
  await setHidden(false);
  await waitForSound(page, "running");
  await nextFrames(page, 10);
  const shownAt = await clipTime();
  assert.ok(shownAt > hiddenAt, "the clip does not go on when shown");
  assert.ok(shownAt - hiddenAt < 0.5, `coming back leapt ${shownAt - hiddenAt} s`);
  await game.context.close();
});

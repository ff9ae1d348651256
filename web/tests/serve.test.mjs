// The local server's command line: its help, its address and port, and a taken port said in one
// line. It serves a folder that only looks like a build, so no web build is needed.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { networkInterfaces, tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const serve = join(dirname(fileURLToPath(import.meta.url)), "../serve.mjs");

function fakeBuild() {
  const folder = mkdtempSync(join(tmpdir(), "hearthside-serve-"));
  writeFileSync(join(folder, "hearthside.js"), "// the game\n");
  writeFileSync(join(folder, "index.html"), "<!doctype html><title>Hearthside</title>\n");
  return folder;
}

function run(args) {
  return spawnSync(process.execPath, [serve, ...args], { encoding: "utf8", timeout: 10000 });
}

// Starts the server and resolves once it has said `count` lines, with them and the process.
function start(args, count = 1) {
  const child = spawn(process.execPath, [serve, ...args], { stdio: ["ignore", "pipe", "pipe"] });
  return new Promise((resolve, reject) => {
    let out = "", err = "";
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const lines = out.split("\n");
      if (lines.length > count) resolve({ child, line: lines[0], lines: lines.slice(0, count) });
    });
    child.stderr.on("data", (chunk) => (err += chunk));
    child.on("exit", (code) => reject(new Error(`serve.mjs exited ${code}: ${err}`)));
  });
}

function listen(port, host) {
  const server = createServer();
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

test("--help says every option, the secure origin the offline copy needs, and serves nothing", () => {
  const result = run(["--help"]);
  assert.equal(result.status, 0, result.stderr);
  for (const words of ["--host ADDRESS", "--port N", "0.0.0.0", "secure origin", "localhost"])
    assert.ok(result.stdout.includes(words), `--help does not say ${words}:\n${result.stdout}`);
  assert.equal(result.stderr, "");
});

test("a taken port, an address not this machine's and a bad option are each one line, with no trace", async () => {
  const folder = fakeBuild();
  const taken = await listen(0, "127.0.0.1");
  try {
    const port = taken.address().port;
    const cases = [
      { args: [folder, "--port", String(port)], status: 1, says: `port ${port} on 127.0.0.1 is taken` },
      { args: [folder, "--host", "192.0.2.254", "--port", "0"], status: 1, says: "192.0.2.254 is not an address of this machine" },
      { args: [folder, "--port", "80000"], status: 2, says: "--port takes a number from 0 to 65535, got 80000" },
      { args: [folder, "--port"], status: 2, says: "--port needs a value" },
      { args: [folder, "--portt", "8"], status: 2, says: "unknown option --portt" },
    ];
    for (const { args, status, says } of cases) {
      const result = run(args);
      assert.equal(result.status, status, `${args.join(" ")}: ${result.stderr}`);
      const lines = result.stderr.trimEnd().split("\n");
      assert.equal(lines.length, 1, `${args.join(" ")} says more than one line:\n${result.stderr}`);
      assert.ok(lines[0].includes(says), `${args.join(" ")}: ${lines[0]}`);
      assert.equal(result.stdout, "");
    }
  } finally {
    taken.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test("--host and --port are where it listens, and it serves the page there", async () => {
  const folder = fakeBuild();
  const free = await listen(0, "127.0.0.1");
  const port = free.address().port;
  await new Promise((done) => free.close(done));
  const { child, line } = await start([folder, "--host", "127.0.0.1", "--port", String(port)]);
  try {
    assert.equal(line, `Hearthside is served at http://127.0.0.1:${port}/ (Ctrl-C stops it)`);
    const page = await fetch(`http://127.0.0.1:${port}/`);
    assert.equal(page.status, 200);
    assert.match(await page.text(), /<title>Hearthside<\/title>/);
  } finally {
    child.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});

test("on every network it names this machine's addresses for a phone", async () => {
  const folder = fakeBuild();
  const addresses = Object.values(networkInterfaces()).flat()
    .filter((a) => a.family === "IPv4" && !a.internal).map((a) => a.address);
  const { child, line, lines } = await start([folder, "--host", "0.0.0.0", "--port", "0"],
    addresses.length > 0 ? 2 : 1);
  try {
    const port = Number(/:(\d+)\//.exec(line)[1]);
    assert.ok(port > 0, line);
    if (addresses.length > 0)
      assert.equal(lines[1], `on this machine's networks: ${addresses.map((a) => `http://${a}:${port}/`).join(" ")}`);
    // Reached through the loopback too, since it listens on every address.
    assert.equal((await fetch(`http://127.0.0.1:${port}/`)).status, 200);
  } finally {
    child.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});

// Serves the built web game: node web/serve.mjs --help says how.
import { dirname, join } from "node:path";
import { existsSync } from "node:fs";
import { networkInterfaces } from "node:os";
import { fileURLToPath } from "node:url";
import { serveFolder } from "./StaticServer.mjs";

const usage = `usage: node web/serve.mjs [FOLDER] [--host ADDRESS] [--port N]

Serves the built web game in FOLDER (default build/web/site, the web preset's).

  --host ADDRESS  the address to listen on (default 127.0.0.1, this machine only);
                  0.0.0.0 listens on every network of this machine, for a phone on the
                  same network (the addresses to open on it are printed)
  --port N        the port, 0 to 65535 (default 8080; 0 takes any free one)
  --help          this text

The offline copy (the service worker) works only on a secure origin: https, or
http://localhost and http://127.0.0.1. A phone opening http://ADDRESS:PORT/ of this
machine plays, but without it: see the README ("Playing on a phone").`;

function quit(message) {
  console.error(`serve.mjs: ${message}`);
  process.exit(2);
}

const args = process.argv.slice(2);
let port = 8080;
let host = "127.0.0.1";
let folder = join(dirname(fileURLToPath(import.meta.url)), "../build/web/site");
for (let i = 0; i < args.length; ++i) {
  const arg = args[i];
  const value = () => {
    if (i + 1 >= args.length) quit(`${arg} needs a value (see --help)`);
    return args[++i];
  };
  if (arg === "--help" || arg === "-h") {
    console.log(usage);
    process.exit(0);
  } else if (arg === "--port") {
    const text = value();
    port = /^\d{1,5}$/.test(text) ? Number(text) : NaN;
    if (!(port >= 0 && port <= 65535)) quit(`--port takes a number from 0 to 65535, got ${text}`);
  } else if (arg === "--host") {
    host = value();
  } else if (arg.startsWith("-")) {
    quit(`unknown option ${arg} (see --help)`);
  } else {
    folder = arg;
  }
}
if (!existsSync(join(folder, "hearthside.js"))) {
  console.error(`no web build in ${folder}: cmake --preset web && cmake --build --preset web`);
  process.exit(1);
}

// Said in one line, as a person would want it; Node's own trace helps nobody here.
const reasons = {
  EADDRINUSE: (where) => `${where} is taken (another server is running there): try --port with another number`,
  EACCES: (where) => `${where} needs more rights than this user has: try a port above 1023`,
  EADDRNOTAVAIL: () => `${host} is not an address of this machine (see --help)`,
  ENOTFOUND: () => `${host} is not an address of this machine (see --help)`,
};
let site;
try {
  site = await serveFolder(folder, port, { host });
} catch (error) {
  const where = `port ${port} on ${host}`;
  const reason = reasons[error.code]?.(where) ?? `cannot listen on ${where}: ${error.message}`;
  console.error(`serve.mjs: ${reason}`);
  process.exit(1);
}

// Listening on every network: the addresses a phone on one of them can open.
const everywhere = host === "0.0.0.0" || host === "::";
const lan = everywhere
  ? Object.values(networkInterfaces()).flat()
    .filter((a) => a.family === "IPv4" && !a.internal)
    .map((a) => `http://${a.address}:${site.port}/`)
  : [];
console.log(`Hearthside is served at ${site.url} (Ctrl-C stops it)`);
if (lan.length > 0) console.log(`on this machine's networks: ${lan.join(" ")}`);

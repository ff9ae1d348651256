// Serves one folder of the built game over HTTP (on 127.0.0.1 unless told another address), as a
// real host would: with the types a browser needs (application/wasm lets it compile the game
// while it downloads), the build's Brotli or gzip copy where the browser accepts it, long caching
// for the game's files (the page asks for each by its build, or by the hash in a language pack's
// name) and none for the page and the offline worker.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Always asked for again: the page names the build, the worker replaces the cache.
const uncached = new Set(["/index.html", "/sw.js"]);

// The encodings the browser accepts, best first, among those the build writes.
function encodings(request) {
  const accepted = String(request.headers["accept-encoding"] ?? "")
    .split(",").map((part) => part.trim().split(";")[0].toLowerCase());
  const out = [];
  if (accepted.includes("br")) out.push({ name: "br", suffix: ".br" });
  if (accepted.includes("gzip")) out.push({ name: "gzip", suffix: ".gz" });
  return out;
}

// The build the site's page names (web/BuildSite.mjs writes it in).
async function currentBuild(root) {
  try {
    return /hearthsideBuild = "([0-9a-f]+)"/.exec(await readFile(join(root, "index.html"), "utf8"))?.[1];
  } catch {
    return undefined;
  }
}

async function readBest(file, request) {
  for (const encoding of encodings(request)) {
    try {
      return { body: await readFile(file + encoding.suffix), encoding: encoding.name };
    } catch {
      // No such copy: the next one, else the file itself.
    }
  }
  return { body: await readFile(file), encoding: null };
}

// Resolves to { url, port, close() }; port 0 takes any free port, host is the address listened
// on. onSent(path, bytes), where given, hears of each answer's body as sent (for measuring what
// a visit transfers). A port that cannot be had rejects with Node's error (its code EADDRINUSE,
// EACCES...).
export function serveFolder(folder, port = 0, { onSent, host = "127.0.0.1" } = {}) {
  const root = normalize(folder);
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const path = decodeURIComponent(url.pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const { body, encoding } = await readBest(file, request);
      const name = "/" + file.slice(root.length + 1);
      // Kept for a year only under the name of the build it is: a file asked for by another
      // build's name is this build's, which must not be kept under that name.
      // A language's pack is named by a hash of its own bytes, never changed under that name.
      const ofThisBuild = url.searchParams.get("v") === await currentBuild(root) ||
        /^\/lang\/[a-z]+-[0-9a-f]{16}\.pack$/.test(name);
      const headers = {
        "Content-Type": types[extname(file)] ?? "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": uncached.has(name) || !ofThisBuild
          ? "no-cache" : "public, max-age=31536000, immutable",
        "Vary": "Accept-Encoding",
      };
      if (encoding) headers["Content-Encoding"] = encoding;
      if (name === "/sw.js") headers["Service-Worker-Allowed"] = "/";
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
      onSent?.(url.pathname + url.search, request.method === "HEAD" ? 0 : body.length);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    }
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const shown = host === "0.0.0.0" || host === "::" ? "127.0.0.1" : host;
      const name = shown.includes(":") ? `[${shown}]` : shown;
      resolve({
        url: `http://${name}:${server.address().port}/`,
        port: server.address().port,
        close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
      });
    });
  });
}

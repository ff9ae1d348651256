// The game's files for play with no network, in a cache named by their build. The page tells
// the worker which build it runs at every visit: a new build is cached at once and the caches
// of older ones are deleted, even before the browser gets round to replacing this worker.
"use strict";
const BUILD = "@BUILD@";
const FILES = @FILES@;
// The languages' packs: fetched only by a page that speaks the language, which keeps each in a
// cache of their own (named by their bytes, they outlive a build); the worker takes them from
// there and lets go of those no build names any more.
const PACKS = @PACKS@;
const PACK_CACHE = "hearthside-languages";

async function keepPacks(packs) {
  if (!(await caches.has(PACK_CACHE))) return;
  const named = new Set(packs.map((pack) => new URL(pack, self.registration.scope).href));
  const cache = await caches.open(PACK_CACHE);
  for (const request of await cache.keys())
    if (!named.has(request.url)) await cache.delete(request);
}

async function keep(build, files, packs) {
  await keepPacks(packs);
  const name = `hearthside-${build}`;
  if (!(await caches.has(name))) {
    const cache = await caches.open(name);
    try {
      await cache.addAll(files);
    } catch (error) {
      await caches.delete(name);  // half a build is no offline copy
      throw error;
    }
  }
  for (const other of await caches.keys())
    if (/^hearthside-[0-9a-f]{16}$/.test(other) && other !== name) await caches.delete(other);
}

self.addEventListener("install", (event) => {
  event.waitUntil(keep(BUILD, FILES, PACKS).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

// Only a build's name and this site's own files are taken from the page.
self.addEventListener("message", (event) => {
  const { build, files, packs } = event.data ?? {};
  if (typeof build !== "string" || !/^[0-9a-f]{16}$/.test(build) || !Array.isArray(files) ||
      !Array.isArray(packs)) return;
  const own = [...files, ...packs].every((file) => typeof file === "string" &&
    new URL(file, self.registration.scope).origin === location.origin);
  if (own) event.waitUntil(keep(build, files, packs));
});

// How long the page waits on the network before the cached one is played: a network that
// takes the connection and never answers (a captive portal, a dead access point) must not keep
// the player from a game that is already here.
const PAGE_WAIT_MS = 3000;

// The network's page, or the cached one once the network fails or keeps it waiting. With no
// page cached there is nothing better to give, so the network's is waited for.
async function networkFirst(request) {
  const fromNetwork = fetch(request);
  const cached = await caches.match("./");
  if (!cached) return fromNetwork;
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(() => resolve(cached), PAGE_WAIT_MS); });
  try {
    return await Promise.race([fromNetwork.catch(() => cached), late]);
  } finally {
    clearTimeout(timer);
  }
}

// The page comes from the network while there is one, so a new build starts at once; the
// game's files, named by their build and never changed under that name, come from the cache
// first.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(networkFirst(request));
    return;
  }
  event.respondWith(caches.match(request).then((cached) => cached ?? fetch(request)));
});

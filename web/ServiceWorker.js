// The game's files for play with no network, in a cache named by their build. The page tells
// the worker which build it runs at every visit: a new build is cached at once and the caches
// of older ones are deleted, even before the browser gets round to replacing this worker.
"use strict";
const BUILD = "@BUILD@";
const FILES = @FILES@;

async function keep(build, files) {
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
    if (other.startsWith("hearthside-") && other !== name) await caches.delete(other);
}

self.addEventListener("install", (event) => {
  event.waitUntil(keep(BUILD, FILES).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

// Only a build's name and this site's own files are taken from the page.
self.addEventListener("message", (event) => {
  const { build, files } = event.data ?? {};
  if (typeof build !== "string" || !/^[0-9a-f]{16}$/.test(build) || !Array.isArray(files)) return;
  const own = files.every((file) => typeof file === "string" &&
    new URL(file, self.registration.scope).origin === location.origin);
  if (own) event.waitUntil(keep(build, files));
});

// The page comes from the network while there is one, so a new build starts at once; the
// game's files, named by their build, come from the cache.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).catch(() =>
      caches.match("./").then((page) => page ?? Response.error())));
    return;
  }
  event.respondWith(caches.match(request).then((cached) => cached ?? fetch(request)));
});

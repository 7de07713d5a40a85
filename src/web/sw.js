// The page's service worker: it keeps every file of the page in one cache,
// named after the build's content, so that after one visit the game starts
// and plays with the network off. A new build is a new cache, filled whole
// before it takes over; the caches of older builds are then removed.
// tools/trabajador_web.py fills in the cache's name and the file list.
"use strict";

const CACHE = "moflos-@MOFLOS_HUELLA@";
const ARCHIVOS = @MOFLOS_ARCHIVOS@;

// Asked again of the server (a cheap "not modified" where nothing changed),
// so that no stale copy of the browser's own cache lands in a new build's.
self.addEventListener("install", (evento) => {
  evento.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(ARCHIVOS.map((archivo) => new Request(archivo, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (evento) => {
  evento.waitUntil(caches.keys()
    .then((nombres) => Promise.all(nombres
      .filter((nombre) => nombre.startsWith("moflos-") && nombre !== CACHE)
      .map((nombre) => caches.delete(nombre))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache; anything else (or a file the
// cache lacks) from the network.
self.addEventListener("fetch", (evento) => {
  if (evento.request.method !== "GET") {
    return;
  }
  evento.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(evento.request, { ignoreSearch: evento.request.mode === "navigate" }))
    .then((guardada) => guardada || fetch(evento.request)));
});

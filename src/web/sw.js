// The page's service worker: it keeps every file of the page in one cache,
// named after the build's content, so that after one visit the game starts
// and plays with the network off. A new build is a new cache, made only of
// files that are the build's own (each checked against the SHA-256 its
// list gives: a deploy half landed, or a server that answers with an
// error, is asked again a few times, else the build is not kept) and
// written only once all of them are in hand, so no cache is ever half a
// build. It takes over once whole; an open page that started with an
// older build goes on with that build's files, and older builds' caches
// are removed once no open page needs them, or before, should the browser
// give room for one build only.
// Until a new build is whole the old one keeps serving. The player is told
// nothing: a build that cannot be kept is asked for again on the next visit.
// tools/trabajador_web.py fills in the cache's name and the file list.
"use strict";

const CACHE = "moflos-@MOFLOS_HUELLA@";
const ARCHIVOS = @MOFLOS_ARCHIVOS@;
const PREFIJO = "moflos-";
// Each file is asked for up to INTENTOS times, waiting ESPERA_MS longer
// each time: long enough for a deploy in progress to land.
const INTENTOS = 4;
const ESPERA_MS = 1000;

const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));

async function sha256(bytes) {
  const resumen = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(resumen, (b) => b.toString(16).padStart(2, "0")).join("");
}

// One file of the build, as the list has it: its response and bytes.
// Asked again of the server (a cheap "not modified" where nothing
// changed), so that no stale copy of the browser's own cache lands in a
// new build's.
async function traer({ url, sha256: esperada }) {
  for (let intento = 1; ; intento++) {
    try {
      const respuesta = await fetch(new Request(url, { cache: "no-cache" }));
      if (!respuesta.ok) {
        throw new Error(`${url}: the server answered ${respuesta.status}`);
      }
      const bytes = await respuesta.arrayBuffer();
      if (await sha256(bytes) !== esperada) {
        throw new Error(`${url}: the server's copy is not this build's`);
      }
      return { url, bytes, cabeceras: respuesta.headers };
    } catch (error) {
      if (intento === INTENTOS) {
        throw error;
      }
      await dormir(ESPERA_MS * intento);
    }
  }
}

const otrasConstrucciones = async () => (await caches.keys())
  .filter((nombre) => nombre.startsWith(PREFIJO) && nombre !== CACHE);

async function instalar() {
  const traidos = await Promise.all(ARCHIVOS.map(traer));
  await caches.delete(CACHE);  // what an install cut short left
  const cache = await caches.open(CACHE);
  let hechos = 0;
  const seguir = async () => {
    for (; hechos < traidos.length; hechos++) {
      const { url, bytes, cabeceras } = traidos[hechos];
      await cache.put(url, new Response(bytes, { headers: cabeceras }));
    }
  };
  try {
    await seguir();
  } catch (error) {
    if (error.name !== "QuotaExceededError") {
      throw error;
    }
    // Room for one build: the new one goes on in place of the old, whose
    // page, should one still run, has what it needs loaded. A deleted cache
    // gives its room back once nothing holds it open any more.
    await Promise.all((await otrasConstrucciones()).map((nombre) => caches.delete(nombre)));
    for (let intento = 1; ; intento++) {
      try {
        await seguir();
        return;
      } catch (otro) {
        if (otro.name !== "QuotaExceededError" || intento === INTENTOS) {
          throw otro;
        }
        await dormir(ESPERA_MS * intento);
      }
    }
  }
}

// The pages that started with an older build, by client id, with that
// build's cache: such a page keeps fetching its files (its tunes come
// after its start) from its own build even once a newer one has taken
// over, and that cache stays until no such page is open. Every other page
// is this build's.
const paginasViejas = new Map();

async function podar() {
  const abiertas = new Set((await self.clients.matchAll({ type: "window", includeUncontrolled: true }))
    .map((cliente) => cliente.id));
  for (const id of paginasViejas.keys()) {
    if (!abiertas.has(id)) paginasViejas.delete(id);
  }
  const usadas = new Set(paginasViejas.values());
  await Promise.all((await otrasConstrucciones()).filter((nombre) => !usadas.has(nombre))
    .map((nombre) => caches.delete(nombre)));
}

// The pages open now, before this build takes over, started with an older
// one (or with none): they are noted before this worker can answer them.
async function anotarViejas() {
  const otras = await otrasConstrucciones();
  const anterior = otras[otras.length - 1];
  if (anterior) {
    for (const cliente of await self.clients.matchAll({ type: "window", includeUncontrolled: true })) {
      paginasViejas.set(cliente.id, anterior);
    }
  }
}

self.addEventListener("install", (evento) => {
  evento.waitUntil(instalar().then(anotarViejas).then(() => self.skipWaiting(), async (error) => {
    await caches.delete(CACHE);
    console.warn(`moflos: this build is not kept for offline play yet: ${error.message}`);
    throw error;
  }));
});

self.addEventListener("activate", (evento) => {
  evento.waitUntil(podar().then(() => self.clients.claim()));
});

// The page's own files come from its build's cache; anything else (or a
// file the cache lacks) from the network. A page opened afresh is this
// build's; while older builds are kept, each of its requests looks for
// those no open page needs any more, which go. A page opened afresh also
// looks when none is noted (a worker the browser stopped and started again
// has forgotten the older pages, and their builds must not stay for ever),
// but only while no newer build is on its way in: to this worker, the cache
// a newer one is filling is just another build.
self.addEventListener("fetch", (evento) => {
  if (evento.request.method !== "GET") {
    return;
  }
  const pedido = evento.request;
  const navegacion = pedido.mode === "navigate";
  const nombre = (!navegacion && paginasViejas.get(evento.clientId)) || CACHE;
  evento.respondWith(caches.match(pedido, { cacheName: nombre, ignoreSearch: navegacion })
    .then((guardada) => guardada || fetch(pedido)));
  const nadieLlega = !self.registration.installing && !self.registration.waiting;
  if ((navegacion && nadieLlega) || (paginasViejas.size && !paginasViejas.has(evento.clientId))) {
    evento.waitUntil(podar());
  }
});

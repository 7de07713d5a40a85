// The page's offline copy under a hostile host, in Debian's Chromium,
// headless; each case on an origin of its own, the server's misdeeds
// beginning once the page has started (the service worker is held back
// until then):
// - a deploy landing file by file while the worker installs (its
//   moflos.wasm another build's): no cache keeps the mixed build; once the
//   deploy has landed, the next visit keeps the build whole, and it starts
//   with the server gone;
// - a tune answering 404 and the data 500 once each: the build is kept
//   whole all the same;
// - a new build with a file the server never sends: the running build
//   stays whole and in charge, no half-made cache is left, and the page
//   starts from the old build with the server gone;
// - room for one build only (a quota of 1.5 builds): a new build replaces
//   the old whole;
// - a new build served while a tab plays: the tab's later files (a tune)
//   are still its own build's, the next reload's are wholly the new one's;
// - a new build served between two visits: the return starts wholly from
//   the new build (its tune), the page having started over on its own
//   before its game began.
// Every cache of the page must hold only whole builds, each file as the
// build made it.
//
//   node trabajador.cjs <page dir> <work dir>
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { servir, vigilar, registrarEscenas, esperarEscena, dormir, probar } = require("./navegador.cjs");

const INICIO = 1;
const MS_INSTALAR = 20000;  // the worker's retries of a failing file take 6 s

const [, , paginaDir, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node trabajador.cjs <page dir> <work dir>");
  process.exit(2);
}
const raiz = path.resolve(paginaDir);
const trabajador = fs.readFileSync(path.join(raiz, "sw.js"), "utf8");
const CACHE = /const CACHE = "([^"]+)"/.exec(trabajador)[1];
const NUEVA = `${CACHE}-nueva`;
// The worker's list of the build's files, each with the SHA-256 of the
// file the build made (read here, not taken from the list).
const LISTA = JSON.parse(/const ARCHIVOS = (\[[\s\S]*?\]);/.exec(trabajador)[1]).map((entrada) => {
  const url = typeof entrada === "string" ? entrada : entrada.url;
  const bytes = fs.readFileSync(path.join(raiz, decodeURIComponent(url === "./" ? "index.html" : url)));
  return { url, sha256: crypto.createHash("sha256").update(bytes).digest("hex"), tamano: bytes.length };
});
const TAMANO = LISTA.reduce((suma, { tamano }) => suma + tamano, 0);
// The worker's install has settled once none is installing this long
// after the server sent its script.
const MS_ASENTADO = 1500;

function compuerta() {
  let abrir;
  const cerrada = new Promise((listo) => { abrir = listo; });
  return { cerrada, abrir };
}

// The page's caches: for each, how many of the build's files it holds
// with the build's own bytes, and how many entries it has in all.
function leerCaches(pagina, lista) {
  return pagina.evaluate(async (lista) => {
    const hex = async (bytes) => Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)),
      (b) => b.toString(16).padStart(2, "0")).join("");
    const estado = {};
    for (const nombre of await caches.keys()) {
      const cache = await caches.open(nombre);
      let propios = 0;
      for (const { url, sha256 } of lista) {
        const r = await cache.match(url);
        if (r && await hex(await r.arrayBuffer()) === sha256) propios++;
      }
      estado[nombre] = { propios, entradas: (await cache.keys()).length };
    }
    const registro = await navigator.serviceWorker.getRegistration();
    const activo = registro && registro.active ? registro.active.scriptURL : null;
    return {
      caches: estado, activo, instalando: !!(registro && (registro.installing || registro.waiting)),
      controlada: !!navigator.serviceWorker.controller,
    };
  }, lista);
}

const entera = (c) => c && c.propios === LISTA.length && c.entradas === LISTA.length;

// The moment the server last sent the worker's script.
let trabajadorServido = 0;

// Waits until `listo(estado)`, or until the install of a script sent
// after `desde` has settled.
async function esperarCaches(pagina, listo = () => false, desde = 0) {
  const hasta = Date.now() + MS_INSTALAR;
  // The caches the page opened to read them are let go at once: an open
  // cache keeps its room after it is deleted.
  const sesion = await pagina.createCDPSession();
  let estado;
  for (;;) {
    await dormir(200);
    estado = await leerCaches(pagina, LISTA);
    await sesion.send("HeapProfiler.collectGarbage");
    const asentado = trabajadorServido > desde && !estado.instalando && Date.now() - trabajadorServido > MS_ASENTADO;
    if (listo(estado) || asentado || Date.now() > hasta) return estado;
  }
}

const describir = (estado) => Object.entries(estado.caches)
  .map(([n, c]) => `${n} (${c.propios} of ${LISTA.length} files the build's, ${c.entradas} entries)`).join(", ") || "none";

// Every cache holds a whole build.
function soloEnteras(estado, caso, errores) {
  for (const [nombre, c] of Object.entries(estado.caches)) {
    if (!entera(c)) errores.push(`${caso}: the cache ${nombre} is not a whole build: ${describir(estado)}`);
  }
}

// A case: the page served with `ajuste(ruta, armado)` (armado once the
// page has started), Chromium's page opened on it and started, then
// `preparar(pagina)`, the worker let through, and
// `prueba({ pagina, servido, desarmar })`.
async function caso(navegador, nombre, ajuste, prueba, preparar = async () => {}) {
  const compuertaTrabajador = compuerta();
  let armado = false;
  trabajadorServido = 0;
  const servido = await servir(raiz, (ruta) => {
    if (ruta !== "/sw.js") return ajuste(ruta, armado);
    const antes = compuertaTrabajador.cerrada.then(() => { trabajadorServido = Date.now(); });
    return { ...ajuste(ruta, armado), antes };
  });
  const pagina = await navegador.newPage();
  const fallos = [];
  vigilar(pagina, fallos);
  await registrarEscenas(pagina);
  const antes = Date.now();
  try {
    await pagina.goto(servido.url, { waitUntil: "load" });
    await esperarEscena(pagina, INICIO, 10000, fallos);
    await preparar(pagina);
    armado = true;
    compuertaTrabajador.abrir();
    await prueba({ pagina, servido, desarmar: () => { armado = false; } });
  } finally {
    await pagina.close();
    servido.servidor.close();
    console.log(`(${nombre}: ${((Date.now() - antes) / 1000).toFixed(1)} s)`);
  }
}

// With the server gone, the page starts from its cache.
async function sinRed(pagina, servido, caso_, errores) {
  servido.servidor.closeAllConnections();
  servido.servidor.close();
  const fallos = [];
  await pagina.reload({ waitUntil: "load" });
  await esperarEscena(pagina, INICIO, 10000, fallos).catch((e) => errores.push(`${caso_}: offline: ${e.message}`));
}

probar(raiz, trabajo, async ({ navegador, errores }) => {
  const otraWasm = Buffer.from(fs.readFileSync(path.join(raiz, "moflos.wasm")));
  otraWasm[otraWasm.length - 1] ^= 0xff;  // another build's, as far as bytes go
  // A deploy in progress: moflos.wasm is another build's until it lands.
  await caso(navegador, "a deploy landing", (ruta, armado) =>
    (armado && ruta === "/moflos.wasm" ? { cuerpo: () => otraWasm } : {}), async ({ pagina, servido, desarmar }) => {
    const mezcla = await esperarCaches(pagina);
    console.log(`while the deploy lands: ${describir(mezcla)}`);
    soloEnteras(mezcla, "while a deploy lands", errores);
    desarmar();
    const recarga = Date.now();
    await pagina.reload({ waitUntil: "load" });
    const hecho = await esperarCaches(pagina, (e) => entera(e.caches[CACHE]) && e.activo, recarga);
    console.log(`once it has landed: ${describir(hecho)}`);
    if (!entera(hecho.caches[CACHE])) errores.push(`once the deploy has landed, the next visit did not keep the build: ${describir(hecho)}`);
    soloEnteras(hecho, "once the deploy has landed", errores);
    await sinRed(pagina, servido, "once the deploy has landed", errores);
  });

  // A tune and the data fail once each.
  const fallidos = new Set();
  await caso(navegador, "a failure once", (ruta, armado) => {
    if (!armado || !["/recursos/sonido/musica/fase.ogg", "/moflos.data"].includes(ruta) || fallidos.has(ruta)) return {};
    fallidos.add(ruta);
    return { estado: ruta.endsWith(".ogg") ? 404 : 500 };
  }, async ({ pagina }) => {
    const estado = await esperarCaches(pagina, (e) => entera(e.caches[CACHE]) && e.activo);
    console.log(`after a 404 and a 500: ${describir(estado)}`);
    if (!entera(estado.caches[CACHE])) errores.push(`a tune's 404 and the data's 500, once each, left no whole build: ${describir(estado)}`);
    soloEnteras(estado, "after a failure once", errores);
  });

  // A new build with a file that never comes: the old one stays.
  let nueva = false;
  await caso(navegador, "a new build that cannot be kept", (ruta) => {
    if (!nueva) return {};
    if (ruta === "/sw.js") return { cuerpo: (bytes) => bytes.toString("utf8").replace(CACHE, NUEVA) };
    return ruta === "/recursos/sonido/musica/bonus.ogg" ? { estado: 500 } : {};
  }, async ({ pagina, servido }) => {
    const vieja = await esperarCaches(pagina, (e) => entera(e.caches[CACHE]) && e.activo);
    if (!entera(vieja.caches[CACHE])) errores.push(`the first build was not kept: ${describir(vieja)}`);
    nueva = true;
    const pedida = Date.now();
    await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    const estado = await esperarCaches(pagina, undefined, pedida);
    console.log(`a new build with a file that never comes: ${describir(estado)}`);
    if (!entera(estado.caches[CACHE])) errores.push(`the running build's cache did not stay whole: ${describir(estado)}`);
    if (estado.caches[NUEVA]) errores.push(`the new build's half-made cache stayed: ${describir(estado)}`);
    soloEnteras(estado, "a new build that cannot be kept", errores);
    await sinRed(pagina, servido, "a new build that cannot be kept", errores);
  });

  // Room for one build and a half.
  let otra = false;
  await caso(navegador, "room for one build", (ruta) =>
    (otra && ruta === "/sw.js" ? { cuerpo: (bytes) => bytes.toString("utf8").replace(CACHE, NUEVA) } : {}),
  async ({ pagina }) => {
    const vieja = await esperarCaches(pagina, (e) => entera(e.caches[CACHE]) && e.activo);
    if (!entera(vieja.caches[CACHE])) errores.push(`with room for 1.5 builds, the first was not kept: ${describir(vieja)}`);
    // As on a later visit: the worker that kept the old build has been
    // stopped since (an idle worker is), so nothing holds its cache open.
    const sesion = await pagina.createCDPSession();
    const versiones = new Map();
    sesion.on("ServiceWorker.workerVersionUpdated", ({ versions }) => {
      for (const v of versions) versiones.set(v.versionId, v.runningStatus);
    });
    await sesion.send("ServiceWorker.enable");
    await sesion.send("ServiceWorker.stopAllWorkers");
    const parada = Date.now() + 5000;
    while ((!versiones.size || [...versiones.values()].some((estado) => estado !== "stopped")) &&
      Date.now() < parada) await dormir(50);
    otra = true;
    const pedida = Date.now();
    await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    const estado = await esperarCaches(pagina, (e) => entera(e.caches[NUEVA]) && !e.caches[CACHE] && !e.instalando, pedida);
    console.log(`a new build with room for one (${TAMANO} bytes a build): ${describir(estado)}`);
    if (!entera(estado.caches[NUEVA]) || estado.caches[CACHE]) {
      errores.push(`with room for one build, the new one did not replace the old: ${describir(estado)}`);
    }
  }, async (pagina) => {
    const sesion = await pagina.createCDPSession();
    await sesion.send("Storage.overrideQuotaForOrigin", {
      origin: new URL(pagina.url()).origin, quotaSize: Math.round(TAMANO * 1.5),
    });
  });

  // A new build while a tab plays, one of its tunes changed.
  const TEMA = "recursos/sonido/musica/fase.ogg";
  const temaViejo = LISTA.find(({ url }) => url === TEMA).sha256;
  const temaNuevo = Buffer.concat([fs.readFileSync(path.join(raiz, TEMA)), Buffer.from("another build")]);
  const shaNuevo = crypto.createHash("sha256").update(temaNuevo).digest("hex");
  // The server's answers once the new build is served.
  const nuevaConstruccion = (ruta) => {
    if (ruta === "/sw.js") {
      return { cuerpo: (bytes) => bytes.toString("utf8").replace(CACHE, NUEVA).replace(temaViejo, shaNuevo) };
    }
    return ruta === `/${TEMA}` ? { cuerpo: () => temaNuevo } : {};
  };
  // The SHA-256 of the tune as the page fetches it.
  const temaDe = (pagina) => pagina.evaluate(async (url) => {
    const bytes = await (await fetch(url)).arrayBuffer();
    return Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)),
      (b) => b.toString(16).padStart(2, "0")).join("");
  }, TEMA);
  let servidaNueva = false;
  await caso(navegador, "a new build while a tab plays", (ruta) => (servidaNueva ? nuevaConstruccion(ruta) : {}),
  async ({ pagina }) => {
    const tema = () => temaDe(pagina);
    const vieja = await esperarCaches(pagina, (e) => entera(e.caches[CACHE]) && e.activo && e.controlada);
    if (!entera(vieja.caches[CACHE])) errores.push(`the first build was not kept: ${describir(vieja)}`);
    servidaNueva = true;
    const pedida = Date.now();
    await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    const nuevaEntera = (e) => e.caches[NUEVA] && e.caches[NUEVA].entradas === LISTA.length && !e.instalando;
    const estado = await esperarCaches(pagina, nuevaEntera, pedida);
    await dormir(500);  // activated
    const enLaPestana = await tema();
    await pagina.reload({ waitUntil: "load" });
    await esperarEscena(pagina, INICIO, 10000, []);
    const trasRecargar = await tema();
    const quien = (sha) => (sha === temaViejo ? "the old build's" : sha === shaNuevo ? "the new build's" : "neither build's");
    console.log(`a new build while a tab plays (${describir(estado)}): the tab's later tune is ${quien(enLaPestana)}, ` +
      `after a reload ${quien(trasRecargar)}`);
    if (enLaPestana !== temaViejo) errores.push(`the tab that started with the old build fetched ${quien(enLaPestana)} tune`);
    if (trasRecargar !== shaNuevo) errores.push(`the reloaded tab fetched ${quien(trasRecargar)} tune`);
  });

  // A new build served between two visits: the return is wholly the new
  // build's, the page having started over before its game.
  let servidaAlVolver = false;
  await caso(navegador, "a new build at the next visit", (ruta) => (servidaAlVolver ? nuevaConstruccion(ruta) : {}),
  async ({ pagina }) => {
    const vieja = await esperarCaches(pagina, (e) => entera(e.caches[CACHE]) && e.activo && e.controlada);
    if (!entera(vieja.caches[CACHE])) errores.push(`the first build was not kept: ${describir(vieja)}`);
    servidaAlVolver = true;
    let cargas = 0;
    pagina.on("load", () => { cargas++; });
    await pagina.reload({ waitUntil: "load" });
    // The page starts over once the new build has taken over.
    const hasta = Date.now() + MS_INSTALAR;
    while (cargas < 2 && Date.now() < hasta) await dormir(50);
    await esperarEscena(pagina, INICIO, 15000, []);
    await dormir(300);
    const tema = await temaDe(pagina);
    const titulos = await pagina.evaluate((inicio) => window.escenas.filter((e) => e.escena === inicio).length, INICIO);
    const quien = tema === temaViejo ? "the old build's" : tema === shaNuevo ? "the new build's" : "neither build's";
    console.log(`a new build at the next visit: the page loaded ${cargas} times, its tune is ${quien}`);
    if (tema !== shaNuevo) errores.push(`the visit after a new build was served plays ${quien} tune, not the new build's`);
    if (cargas < 2) errores.push("the visit after a new build was served did not start over from it");
    if (titulos !== 1) errores.push(`the page that started over showed its title ${titulos} times`);
  });
});

// What the browser tests share: a static server for a page on a free
// loopback port, Debian's Chromium started headless with a fresh profile
// inside the test's work directory, the watch for page errors, failed
// requests and console errors, the game's scenes as the page announces
// them, and the mark of the first title frame.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");

const CHROMIUM = "/usr/bin/chromium";

const TIPOS = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ttf": "font/ttf",
  ".png": "image/png",
  ".ogg": "audio/ogg",
  ".webmanifest": "application/manifest+json",
};

// Serves the folder `raiz` on `puerto` (0: a free one); `enviados()` counts
// the bytes sent so far. `ajustes(ruta)` may change the answer for a file:
// { estado } answers with that status and no body, { cabeceras } adds or
// replaces headers, { cuerpo(bytes) } rewrites the body, and { antes } (a
// promise) holds the answer back until it settles.
function servir(raiz, ajustes = () => ({}), puerto = 0) {
  let enviados = 0;
  const servidor = http.createServer(async (pedido, respuesta) => {
    const ruta = decodeURIComponent(new URL(pedido.url, "http://x").pathname);
    const archivo = path.join(raiz, ruta.endsWith("/") ? ruta + "index.html" : ruta);
    const ajuste = ajustes(ruta) || {};
    if (ajuste.antes) await ajuste.antes;
    if (ajuste.estado || !archivo.startsWith(raiz) || !fs.existsSync(archivo) || !fs.statSync(archivo).isFile()) {
      respuesta.writeHead(ajuste.estado || 404);
      respuesta.end();
      return;
    }
    let cuerpo = fs.readFileSync(archivo);
    if (ajuste.cuerpo) cuerpo = Buffer.from(ajuste.cuerpo(cuerpo));
    enviados += cuerpo.length;
    respuesta.writeHead(200, {
      "Content-Type": TIPOS[path.extname(archivo)] || "application/octet-stream",
      "Content-Length": cuerpo.length,
      "Cache-Control": "no-store",
      ...ajuste.cabeceras,
    });
    respuesta.end(cuerpo);
  });
  return new Promise((listo) => {
    servidor.listen(puerto, "127.0.0.1", () => listo({
      servidor,
      url: `http://127.0.0.1:${servidor.address().port}/`,
      enviados: () => enviados,
    }));
  });
}

// Chromium with a profile of its own under `trabajo`, also its HOME and
// its runtime directory, so that nothing lands in the user's: without one
// the sound library makes its own under /tmp and leaves it there (and the
// page's sound stays off the user's sound server).
async function abrirNavegador(trabajo) {
  fs.mkdirSync(trabajo, { recursive: true });
  const perfil = fs.mkdtempSync(path.join(path.resolve(trabajo), "perfil-"));
  const casa = path.join(perfil, "casa");
  fs.mkdirSync(casa);
  const ejecucion = path.join(perfil, "ejecucion");
  fs.mkdirSync(ejecucion, { mode: 0o700 });
  const argumentos = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${perfil}`, "--window-size=800,600"];
  if (process.getuid && process.getuid() === 0) {
    argumentos.push("--no-sandbox");  // Chromium refuses to sandbox itself as root
  }
  const navegador = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: false,  // --headless is among the arguments
    args: argumentos,
    defaultViewport: { width: 800, height: 600 },
    env: { ...process.env, HOME: casa, XDG_CONFIG_HOME: casa, XDG_CACHE_HOME: casa, XDG_RUNTIME_DIR: ejecucion },
  });
  return { navegador, perfil };
}

// Every page error, failed request and console error of `pagina` goes into
// `fallos`.
function vigilar(pagina, fallos) {
  pagina.on("pageerror", (e) => fallos.push(`page error: ${e.message}`));
  pagina.on("console", (m) => {
    if (m.type() === "error") fallos.push(`console error: ${m.text()}`);
  });
  pagina.on("requestfailed", (p) => fallos.push(`failed request: ${p.url()} ${p.failure().errorText}`));
  pagina.on("response", (r) => {
    if (r.status() >= 400) fallos.push(`failed request: ${r.url()} ${r.status()}`);
  });
}

// The game's scenes as the page announces them in the canvas's
// data-escena, kept in the page as window.escenas ({ escena, ms of
// performance.now() }), and the page's audio contexts in
// window.contextosAudio. Set up before the page loads.
function registrarEscenas(pagina) {
  return pagina.evaluateOnNewDocument(() => {
    window.contextosAudio = [];
    const Contexto = window.AudioContext;
    window.AudioContext = function (...argumentos) {
      const contexto = new Contexto(...argumentos);
      window.contextosAudio.push(contexto);
      return contexto;
    };
    window.AudioContext.prototype = Contexto.prototype;
    window.escenas = [];
    document.addEventListener("DOMContentLoaded", () => {
      const lienzo = document.getElementById("juego");
      if (!lienzo) return;  // another page, as about:blank
      new MutationObserver(() => {
        window.escenas.push({ escena: Number(lienzo.dataset.escena), ms: performance.now() });
      }).observe(lienzo, { attributes: true, attributeFilter: ["data-escena"] });
    });
  });
}

const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));

function escenaActual(pagina) {
  return pagina.evaluate(() => (window.escenas.length ? window.escenas[window.escenas.length - 1].escena : 0));
}

// Waits up to `ms` for `escena`; fails at once on anything in `fallos`.
async function esperarEscena(pagina, escena, ms, fallos) {
  const hasta = Date.now() + ms;
  while (Date.now() < hasta) {
    if (fallos.length) throw new Error(fallos.join("\n"));
    if (await escenaActual(pagina) === escena) return;
    await dormir(5);
  }
  throw new Error(`scene ${escena} did not appear within ${ms} ms (scene ${await escenaActual(pagina)})`);
}

// The page's point at the middle of the game's pixel (x, y), wherever the
// page has put the canvas.
async function puntoDelJuego(pagina, x, y) {
  const caja = await (await pagina.$("#juego")).boundingBox();
  return { x: caja.x + (x + 0.5) * caja.width / 640, y: caja.y + (y + 0.5) * caja.height / 480 };
}

// The page's performance.now() as Date.now() of this process, for moments
// the page recorded.
async function desfaseReloj(pagina) {
  const antes = Date.now();
  const reloj = await pagina.evaluate(() => performance.now());
  return (antes + Date.now()) / 2 - reloj;
}

async function esperarHasta(momento) {
  while (Date.now() < momento) await dormir(Math.min(5, momento - Date.now()));
}

// Run in the page before its scripts (evaluateOnNewDocument): sets
// window.primerTitulo to the page's time of the first animation frame with
// the title scene drawn on the canvas.
function marcarPrimerTitulo() {
  window.primerTitulo = null;
  document.addEventListener("DOMContentLoaded", () => {
    const lienzo = document.getElementById("juego");
    const mirar = () => {
      if (lienzo.dataset.escena === "1") {
        const p = lienzo.getContext("2d").getImageData(320, 100, 1, 1).data;
        if (p[3] !== 0 && (p[0] || p[1] || p[2])) {
          window.primerTitulo = performance.now();
          return;
        }
      }
      requestAnimationFrame(mirar);
    };
    requestAnimationFrame(mirar);
  });
}

// For evaluateOnNewDocument: samples the page on every animation frame
// while it starts, until the title has shown for a while, into
// window.arranque: [ms of the page's clock, what shows, the progress bar's
// share] with "carga" for the loading screen, "titulo" for the title drawn
// on the canvas, "negro" for neither. window.arranqueVisto is set once the
// samples are done.
function muestrearArranque() {
  window.arranque = [];
  window.arranqueVisto = false;
  const CUADROS_DE_TITULO = 10;
  document.addEventListener("DOMContentLoaded", () => {
    const carga = document.getElementById("carga"), lienzo = document.getElementById("juego");
    const barra = document.getElementById("carga-progreso");
    let titulos = 0;
    const mirar = () => {
      let estado = "carga";
      if (getComputedStyle(carga).display === "none") {
        const p = lienzo.getContext("2d").getImageData(320, 100, 1, 1).data;
        estado = lienzo.dataset.escena === "1" && p[3] !== 0 && (p[0] || p[1] || p[2]) ? "titulo" : "negro";
      }
      window.arranque.push([performance.now(), estado, barra.position]);
      if (estado === "titulo" && ++titulos >= CUADROS_DE_TITULO) {
        window.arranqueVisto = true;
        return;
      }
      requestAnimationFrame(mirar);
    };
    requestAnimationFrame(mirar);
  });
}

// What the samples of muestrearArranque say: ms to the first title sample,
// the longest span (ms) from a sample showing neither the loading screen
// nor the title to the next that shows one, and how many samples did.
function leerArranque(muestras) {
  let titulo = null, hueco = 0, negras = 0, desde = null;
  for (const [ms, estado] of muestras) {
    if (estado === "negro") {
      negras++;
      if (desde === null) desde = ms;
      continue;
    }
    if (desde !== null) hueco = Math.max(hueco, ms - desde);
    desde = null;
    if (estado === "titulo" && titulo === null) titulo = ms;
  }
  return { titulo, hueco, negras };
}

// The magnifier while a finger is held at the page's point (x, y): its box,
// the canvas's, and how many of `muestras` (shares of its size from its
// centre) show the game pixel, or one at most a pixel away, that they
// stand for in the `campo` ({ ancho, alto } game pixels) it shows.
function leerLupa(pagina, x, y, campo, muestras) {
  return pagina.evaluate(({ x, y, campo, muestras }) => {
    const l = document.getElementById("lupa"), juego = document.getElementById("juego");
    const r = l.getBoundingClientRect(), c = juego.getBoundingClientRect();
    const gx = (x - c.left) * 640 / c.width, gy = (y - c.top) * 480 / c.height;
    const pixel = (lienzo, px, py) => [...lienzo.getContext("2d").getImageData(Math.floor(px), Math.floor(py), 1, 1).data];
    const igual = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 8);
    const aciertos = muestras.filter(([fx, fy]) => {
      const visto = pixel(l, l.width * (0.5 + fx), l.height * (0.5 + fy));
      for (let dx = -1; dx <= 1; dx++) {
        for (let dy = -1; dy <= 1; dy++) {
          if (igual(visto, pixel(juego, gx + fx * campo.ancho + dx, gy + fy * campo.alto + dy))) return true;
        }
      }
      return false;
    }).length;
    return {
      visible: !l.hidden && r.width > 0, aciertos, x: r.left, y: r.top, w: r.width, h: r.height,
      caja: { left: r.left, top: r.top, right: r.right, bottom: r.bottom },
      lienzo: { left: c.left, top: c.top, right: c.right, bottom: c.bottom },
    };
  }, { x, y, campo, muestras });
}

async function cerrar(navegador, servidor, perfil) {
  await navegador.close();
  servidor.close();
  fs.rmSync(perfil, { recursive: true, force: true });
}

// A recorded solution: one click a line (frame, button 1 left or 3 right,
// x, y), # comments.
function leerSolucion(archivo) {
  return fs.readFileSync(archivo, "utf8").split("\n")
    .map((linea) => linea.replace(/#.*/, "").trim())
    .filter((linea) => linea !== "")
    .map((linea) => {
      const [frame, boton, x, y] = linea.split(/\s+/).map(Number);
      return { frame, boton, x, y };
    });
}

// Runs `prueba({ navegador, url, fallos, errores })` with the page folder
// served and Chromium open. Whatever it throws or leaves in `errores`, and
// any page error, failed request or console error, fails the test: its
// reasons on stderr, status 1.
function probar(carpeta, trabajo, prueba) {
  (async () => {
    fs.mkdirSync(trabajo, { recursive: true });
    const fallos = [], errores = [];
    const { servidor, url } = await servir(path.resolve(carpeta));
    const { navegador, perfil } = await abrirNavegador(trabajo);
    try {
      await prueba({ navegador, url, fallos, errores });
      errores.push(...fallos);
      if (errores.length) throw new Error(errores.join("\n"));
    } finally {
      await cerrar(navegador, servidor, perfil);
    }
  })().catch((e) => {
    console.error(`FAILED: ${e.message}`);
    process.exit(1);
  });
}

// A player's hands on a page that records its scenes (registrarEscenas):
// the scene now, a wait for a scene (failing on any fault of `fallos`), a
// click at a pixel of the game, wherever the page has put the canvas, and
// the page loaded from `url` and clicked from its title to the stage's map
// (the title waited for up to `msTitulo`).
function mandos(pagina, fallos) {
  async function clic(x, y, boton = "left") {
    const punto = await puntoDelJuego(pagina, x, y);
    await pagina.mouse.move(punto.x, punto.y);
    await pagina.mouse.down({ button: boton });
    await pagina.mouse.up({ button: boton });
  }
  const TITULO = 1, MAPA = 3, CLIC_TITULO = [320, 240], CALMA_MS = 500;
  async function alMapa(url, msTitulo) {
    await pagina.goto(url, { waitUntil: "load" });
    await esperarEscena(pagina, TITULO, msTitulo, fallos);
    await dormir(CALMA_MS);
    await clic(...CLIC_TITULO);
    await esperarEscena(pagina, MAPA, 10000, fallos);
    await dormir(CALMA_MS);
  }
  return {
    escenaActual: () => escenaActual(pagina),
    esperarEscena: (escena, ms) => esperarEscena(pagina, escena, ms, fallos),
    clic,
    alMapa,
  };
}

module.exports = {
  servir, abrirNavegador, vigilar, cerrar, registrarEscenas, dormir, escenaActual, esperarEscena,
  puntoDelJuego, desfaseReloj, esperarHasta, leerSolucion, probar, marcarPrimerTitulo,
  muestrearArranque, leerArranque,
  mandos, leerLupa,
};

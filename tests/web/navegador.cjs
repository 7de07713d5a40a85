// What the browser tests share: a static server for a page on a free
// loopback port, Debian's Chromium started headless with a fresh profile
// inside the test's work directory, and the watch for page errors, failed
// requests and console errors.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");

const CHROMIUM = "/usr/bin/chromium";

const TIPOS = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ttf": "font/ttf",
};

// Serves the folder `raiz`; `enviados()` counts the bytes sent so far.
function servir(raiz) {
  let enviados = 0;
  const servidor = http.createServer((pedido, respuesta) => {
    const ruta = decodeURIComponent(new URL(pedido.url, "http://x").pathname);
    const archivo = path.join(raiz, ruta.endsWith("/") ? ruta + "index.html" : ruta);
    if (!archivo.startsWith(raiz) || !fs.existsSync(archivo) || !fs.statSync(archivo).isFile()) {
      respuesta.writeHead(404);
      respuesta.end();
      return;
    }
    const cuerpo = fs.readFileSync(archivo);
    enviados += cuerpo.length;
    respuesta.writeHead(200, {
      "Content-Type": TIPOS[path.extname(archivo)] || "application/octet-stream",
      "Content-Length": cuerpo.length,
      "Cache-Control": "no-store",
    });
    respuesta.end(cuerpo);
  });
  return new Promise((listo) => {
    servidor.listen(0, "127.0.0.1", () => listo({
      servidor,
      url: `http://127.0.0.1:${servidor.address().port}/`,
      enviados: () => enviados,
    }));
  });
}

// Chromium with a profile of its own under `trabajo`, also its HOME, so
// that nothing lands in the user's.
async function abrirNavegador(trabajo) {
  fs.mkdirSync(trabajo, { recursive: true });
  const perfil = fs.mkdtempSync(path.join(path.resolve(trabajo), "perfil-"));
  const casa = path.join(perfil, "casa");
  fs.mkdirSync(casa);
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
    env: { ...process.env, HOME: casa, XDG_CONFIG_HOME: casa, XDG_CACHE_HOME: casa },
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

async function cerrar(navegador, servidor, perfil) {
  await navegador.close();
  servidor.close();
  fs.rmSync(perfil, { recursive: true, force: true });
}

// A recorded solution (stages/soluciones): one click per line, "frame
// button x y"; '#' starts a comment.
function leerSolucion(archivo) {
  return fs.readFileSync(archivo, "utf8").split("\n")
    .map((linea) => linea.replace(/#.*/, "").trim())
    .filter((linea) => linea !== "")
    .map((linea) => {
      const [frame, boton, x, y] = linea.split(/\s+/).map(Number);
      return { frame, boton, x, y };
    });
}

const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));

// A player's hands on a page that keeps the scenes it showed in
// window.escenas: the scene now, a wait for a scene (failing on any fault
// of `fallos`), and a click at a pixel of the game, wherever the page has
// put the canvas.
function mandos(pagina, fallos) {
  const escenaActual = () => pagina.evaluate(() =>
    (window.escenas.length ? window.escenas[window.escenas.length - 1].escena : 0));
  async function esperarEscena(escena, ms) {
    const hasta = Date.now() + ms;
    while (Date.now() < hasta) {
      if (fallos.length) throw new Error(fallos.join("\n"));
      if (await escenaActual() === escena) return;
      await dormir(5);
    }
    throw new Error(`scene ${escena} did not appear within ${ms} ms (scene ${await escenaActual()})`);
  }
  async function clic(x, y, boton = "left") {
    const caja = await (await pagina.$("#juego")).boundingBox();
    const px = caja.x + (x + 0.5) * caja.width / 640, py = caja.y + (y + 0.5) * caja.height / 480;
    await pagina.mouse.move(px, py);
    await pagina.mouse.down({ button: boton });
    await pagina.mouse.up({ button: boton });
  }
  return { escenaActual, esperarEscena, clic };
}

module.exports = { servir, abrirNavegador, vigilar, cerrar, leerSolucion, dormir, mandos };

// How the page starts, in Debian's Chromium, headless:
// - every way it can fail to start ends within 5 s in one sentence on the
//   page that names the cause (opened from disk, a script refused for its
//   type, a missing file, a file cut short or damaged on the server, a
//   picture or a sound inside the data that cannot be decoded, a content
//   policy without WebAssembly);
// - under the content policy the README gives a host, with no other
//   header, the loading screen shows a progress bar over a dark screen
//   while the data is held back, and the title comes while the tunes are
//   still held back; once they arrive at the stage map, its tune plays and
//   the title's, its scene over, does not;
// - on a phone (touch) and a desktop at 4x CPU slowdown, sampled on every
//   animation frame as it starts, the page shows the loading screen until
//   the title is drawn and never a canvas without either; the progress bar
//   never goes back and is never full while it shows, and passes the
//   download into the later stages of start-up;
// - the page is installable, and after one visit starts and plays with the
//   server gone; a new build's service worker replaces the old cache.
// Screenshots of the loading screen and of each sentence go into the work
// directory.
//
//   node carga.cjs <page dir> <work dir>
"use strict";

const fs = require("fs");
const path = require("path");
const { servir, abrirNavegador, vigilar, cerrar, puntoDelJuego, muestrearArranque, leerArranque } = require("./navegador.cjs");

const POLITICA = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const MS_FRASE = 5000;
const INICIO = 1, JUEGO = 2, FASE = 3;
const CLIC_TITULO = [320, 240];
const CLIC_MAPA = [330, 250];
const SEGUNDOS_EFECTO = 1;  // the effects are shorter, the tunes longer

const [, , paginaDir, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node carga.cjs <page dir> <work dir>");
  process.exit(2);
}
const raiz = path.resolve(paginaDir);

// The data package's files, where the program's script places them.
const EN_DATOS = Object.fromEntries([...fs.readFileSync(path.join(raiz, "moflos.js"), "utf8")
  .matchAll(/"filename":"([^"]+)","start":(\d+),"end":(\d+)/g)]
  .map(([, nombre, inicio, fin]) => [nombre, { inicio: Number(inicio), fin: Number(fin) }]));
// The data package with the file `nombre` in it overwritten with noise.
function datosConDanado(nombre) {
  const { inicio, fin } = EN_DATOS[nombre];
  return (bytes) => {
    const copia = Buffer.from(bytes);
    for (let i = inicio + 8; i < fin; i++) copia[i] = (i * 37) & 0xff;
    return copia;
  };
}
const cortado = (ruta, bytes) => (ruta === "/moflos.js" ? bytes.subarray(0, bytes.length >> 1) : bytes.subarray(0, bytes.length - 1000));
// A file on the server cut short or damaged: the sentence names it, says
// so, and sends nobody looking for it on the server.
const DANADO = [/damaged/, /copy the page's files from one build/];

// Each way to fail: what the server does differently, and what the page's
// sentence must name.
const FALLOS = [
  { caso: "opened from disk", disco: true, dice: [/web server/, /python3 -m http\.server/] },
  {
    caso: "the program refused for its type",
    ajustes: (ruta) => (ruta === "/moflos.js"
      ? { cabeceras: { "Content-Type": "text/plain", "X-Content-Type-Options": "nosniff" } } : {}),
    dice: [/moflos\.js/, /text\/plain/],
  },
  { caso: "the data missing", ajustes: (ruta) => (ruta === "/moflos.data" ? { estado: 404 } : {}), dice: [/moflos\.data/, /404/] },
  { caso: "the WebAssembly missing", ajustes: (ruta) => (ruta === "/moflos.wasm" ? { estado: 404 } : {}), dice: [/moflos\.wasm/] },
  // The pictures' decoder, a worker's script of its own.
  { caso: "the picture decoder missing", ajustes: (ruta) => (ruta === "/decodificador.js" ? { estado: 404 } : {}), dice: [/decodificador\.js/, /404/] },
  { caso: "the font missing", ajustes: (ruta) => (ruta === "/ARCADE_N.ttf" ? { estado: 404 } : {}), dice: [/ARCADE_N\.ttf/, /404/] },
  ...["/moflos.data", "/moflos.wasm", "/moflos.js"].map((archivo) => ({
    caso: `${archivo.slice(1)} cut short`,
    ajustes: (ruta) => (ruta === archivo ? { cuerpo: (bytes) => cortado(ruta, bytes) } : {}),
    dice: [new RegExp(`file ${archivo.slice(1).replace(".", "\\.")} `), ...DANADO],
  })),
  {
    caso: "a damaged picture in the data",
    ajustes: (ruta) => (ruta === "/moflos.data"
      ? { cuerpo: datosConDanado("/recursos/imagenes/frame_inferior/bloques/cubo_tierra.png") } : {}),
    dice: [/file moflos\.data /, /picture recursos\/imagenes\/frame_inferior\/bloques\/cubo_tierra\.png/, ...DANADO],
  },
  {
    caso: "a damaged sound in the data",
    ajustes: (ruta) => (ruta === "/moflos.data" ? { cuerpo: datosConDanado("/recursos/sonido/efectos/Construir.ogg") } : {}),
    dice: [/file moflos\.data /, /sound recursos\/sonido\/efectos\/Construir\.ogg/, ...DANADO],
    // The game has stopped: its sentence stays, and it draws no more.
    parado: true,
  },
  {
    caso: "no script served",
    ajustes: (ruta) => (ruta.endsWith(".js") ? { estado: 404 } : {}),
    dice: [/scripts did not run/, /JavaScript/],
  },
  {
    caso: "a content policy without WebAssembly",
    ajustes: () => ({ cabeceras: { "Content-Security-Policy": "default-src 'self'" } }),
    dice: [/content policy/, /WebAssembly/],
  },
];

const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));
const conPolitica = (ajustes = () => ({})) => (ruta) => {
  const ajuste = ajustes(ruta) || {};
  return { ...ajuste, cabeceras: { "Content-Security-Policy": POLITICA, ...ajuste.cabeceras } };
};

// A promise with its resolve, to hold back a server's answers.
function compuerta() {
  let abrir;
  const cerrada = new Promise((listo) => { abrir = listo; });
  return { cerrada, abrir };
}

// The page's sound: the sounds it starts, counted before the page runs.
async function contarSonidos(pagina) {
  await pagina.evaluateOnNewDocument(() => {
    window.sonidosEmpezados = 0;
    window.sonidos = [];
    const empezar = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...argumentos) {
      window.sonidosEmpezados++;
      window.sonidos.push({ bucle: this.loop, segundos: this.buffer ? this.buffer.duration : 0 });
      return empezar.apply(this, argumentos);
    };
    window.violaciones = [];
    document.addEventListener("securitypolicyviolation", (e) => window.violaciones.push(e.blockedURI));
  });
}

const escena = (pagina) => pagina.evaluate(() => Number(document.getElementById("juego").dataset.escena || 0));
async function esperarEscena(pagina, cual, ms, fallos = []) {
  const hasta = Date.now() + ms;
  while (Date.now() < hasta) {
    if (fallos.length) throw new Error(fallos.join("\n"));
    if (await escena(pagina) === cual) return;
    await dormir(20);
  }
  throw new Error(`scene ${cual} did not appear within ${ms} ms (scene ${await escena(pagina)})`);
}
async function clic(pagina, x, y) {
  const punto = await puntoDelJuego(pagina, x, y);
  await pagina.mouse.click(punto.x, punto.y);
}

// The sentence on show in place of the loading screen's progress bar: the
// script's, or the page's own when no script ran; "" while loading.
function fraseVisible() {
  for (const id of ["carga-aviso", "carga-sin-guion"]) {
    const elemento = document.getElementById(id);
    const estilo = getComputedStyle(elemento);
    const caja = elemento.getBoundingClientRect();
    const propia = id === "carga-sin-guion" || document.documentElement.classList.contains("carga-fallida");
    if (propia && estilo.visibility === "visible" && caja.width > 0 && caja.height > 0) return elemento.textContent;
  }
  return "";
}

async function probarFallos(navegador, errores) {
  for (const fallo of FALLOS) {
    const pagina = await navegador.newPage();
    let servido = null;
    try {
      let url;
      if (fallo.disco) {
        url = "file://" + path.join(raiz, "index.html");
      } else {
        servido = await servir(raiz, fallo.ajustes);
        url = servido.url;
      }
      const antes = Date.now();
      await pagina.goto(url, { waitUntil: "domcontentloaded" });
      let frase = "";
      while (Date.now() - antes < MS_FRASE) {
        frase = await pagina.evaluate(fraseVisible);
        if (frase) break;
        await dormir(50);
      }
      const ms = Date.now() - antes;
      const nombre = fallo.caso.replace(/\W+/g, "_");
      await pagina.screenshot({ path: path.join(trabajo, `fallo_${nombre}.png`) });
      const visible = await pagina.evaluate(() => {
        const barra = document.getElementById("carga-progreso");
        return !barra.getBoundingClientRect().height || getComputedStyle(barra).visibility === "hidden";
      });
      console.log(`${fallo.caso}: after ${ms} ms: "${frase}"`);
      if (!frase) {
        errores.push(`${fallo.caso}: no sentence on the page within ${MS_FRASE} ms`);
      } else {
        const falta = fallo.dice.filter((patron) => !patron.test(frase));
        if (falta.length) errores.push(`${fallo.caso}: the sentence does not name ${falta.join(", ")}`);
        if (!/^[^\n]+[.]$/.test(frase.trim()) || frase.split(/[.:] [A-Z]/).length > 1) {
          errores.push(`${fallo.caso}: not one plain sentence`);
        }
        if (!visible) errores.push(`${fallo.caso}: the progress bar stays beside the sentence`);
        if (fallo.parado) {
          const cuadro = () => pagina.evaluate(() => {
            const datos = document.getElementById("juego").getContext("2d").getImageData(0, 0, 640, 480).data;
            let suma = 0;
            for (let i = 0; i < datos.length; i += 7) suma = (suma * 31 + datos[i]) % 1000000007;
            return suma;
          });
          const antes_ = await cuadro();
          await dormir(1000);
          const sigue = await pagina.evaluate(fraseVisible);
          if (sigue !== frase || await cuadro() !== antes_) errores.push(`${fallo.caso}: the game went on after its sentence`);
        }
      }
    } finally {
      await pagina.close();
      if (servido) servido.servidor.close();
    }
  }
}

// Under the content policy: the loading screen while the data is held, the
// title while the tunes are held, then a tune once they arrive.
async function probarCarga(navegador, errores) {
  const datos = compuerta(), temas = compuerta();
  const { servidor, url } = await servir(raiz, conPolitica((ruta) => {
    if (ruta === "/moflos.data") return { antes: datos.cerrada };
    if (ruta.endsWith(".ogg")) return { antes: temas.cerrada };
    return {};
  }));
  const pagina = await navegador.newPage();
  const fallos = [];
  vigilar(pagina, fallos);
  await contarSonidos(pagina);
  try {
    await pagina.goto(url, { waitUntil: "domcontentloaded" });
    await pagina.waitForSelector("#carga-progreso", { visible: true, timeout: MS_FRASE });
    await dormir(300);
    await pagina.screenshot({ path: path.join(trabajo, "carga.png") });
    const pantalla = await pagina.evaluate(() => {
      const carga = document.getElementById("carga");
      const caja = carga.getBoundingClientRect();
      const fondo = getComputedStyle(carga).backgroundColor.match(/\d+/g).map(Number);
      const barra = document.querySelector("progress, [role=progressbar]");
      const cajaBarra = barra.getBoundingClientRect();
      return {
        cubre: caja.width >= innerWidth && caja.height >= innerHeight,
        fondo,
        barra: cajaBarra.width > 0 && cajaBarra.height > 0,
      };
    });
    if (!pantalla.cubre) errores.push("the loading screen does not cover the page");
    if (Math.max(...pantalla.fondo.slice(0, 3)) > 48) errores.push(`the loading screen is not dark: ${pantalla.fondo}`);
    if (!pantalla.barra) errores.push("no progress bar while loading");
    if (await escena(pagina) !== 0) errores.push("the game started without its data");

    datos.abrir();
    await esperarEscena(pagina, INICIO, 10000, fallos);
    const tapa = await pagina.evaluate(() => getComputedStyle(document.getElementById("carga")).display);
    if (tapa !== "none") errores.push("the loading screen stays over the title");
    // On to the stage map with the tunes still held back: once they arrive,
    // the map's tune (played once) starts, and the title's (a loop) does
    // not, its scene being over.
    const sinTemas = await pagina.evaluate(() => window.sonidosEmpezados);
    await clic(pagina, ...CLIC_TITULO);
    await esperarEscena(pagina, FASE, 5000, fallos);
    const antesTemas = await pagina.evaluate(() => window.sonidos.length);
    temas.abrir();
    const tema = () => pagina.evaluate((n, corto) => window.sonidos.slice(n).filter((s) => s.segundos > corto),
      antesTemas, SEGUNDOS_EFECTO);
    const hasta = Date.now() + 5000;
    while ((await tema()).length === 0 && Date.now() < hasta) await dormir(50);
    await dormir(1000);
    const llegados = await tema();
    console.log(`tunes held back: the title came with ${sinTemas} sounds started; at the stage map, once they ` +
      `arrived: ${llegados.map((s) => `${s.segundos.toFixed(1)} s${s.bucle ? " looped" : ""}`).join(", ") || "none"}`);
    if (sinTemas !== 0) errores.push("a tune played before the tunes arrived");
    if (!llegados.some((s) => !s.bucle)) errores.push("the stage map's tune did not start once it arrived");
    if (llegados.some((s) => s.bucle)) errores.push("the title's tune started at the stage map when it arrived");
    const violaciones = await pagina.evaluate(() => window.violaciones);
    if (violaciones.length) errores.push(`the content policy refused: ${violaciones.join(", ")}`);
    if (fallos.length) errores.push(...fallos);
  } finally {
    await pagina.close();
    servidor.close();
  }
}

// Installable; a changed service worker (a new build) replaces the cache
// whole; with the server gone, the page starts from it and plays.
async function probarSinRed(navegador, errores) {
  let nuevaConstruccion = null;  // [old cache name, new one] once set
  const servido = await servir(raiz, conPolitica((ruta) => (ruta === "/sw.js" && nuevaConstruccion
    ? { cuerpo: (bytes) => bytes.toString("utf8").replace(...nuevaConstruccion) } : {})));
  const pagina = await navegador.newPage();
  const fallos = [];
  vigilar(pagina, fallos);
  await contarSonidos(pagina);
  const caches_ = () => pagina.evaluate(async () => {
    const nombres = await caches.keys();
    const entradas = await Promise.all(nombres.map(async (n) => (await (await caches.open(n)).keys()).length));
    return { nombres, entradas, controlada: !!navigator.serviceWorker.controller };
  });
  // The cache `nombre` with `cuantos` files, the only one if `sola` (an
  // open page of an older build keeps that build's).
  async function esperarCache(nombre, cuantos, sola = true) {
    let estado;
    const hasta = Date.now() + 20000;
    const hecha = () => estado.entradas[estado.nombres.indexOf(nombre)] === cuantos &&
      (!sola || estado.nombres.length === 1);
    do {
      await dormir(100);
      estado = await caches_();
    } while (!(estado.controlada && hecha()) && Date.now() < hasta);
    console.log(`caches: ${estado.nombres.map((n, i) => `${n} (${estado.entradas[i]} files)`).join(", ")}`);
    return hecha();
  }
  try {
    await pagina.goto(servido.url, { waitUntil: "load" });
    await esperarEscena(pagina, INICIO, 10000, fallos);
    const sesion = await pagina.createCDPSession();
    const { installabilityErrors } = await sesion.send("Page.getInstallabilityErrors");
    console.log(`installability errors: ${installabilityErrors.length ? JSON.stringify(installabilityErrors) : "none"}`);
    if (installabilityErrors.length) errores.push(`not installable: ${installabilityErrors.map((e) => e.errorId).join(", ")}`);

    const lista = fs.readFileSync(path.join(raiz, "sw.js"), "utf8");
    const archivos = JSON.parse(/const ARCHIVOS = (\[[^\]]*\]);/.exec(lista)[1]);
    const nombre = /const CACHE = "([^"]+)"/.exec(lista)[1];
    if (!await esperarCache(nombre, archivos.length)) {
      errores.push(`the service worker did not keep the page's ${archivos.length} files in ${nombre}`);
      return;
    }
    const otro = nombre + "-nueva";
    nuevaConstruccion = [nombre, otro];
    await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    if (!await esperarCache(otro, archivos.length, false)) {
      errores.push("a new build's service worker did not keep the new build whole");
      return;
    }

    // The server gone: the page starts from the cache and plays.
    servido.servidor.closeAllConnections();
    servido.servidor.close();
    fallos.length = 0;
    await pagina.reload({ waitUntil: "load" });
    await esperarEscena(pagina, INICIO, 10000, fallos);
    await clic(pagina, ...CLIC_TITULO);
    await esperarEscena(pagina, FASE, 5000, fallos);
    await dormir(1000);
    const sonidos = await pagina.evaluate(() => window.sonidosEmpezados);
    await clic(pagina, ...CLIC_MAPA);
    await esperarEscena(pagina, JUEGO, 5000, fallos);
    await pagina.screenshot({ path: path.join(trabajo, "sin_red.png") });
    console.log(`with the server gone: stage 0 under way, ${sonidos} sounds started by the stage map`);
    if (sonidos < 2) errores.push("offline, the tunes did not play from the cache");
    // The page of the old build gone, so is its cache.
    if (!await esperarCache(otro, archivos.length)) errores.push("the old build's cache stayed once no page needed it");
  } finally {
    await pagina.close();
    servido.servidor.close();
  }
}

// The start sampled frame by frame, on a phone and on a desktop: the
// loading screen until the title, never full, the bar on into the game's
// own start (its stages, carga.js: the download fills less than half).
const PANTALLAS_ARRANQUE = [
  { nombre: "phone", vista: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { nombre: "desktop", vista: { width: 800, height: 600 } },
];
const CPU_ARRANQUE = 4;
const BARRA_ARRANQUE = 0.7;  // past the download and the decoding (carga.js)
async function probarArranque(navegador, errores) {
  const { servidor, url } = await servir(raiz);
  try {
    for (const { nombre, vista } of PANTALLAS_ARRANQUE) {
      const pagina = await navegador.newPage();
      const fallos = [];
      vigilar(pagina, fallos);
      try {
        await pagina.setViewport(vista);
        await pagina.evaluateOnNewDocument(muestrearArranque);
        const sesion = await pagina.createCDPSession();
        await sesion.send("Emulation.setCPUThrottlingRate", { rate: CPU_ARRANQUE });
        await pagina.goto(url, { waitUntil: "domcontentloaded" });
        await pagina.waitForFunction(() => window.arranqueVisto, { timeout: 60000, polling: 100 });
        const muestras = await pagina.evaluate(() => window.arranque);
        const { titulo, negras } = leerArranque(muestras);
        const barras = muestras.filter(([, estado]) => estado === "carga").map(([, , parte]) => parte);
        const ultima = barras.length ? barras[barras.length - 1] : -1;
        console.log(`start on a ${nombre}: ${muestras.length} frames sampled, the title at ${(titulo / 1000).toFixed(2)} s, ` +
          `${negras} black, the bar last at ${ultima.toFixed(3)}`);
        if (negras) errores.push(`start on a ${nombre}: ${negras} frames showed the canvas without the loading screen or the title`);
        const estados = muestras.map(([, estado]) => estado);
        if (estados[0] !== "carga" || estados.lastIndexOf("carga") > estados.findIndex((e) => e !== "carga")) {
          errores.push(`start on a ${nombre}: the loading screen came back after it went, or never showed`);
        }
        const mal = barras.findIndex((parte, i) => parte >= 1 || (i && parte < barras[i - 1]));
        if (mal >= 0) {
          errores.push(`start on a ${nombre}: the progress bar went back or filled while the loading screen showed ` +
            `(${barras.slice(Math.max(mal - 1, 0), mal + 1).join(" then ")} at frame ${mal})`);
        }
        if (!(ultima >= BARRA_ARRANQUE)) errores.push(`start on a ${nombre}: the progress bar stopped at ${ultima} before the title`);
        errores.push(...fallos.map((f) => `start on a ${nombre}: ${f}`));
      } finally {
        await pagina.close();
      }
    }
  } finally {
    servidor.close();
  }
}

async function main() {
  fs.mkdirSync(trabajo, { recursive: true });
  const { navegador, perfil } = await abrirNavegador(trabajo);
  const { servidor } = await servir(raiz);  // cerrar() closes one server
  const errores = [];
  try {
    for (const probar of [probarFallos, probarCarga, probarArranque, probarSinRed]) {
      const antes = Date.now();
      await probar(navegador, errores);
      console.log(`(${probar.name}: ${((Date.now() - antes) / 1000).toFixed(1)} s)`);
    }
  } finally {
    await cerrar(navegador, servidor, perfil);
  }
  if (errores.length) throw new Error(errores.join("\n"));
}

main().then(() => process.exit(0), (e) => {
  console.error(`FAILED: ${e.message}`);
  process.exit(1);
});

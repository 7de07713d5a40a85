// The page's start-up measured, on demand (cmake --build build-web --target
// medir_pagina), never as a timed test:
// - unthrottled and at 4x and 6x CPU slowdown, each on the loopback's fast
//   link and on a slow mobile link (Chrome's network throttling at
//   1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip): the first title
//   frame and the title's tune after navigation (a key pressed as the
//   title is first seen: the page's sound waits for the player's first
//   gesture), the median of VECES
//   loads, the longest the page showed neither the loading screen nor
//   the title (the worst of them, sampled on every animation frame), and
//   the main thread's long tasks (50 ms or more) before the title: how
//   many, the longest and the time they block (each one's part beyond
//   50 ms), the median of the loads;
// - Lighthouse's default run (mobile: a 4x slower CPU and a slow link,
//   simulated) against the page served on the loopback, with Debian's
//   Chromium, VECES_FARO times, as its score moves from run to run: each
//   run's four scores and main timings, then the run of median performance
//   with every audit that lost points. Its reports go into the work
//   directory. The third argument "arranque" leaves it out, "faro" runs
//   it alone.
//
//   node medir_carga.cjs <page dir> <work dir> [arranque|faro]
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const url_ = require("url");
const { servir, abrirNavegador, cerrar, muestrearArranque, leerArranque } = require("./navegador.cjs");

const ENLACES = [
  { nombre: "fast link", condiciones: null },
  { nombre: "1.6 Mbit/s, 150 ms", condiciones: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 } },
];
const CPU = [1, 4, 6];
const VECES = 3;
const VECES_FARO = 3;
const MS_ESPERA = 90000;
const TECLA_GESTO = "KeyA";  // a key the title ignores
const MS_TAREA_LARGA = 50;  // a task this long delays what the player does
const CATEGORIAS = ["performance", "accessibility", "best-practices", "seo"];
const TIEMPOS = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
  "cumulative-layout-shift", "speed-index", "interactive"];

const [, , paginaDir, trabajo, solo] = process.argv;
if (!trabajo) {
  console.error("usage: node medir_carga.cjs <page dir> <work dir> [arranque|faro]");
  process.exit(2);
}
const raiz = path.resolve(paginaDir);
const mediana = (valores) => valores.slice().sort((a, b) => a - b)[Math.floor(valores.length / 2)];
const segundos = (ms) => (ms / 1000).toFixed(2);
// The machine's load as the figures were taken: on a shared machine they
// move with it.
const carga = () => `load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`;

// One load at `cpu` times slower on `enlace`: ms from navigation to the
// first title frame, to the first sound started (the title's tune, as it
// arrives), and the longest wait shown black.
async function cargar(navegador, url, cpu, enlace) {
  const contexto = await navegador.createBrowserContext();  // nothing cached
  const pagina = await contexto.newPage();
  try {
    await pagina.evaluateOnNewDocument(() => {
      window.primerSonido = null;
      const empezar = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...argumentos) {
        if (window.primerSonido === null) window.primerSonido = performance.now();
        return empezar.apply(this, argumentos);
      };
    });
    await pagina.evaluateOnNewDocument(muestrearArranque);
    await pagina.evaluateOnNewDocument(() => {
      window.tareasLargas = [];
      new PerformanceObserver((lista) => {
        for (const t of lista.getEntries()) window.tareasLargas.push([t.startTime, t.duration]);
      }).observe({ type: "longtask", buffered: true });
    });
    const sesion = await pagina.createCDPSession();
    await sesion.send("Network.enable");
    await sesion.send("Network.setCacheDisabled", { cacheDisabled: true });
    if (enlace.condiciones) await sesion.send("Network.emulateNetworkConditions", enlace.condiciones);
    await sesion.send("Emulation.setCPUThrottlingRate", { rate: cpu });
    await pagina.goto(url, { waitUntil: "domcontentloaded" });
    await pagina.waitForFunction(() => window.arranqueVisto, { timeout: MS_ESPERA, polling: 100 });
    await pagina.keyboard.press(TECLA_GESTO);
    await pagina.waitForFunction(() => window.primerSonido !== null, { timeout: MS_ESPERA, polling: 100 });
    const { muestras, sonido, tareas } = await pagina.evaluate(() => ({
      muestras: window.arranque, sonido: window.primerSonido, tareas: window.tareasLargas }));
    const arranque = leerArranque(muestras);
    const antes = tareas.filter(([inicio]) => inicio < arranque.titulo).map(([, ms]) => ms);
    return {
      ...arranque, sonido, largas: antes.length, larga: Math.max(0, ...antes),
      bloqueo: antes.reduce((suma, ms) => suma + ms - MS_TAREA_LARGA, 0),
    };
  } finally {
    await contexto.close();
  }
}

async function arranques(navegador, url) {
  for (const enlace of ENLACES) {
    for (const cpu of CPU) {
      const cargas = [];
      for (let vez = 0; vez < VECES; vez++) cargas.push(await cargar(navegador, url, cpu, enlace));
      const titulos = cargas.map((c) => c.titulo);
      console.log(`${enlace.nombre}, CPU ${cpu}x: first title frame ${segundos(mediana(titulos))} s ` +
        `(${titulos.map(segundos).join(", ")}); the title's tune ${segundos(mediana(cargas.map((c) => c.sonido)))} s; ` +
        `shown neither loading nor title at most ${segundos(Math.max(...cargas.map((c) => c.hueco)))} s ` +
        `(${cargas.map((c) => c.negras).join(", ")} black frames); before the title ` +
        `${mediana(cargas.map((c) => c.largas))} long tasks, the longest ${mediana(cargas.map((c) => c.larga)).toFixed(0)} ms, ` +
        `blocking ${mediana(cargas.map((c) => c.bloqueo)).toFixed(0)} ms; ${carga()}`);
    }
  }
}

async function faro(navegador, url) {
  // An ES module, found where NODE_PATH has it (import() does not look there).
  const { default: lighthouse } = await import(url_.pathToFileURL(require.resolve("lighthouse")).href);
  const puerto = Number(new URL(navegador.wsEndpoint()).port);
  const corridas = [];
  for (let vez = 0; vez < VECES_FARO; vez++) {
    const resultado = await lighthouse(url, { port: puerto, output: ["json", "html"], logLevel: "error" });
    const informe = resultado.lhr;
    const puntos = CATEGORIAS.map((c) => `${informe.categories[c].title} ${Math.round(informe.categories[c].score * 100)}`);
    console.log(`Lighthouse ${informe.lighthouseVersion}, ${informe.configSettings.formFactor}, run ${vez + 1}: ` +
      `${puntos.join(", ")}; ${carga()}`);
    console.log("  " + TIEMPOS.map((t) => `${informe.audits[t].title}: ${informe.audits[t].displayValue}`).join("; "));
    corridas.push(resultado);
  }
  const rendimiento = (r) => r.lhr.categories.performance.score;
  const mediana_ = corridas.slice().sort((a, b) => rendimiento(a) - rendimiento(b))[Math.floor(corridas.length / 2)];
  fs.writeFileSync(path.join(trabajo, "lighthouse.json"), mediana_.report[0]);
  fs.writeFileSync(path.join(trabajo, "lighthouse.html"), mediana_.report[1]);
  const informe = mediana_.lhr;
  console.log(`Lighthouse's median performance ${Math.round(rendimiento(mediana_) * 100)} ` +
    `(${corridas.map((r) => Math.round(rendimiento(r) * 100)).join(", ")}); what that run lost points on:`);
  for (const categoria of CATEGORIAS) {
    for (const ref of informe.categories[categoria].auditRefs) {
      const auditoria = informe.audits[ref.id];
      if (ref.weight > 0 && auditoria.score !== null && auditoria.score < 1) {
        console.log(`  ${categoria}: ${auditoria.id} ${auditoria.score}${auditoria.displayValue ? ` (${auditoria.displayValue})` : ""}: ${auditoria.title}`);
      }
    }
  }
}

async function main() {
  fs.mkdirSync(trabajo, { recursive: true });
  const { servidor, url } = await servir(raiz);
  const { navegador, perfil } = await abrirNavegador(trabajo);
  try {
    if (solo !== "faro") await arranques(navegador, url);
    if (solo !== "arranque") await faro(navegador, url);
  } finally {
    await cerrar(navegador, servidor, perfil);
  }
}

main().then(() => process.exit(0), (e) => {
  console.error(`FAILED: ${e.message}`);
  process.exit(1);
});

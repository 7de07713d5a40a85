// The browser's cost of play, for the benchmark tooling (not a timed test):
// the page in Debian's Chromium, headless, with its CPU slowed down as
// DevTools does it (Emulation.setCPUThrottlingRate; 4 stands for a
// mid-range phone, 6 for a slow one), plays stages by their recorded
// clicks at their times, each started through the page's measuring switch
// (window.moflosEtapaMedida, src/web/moflos_web.cpp). For each stage and
// rate it prints the frames of play drawn a second, the share of the
// game's pictures drawn (one for every two turns, 28.6 a second), the main
// thread's busy time per turn (17.5 ms of play), the pace
// against the desktop's (the turns the desktop's replay of the same clicks
// takes, herramientas/etapas_simular of a desktop build tree, at the
// game's 17.5 ms a turn), how long a click waits from the moment the
// browser delivers it to the page until the game reads it, and the drawing
// calls per drawn frame, the canvas pixels read back and the boxes copied
// out of the screen canvas during play.
//
//   node ritmo.cjs <page dir> <solutions dir> <desktop build tree> <work dir> [rates, 1,4,6] [stages, 0,6,13,30]
"use strict";

const { execFileSync } = require("child_process");
const path = require("path");
const { vigilar, leerSolucion, dormir, mandos, registrarEscenas, probar } = require("./navegador.cjs");

const JUEGO = 2, RESUMEN = 4;
// A turn is half a frame interval: two turns of play make one new picture,
// 28.6 of them a second, the share of them drawn is the share of turns drawn.
const MS_POR_TURNO = 35 / 2;
const TURNOS_POR_CUADRO = 2;
const TOLERANCIA_RITMO = 0.01;
const CLIC_MAPA = [330, 250];

const [, , pagina, soluciones, escritorio, trabajo, tasasTexto, etapasTexto] = process.argv;
if (!trabajo) {
  console.error("usage: node ritmo.cjs <page dir> <solutions dir> <desktop build tree> <work dir> [rates] [stages]");
  process.exit(2);
}
const lista = (texto, porDefecto) => (texto || porDefecto).split(",").map(Number);
const tasas = lista(tasasTexto, "1,4,6");
const etapas = lista(etapasTexto, "0,6,13,30");
const archivoSolucion = (etapa) => path.join(soluciones, `etapa_${String(etapa).padStart(2, "0")}.txt`);

// The turns the desktop's replay of a stage's clicks takes to win it.
function turnosEscritorio(etapa) {
  const salida = execFileSync(path.join(escritorio, "herramientas", "etapas_simular"),
    [String(etapa).padStart(2, "0"), path.resolve(archivoSolucion(etapa)), "-q"],
    { cwd: escritorio, encoding: "utf8" });
  const visto = /WON after (\d+) frames/.exec(salida);
  if (!visto) throw new Error(`the desktop's replay of stage ${etapa} did not win: ${salida}`);
  return Number(visto[1]);
}

// Run in the page before its scripts: counts the drawing calls of each
// animation frame of play and the frames that drew, and for each click in
// play the page's time when the browser delivered it to the page and when
// the game took it from SDL's queue (Emscripten's SDL, a global of the
// program's script, queues the canvas's events as they come and hands
// them over one by one as the game polls). Kept light, as it runs on the
// throttled main thread too.
function medirEnPagina(etapa) {
  window.moflosEtapaMedida = etapa;
  const m = window.medidas = { dibujos: 0, lecturas: 0, delLienzo: 0, porCuadro: [], clics: [] };
  let lienzo = null, enJuego = false, colaVigilada = null;
  const vigilarCola = () => {
    const cola = window.SDL && window.SDL.events;
    if (!cola || cola === colaVigilada) return;
    colaVigilada = cola;
    cola.shift = function () {
      const suceso = Array.prototype.shift.call(this);
      if (suceso && suceso.type === "mousedown") {
        const clic = m.clics.find((c) => c.leido === null);
        if (clic) clic.leido = performance.now();
      }
      return suceso;
    };
  };
  document.addEventListener("DOMContentLoaded", () => {
    lienzo = document.getElementById("juego");
    new MutationObserver(() => {
      enJuego = lienzo.dataset.escena === "2";
      vigilarCola();
    }).observe(lienzo, { attributes: true, attributeFilter: ["data-escena"] });
  });
  const P = CanvasRenderingContext2D.prototype;
  for (const nombre of ["drawImage", "fillRect", "clearRect", "fillText", "putImageData"]) {
    const original = P[nombre];
    P[nombre] = function (...a) {
      m.dibujos++;
      if (nombre === "drawImage" && a[0] === lienzo && this.canvas !== lienzo && enJuego) m.delLienzo++;
      return original.apply(this, a);
    };
  }
  const leer = P.getImageData;
  P.getImageData = function (...a) {
    if (enJuego) m.lecturas++;
    return leer.apply(this, a);
  };
  // Before SDL's listener on the canvas, which queues the event.
  window.addEventListener("mousedown", (e) => {
    if (enJuego) m.clics.push({ entregado: performance.now(), hecho: e.timeStamp, leido: null });
  }, true);
  const pedir = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (llamada) => pedir((t) => {
    const antes = m.dibujos;
    const jugando = enJuego;
    llamada(t);
    if (jugando && enJuego && m.dibujos > antes) m.porCuadro.push(m.dibujos - antes);
  });
}

const mediana = (xs) => {
  const o = xs.slice().sort((a, b) => a - b);
  return o.length ? o[Math.floor(o.length / 2)] : 0;
};

async function medir(navegador, url, fallos, etapa, tasa, turnos) {
  const solucion = leerSolucion(archivoSolucion(etapa));
  const pagina_ = await navegador.newPage();
  vigilar(pagina_, fallos);
  await registrarEscenas(pagina_);
  await pagina_.evaluateOnNewDocument(medirEnPagina, etapa);
  const { esperarEscena, clic, alMapa } = mandos(pagina_, fallos);

  await alMapa(url, 30000);
  const cdp = await pagina_.target().createCDPSession();
  await cdp.send("Performance.enable");
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: tasa });
  const ocupado = async () => (await cdp.send("Performance.getMetrics")).metrics
    .find((x) => x.name === "TaskDuration").value;
  await clic(...CLIC_MAPA);
  await esperarEscena(JUEGO, 10000);
  const ocupadoAntes = await ocupado();
  await pagina_.evaluate(() => {
    const m = window.medidas;
    m.dibujos = m.lecturas = m.delLienzo = 0;
    m.porCuadro = [];
    m.clics = [];
  });

  const inicioJuego = (await pagina_.evaluate(() => window.escenas))
    .filter((e) => e.escena === JUEGO).pop().ms;
  const antes = Date.now();
  const relojPagina = await pagina_.evaluate(() => performance.now());
  const desfase = (antes + Date.now()) / 2 - relojPagina;
  for (const { frame, boton, x, y } of solucion) {
    const cuando = desfase + inicioJuego + frame * MS_POR_TURNO;
    while (Date.now() < cuando) await dormir(Math.min(5, cuando - Date.now()));
    await clic(x, y, boton === 3 ? "right" : "left");
  }
  await esperarEscena(RESUMEN, 150000);
  const ocupadoDespues = await ocupado();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  const finJuego = (await pagina_.evaluate(() => window.escenas))
    .filter((e) => e.escena === RESUMEN).pop().ms;
  const m = await pagina_.evaluate(() => window.medidas);
  await pagina_.close();

  const segundos = (finJuego - inicioJuego) / 1000;
  const dibujados = m.porCuadro.length;
  const leidos = m.clics.filter((c) => c.leido !== null);
  return {
    etapa, tasa, segundos, turnos,
    ritmo: segundos * 1000 / (turnos * MS_POR_TURNO),
    porSegundo: dibujados / segundos,
    parteDibujada: Math.min(1, dibujados * TURNOS_POR_CUADRO / turnos),
    msPorTurno: (ocupadoDespues - ocupadoAntes) * 1000 / turnos,
    espera: mediana(leidos.map((c) => c.leido - c.entregado)),
    esperaPeor: Math.max(0, ...leidos.map((c) => c.leido - c.entregado)),
    entrega: mediana(m.clics.map((c) => c.entregado - c.hecho)),
    llamadas: m.porCuadro.reduce((s, x) => s + x, 0) / Math.max(1, dibujados),
    lecturas: m.lecturas,
    delLienzo: m.delLienzo,
  };
}

probar(pagina, trabajo, async ({ navegador, url, fallos }) => {
  const filas = [];
  for (const etapa of etapas) {
    const turnos = turnosEscritorio(etapa);
    for (const tasa of tasas) {
      const r = await medir(navegador, url, fallos, etapa, tasa, turnos);
      filas.push(r);
      console.log(`stage ${etapa} at ${tasa}x CPU: won after ${r.segundos.toFixed(2)} s, the desktop's ` +
        `${(turnos * MS_POR_TURNO / 1000).toFixed(2)} s (${turnos} turns): pace ${r.ritmo.toFixed(3)} ` +
        `(${Math.abs(r.ritmo - 1) <= TOLERANCIA_RITMO ? "within" : "OVER"} ${TOLERANCIA_RITMO * 100} %); ` +
        `${r.porSegundo.toFixed(1)} frames drawn a second, ${(100 * r.parteDibujada).toFixed(1)} % of turns; ` +
        `main thread ${r.msPorTurno.toFixed(2)} ms a turn; a click read ${r.espera.toFixed(1)} ms ` +
        `(worst ${r.esperaPeor.toFixed(1)}) after its delivery, delivered ${r.entrega.toFixed(1)} ms after it was made; ` +
        `${r.llamadas.toFixed(1)} drawing calls a frame, ${r.lecturas} pixel reads, ${r.delLienzo} boxes from the screen canvas`);
    }
  }
  console.log("\nstage  rate  frames/s  turns drawn  busy ms/turn  pace   click read (median, worst ms)");
  for (const r of filas) {
    console.log(`${String(r.etapa).padStart(5)}  ${String(r.tasa).padStart(3)}x  ${r.porSegundo.toFixed(1).padStart(8)}` +
      `  ${(100 * r.parteDibujada).toFixed(1).padStart(9)} %  ${r.msPorTurno.toFixed(2).padStart(12)}` +
      `  ${r.ritmo.toFixed(3)}  ${r.espera.toFixed(1).padStart(6)}, ${r.esperaPeor.toFixed(1)}`);
  }
});

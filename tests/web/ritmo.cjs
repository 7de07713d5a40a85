// The browser's cost of play, for the benchmark tooling (not a timed test):
// the page in Debian's Chromium, headless, with its CPU slowed down as
// DevTools does it (Emulation.setCPUThrottlingRate; 4 stands for a
// mid-range phone, 6 for a slow one), plays stage 0 by its recorded clicks
// at their times. Prints the seconds of play to the summary against the
// desktop's, the page's main-thread time per turn, the drawing calls per
// shown frame of play (drawImage, fillRect, clearRect, fillText,
// putImageData), the canvas pixels read back (getImageData) and the boxes
// copied out of the screen canvas (each makes Chromium copy the whole
// canvas, just drawn on) during play.
//
//   node ritmo.cjs <page dir> <stage 0 solution> <work dir> [throttling rate, 6]
"use strict";

const { vigilar, leerSolucion, dormir, mandos, registrarEscenas, probar } = require("./navegador.cjs");

const INICIO = 1, JUEGO = 2, FASE = 3, RESUMEN = 4;
const SEGUNDOS_JUEGO_ESCRITORIO = 16.2;  // stage 0's solution on the desktop: 924 turns
const TURNOS_ESCRITORIO = 924;
const MS_POR_FRAME = 35 / 2;
const TOLERANCIA_RITMO = 0.05;
const CLIC_TITULO = [320, 240];
const CLIC_MAPA = [330, 250];

const [, , pagina, archivoSolucion, trabajo, tasaTexto] = process.argv;
if (!trabajo) {
  console.error("usage: node ritmo.cjs <page dir> <stage 0 solution> <work dir> [throttling rate]");
  process.exit(2);
}
const tasa = Number(tasaTexto || 6);

probar(pagina, trabajo, async ({ navegador, url, fallos }) => {
  const solucion = leerSolucion(archivoSolucion);
  const pagina_ = await navegador.newPage();
  vigilar(pagina_, fallos);
  await registrarEscenas(pagina_);
  await pagina_.evaluateOnNewDocument(() => {
    // Calls on any canvas while the game shows play, and per animation
    // frame of play.
    const m = window.medidas = { dibujos: 0, lecturas: 0, delLienzo: 0, porCuadro: [] };
    const enJuego = () => {
      const lienzo = document.getElementById("juego");
      return lienzo !== null && lienzo.dataset.escena === "2";
    };
    const P = CanvasRenderingContext2D.prototype;
    for (const nombre of ["drawImage", "fillRect", "clearRect", "fillText", "putImageData"]) {
      const original = P[nombre];
      P[nombre] = function (...a) {
        if (enJuego()) {
          m.dibujos++;
          if (nombre === "drawImage" && a[0] === document.getElementById("juego") && this.canvas !== a[0]) m.delLienzo++;
        }
        return original.apply(this, a);
      };
    }
    const leer = P.getImageData;
    P.getImageData = function (...a) {
      if (enJuego()) m.lecturas++;
      return leer.apply(this, a);
    };
    const pedir = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (llamada) => pedir((t) => {
      const antes = m.dibujos;
      const jugando = enJuego();
      llamada(t);
      if (jugando && enJuego() && m.dibujos > antes) m.porCuadro.push(m.dibujos - antes);
    });
  });
  const { escenaActual, esperarEscena, clic } = mandos(pagina_, fallos);

  await pagina_.goto(url, { waitUntil: "load" });
  await esperarEscena(INICIO, 15000);
  await dormir(500);
  await clic(...CLIC_TITULO);
  await esperarEscena(FASE, 5000);
  await dormir(500);
  const cdp = await pagina_.target().createCDPSession();
  await cdp.send("Performance.enable");
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: tasa });
  const ocupado = async () => (await cdp.send("Performance.getMetrics")).metrics
    .find((x) => x.name === "TaskDuration").value;
  await clic(...CLIC_MAPA);
  await esperarEscena(JUEGO, 10000);
  const ocupadoAntes = await ocupado();

  const inicioJuego = (await pagina_.evaluate(() => window.escenas))
    .filter((e) => e.escena === JUEGO).pop().ms;
  const antes = Date.now();
  const relojPagina = await pagina_.evaluate(() => performance.now());
  const desfase = (antes + Date.now()) / 2 - relojPagina;
  for (const { frame, boton, x, y } of solucion) {
    const cuando = desfase + inicioJuego + frame * MS_POR_FRAME;
    while (Date.now() < cuando) await dormir(Math.min(5, cuando - Date.now()));
    await clic(x, y, boton === 3 ? "right" : "left");
  }
  await esperarEscena(RESUMEN, 90000);
  const ocupadoDespues = await ocupado();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  const finJuego = (await pagina_.evaluate(() => window.escenas))
    .filter((e) => e.escena === RESUMEN).pop().ms;
  const m = await pagina_.evaluate(() => window.medidas);
  const segundos = (finJuego - inicioJuego) / 1000;
  const ritmo = segundos / SEGUNDOS_JUEGO_ESCRITORIO;
  const porCuadro = m.porCuadro.slice().sort((a, b) => a - b);
  const media = porCuadro.reduce((s, x) => s + x, 0) / Math.max(1, porCuadro.length);
  const mediana = porCuadro.length ? porCuadro[Math.floor(porCuadro.length / 2)] : 0;
  console.log(`CPU throttling ${tasa}x: stage 0 won after ${segundos.toFixed(2)} s of play; the desktop: ${SEGUNDOS_JUEGO_ESCRITORIO} s; pace ${ritmo.toFixed(3)} (within ${1 + TOLERANCIA_RITMO}: ${Math.abs(ritmo - 1) <= TOLERANCIA_RITMO ? "ok" : "OVER"})`);
  console.log(`main-thread time: ${((ocupadoDespues - ocupadoAntes) * 1000 / TURNOS_ESCRITORIO).toFixed(2)} ms per turn (${(ocupadoDespues - ocupadoAntes).toFixed(2)} s over ${TURNOS_ESCRITORIO} turns of play)`);
  console.log(`drawing calls per shown frame of play: mean ${media.toFixed(1)}, median ${mediana}, most ${porCuadro.length ? porCuadro[porCuadro.length - 1] : 0}, over ${porCuadro.length} frames`);
  console.log(`canvas pixels read back (getImageData) during play: ${m.lecturas}`);
  console.log(`boxes copied out of the screen canvas during play: ${m.delLienzo}`);
});

// A player's round of the browser build in Debian's Chromium, headless:
// the page loaded from a loopback server, the title waited for, a click to
// the stage map and one into stage 0, the stage won with its recorded
// clicks at their times, the summary, then stage 1, Escape, EXIT and YES,
// the page's end message and "Play again". Any page error, failed request
// or console error fails the round. Prints the figures: the first title
// frame after navigation, the pace of play against the desktop's, and the
// weight of the page. Screenshots of the page at each step go into the
// work directory.
//
//   node partida.cjs <page dir> <stage 0 solution> <work dir>
"use strict";

const fs = require("fs");
const path = require("path");
const {
  servir, abrirNavegador, vigilar, cerrar, registrarEscenas, dormir, escenaActual, esperarEscena: esperar,
  puntoDelJuego, desfaseReloj, esperarHasta, leerSolucion, marcarPrimerTitulo,
} = require("./navegador.cjs");

// Scenes, as the page announces them in the canvas's data-escena.
const INICIO = 1, JUEGO = 2, FASE = 3, RESUMEN = 4, PAUSA = 7, CONFIRMAR_SALIR = 11;

// Stage 0's recorded solution wins on the desktop after 16.2 s of play:
// 924 frames, two per 35 ms frame interval.
const SEGUNDOS_JUEGO_ESCRITORIO = 16.2;
const MS_POR_FRAME = 35 / 2;
const TOLERANCIA_RITMO = 0.05;
const MS_PRIMER_TITULO = 3000;
const BYTES_PAGINA = 8 * 1024 * 1024;

// Where the player clicks (640x480 pixels of the game).
const CLIC_TITULO = [320, 240];
const CLIC_MAPA = [330, 250];
const CLIC_EXIT = [250, 300];
const CLIC_YES = [240, 320];
const MS_REINTENTO_RESUMEN = 500;

const [, , pagina, archivoSolucion, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node partida.cjs <page dir> <stage 0 solution> <work dir>");
  process.exit(2);
}

async function main() {
  const pagAbs = path.resolve(pagina);
  fs.mkdirSync(trabajo, { recursive: true });
  const solucion = leerSolucion(archivoSolucion);
  const fallos = [];
  const { servidor, url, enviados } = await servir(pagAbs);
  const { navegador, perfil } = await abrirNavegador(trabajo);
  try {
    const pagina_ = await navegador.newPage();
    vigilar(pagina_, fallos);
    // The page's own record of when each scene appeared (as the game
    // announces it), and of the first animation frame with the title drawn.
    await registrarEscenas(pagina_);
    await pagina_.evaluateOnNewDocument(() => {
      // The sounds the page starts.
      window.sonidosEmpezados = 0;
      const empezar = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...argumentos) {
        window.sonidosEmpezados++;
        return empezar.apply(this, argumentos);
      };
    });
    await pagina_.evaluateOnNewDocument(marcarPrimerTitulo);

    const esperarEscena = (escena, ms) => esperar(pagina_, escena, ms, fallos);
    // A click at a pixel of the game, wherever the page has put the canvas.
    async function clic(x, y, boton = "left") {
      const punto = await puntoDelJuego(pagina_, x, y);
      await pagina_.mouse.move(punto.x, punto.y);
      await pagina_.mouse.down({ button: boton });
      await pagina_.mouse.up({ button: boton });
    }
    const capturar = (nombre) => pagina_.screenshot({ path: path.join(trabajo, nombre) });

    await pagina_.goto(url, { waitUntil: "load" });
    await esperarEscena(INICIO, 10000);
    while (await pagina_.evaluate(() => window.primerTitulo) === null) await dormir(10);
    const msTitulo = await pagina_.evaluate(() => window.primerTitulo);
    await capturar("1_titulo.png");
    // Opening the audio context is one long call: not while the game
    // starts, nor on the title before the player's first gesture.
    await dormir(500);
    if (await pagina_.evaluate(() => window.contextosAudio.length)) {
      throw new Error("the audio context opened before the player's first gesture");
    }

    // The page around the canvas (encaje.cjs tries it in every window):
    // no context menu, full screen.
    await pagina_.setViewport({ width: 800, height: 600 });
    const sinMenu = await pagina_.$eval("#juego", (l) =>
      !l.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true })));
    if (!sinMenu) throw new Error("the right button opens the context menu over the game");
    await pagina_.click("#pantalla-completa");
    await pagina_.waitForFunction(() => document.fullscreenElement === document.documentElement,
      { timeout: 5000 });
    // In full screen the control bar is out of sight: leave as the browser's own keys would.
    await pagina_.evaluate(() => document.exitFullscreen());
    await pagina_.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });

    await clic(...CLIC_TITULO);
    await esperarEscena(FASE, 5000);
    await dormir(1000);
    // The title's click is the gesture that lets the page sound.
    const sonido = await pagina_.evaluate(() => ({
      estados: window.contextosAudio.map((c) => c.state),
      empezados: window.sonidosEmpezados,
    }));
    console.log(`sound: audio context ${sonido.estados.join(", ")}; ${sonido.empezados} sounds started by the stage map`);
    if (!sonido.estados.includes("running") || sonido.empezados < 2) {
      throw new Error("the title's click did not start the sound");
    }
    await capturar("2_mapa.png");
    await clic(...CLIC_MAPA);
    await esperarEscena(JUEGO, 5000);

    // The solution's frames, in ms of play from the page's first turn of play.
    const inicioJuego = (await pagina_.evaluate(() => window.escenas))
      .filter((e) => e.escena === JUEGO).pop().ms;
    const desfase = await desfaseReloj(pagina_);
    for (const { frame, boton, x, y } of solucion) {
      await esperarHasta(desfase + inicioJuego + frame * MS_POR_FRAME);
      await clic(x, y, boton === 3 ? "right" : "left");
    }
    await capturar("3_juego.png");
    await esperarEscena(RESUMEN, 60000);
    const escenas = await pagina_.evaluate(() => window.escenas);
    const finJuego = escenas.filter((e) => e.escena === RESUMEN).pop().ms;
    const segundosJuego = (finJuego - inicioJuego) / 1000;
    const ritmo = segundosJuego / SEGUNDOS_JUEGO_ESCRITORIO;
    console.log(`first title frame: ${(msTitulo / 1000).toFixed(2)} s after navigation (at most ${MS_PRIMER_TITULO / 1000} s)`);
    console.log(`stage 0 won after ${segundosJuego.toFixed(2)} s of play; the desktop: ${SEGUNDOS_JUEGO_ESCRITORIO} s; pace ${ritmo.toFixed(3)} (within ${1 - TOLERANCIA_RITMO}..${1 + TOLERANCIA_RITMO})`);
    if (Math.abs(ritmo - 1) > TOLERANCIA_RITMO) throw new Error("the pace of play differs from the desktop's");
    await capturar("4_resumen.png");

    // On to stage 1 (the summary takes a click once it has counted: click
    // again until it does), then leave the game from its pause menu.
    for (let intento = 0; await escenaActual(pagina_) === RESUMEN && intento < 20; intento++) {
      await clic(...CLIC_TITULO);
      await dormir(MS_REINTENTO_RESUMEN);
    }
    await esperarEscena(FASE, 5000);
    await clic(...CLIC_MAPA);
    await esperarEscena(JUEGO, 5000);
    await dormir(500);
    await pagina_.keyboard.press("Escape");
    await esperarEscena(PAUSA, 5000);
    await capturar("5_pausa.png");
    await clic(...CLIC_EXIT);
    await esperarEscena(CONFIRMAR_SALIR, 5000);
    await clic(...CLIC_YES);
    await pagina_.waitForSelector("#fin:not([hidden])", { timeout: 5000 });
    const aviso = await pagina_.$eval("#fin", (f) => f.textContent);
    await capturar("6_fin.png");
    const bytes = enviados();  // one load of the page
    // "Play again" reloads the page: wait for the new page before asking it
    // anything, or the question may land in the old one as it goes.
    await Promise.all([pagina_.waitForNavigation({ waitUntil: "load" }), pagina_.click("#otra-vez")]);
    await esperarEscena(INICIO, 10000);

    const secuencia = escenas.map((e) => e.escena).join(" ");
    console.log(`page: ${(bytes / 1048576).toFixed(2)} MB loaded (at most ${BYTES_PAGINA / 1048576} MB)`);
    console.log(`scenes: ${secuencia}; end message: "${aviso.trim().replace(/\s+/g, " ")}"`);
    if (fallos.length) throw new Error(fallos.join("\n"));
    const errores = [];
    if (secuencia !== `${INICIO} ${FASE} ${JUEGO} ${RESUMEN}`) errores.push(`scenes in the wrong order: ${secuencia}`);
    if (msTitulo > MS_PRIMER_TITULO) errores.push("the title came too late");
    if (bytes > BYTES_PAGINA) errores.push("the page is too heavy");
    if (errores.length) throw new Error(errores.join("\n"));
  } finally {
    await cerrar(navegador, servidor, perfil);
  }
}

main().catch((e) => {
  console.error(`FAILED: ${e.message}`);
  process.exit(1);
});

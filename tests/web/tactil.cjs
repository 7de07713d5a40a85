// Playing by touch, in Debian's Chromium, headless, as a phone held
// sideways (touch emulation): touches on the canvas and the controls do
// not scroll, zoom, select or open a menu; a finger slid off the canvas
// before lifting does nothing; taps alone start the game, pass the stage
// map and win stage 0 at the desktop's pace (Dig and a tap at the loose
// earth, Build and a tap at the gap, at the recorded solution's moments),
// with the magnifier beside a finger held on the playfield; the next
// stage's map selects Dig again; the Pause control opens the pause menu
// (whose EXIT and NO answer taps) and closes it; with a finger resting on
// the canvas, a second finger's tap on Build or Pause acts all the same
// and the resting finger then builds, and the browser taking that finger
// back (touchcancel) does nothing; a hidden tab opens it
// too, with the page's sound suspended until the tab is shown again. Any
// page error, failed request or console error fails. Screenshots go into
// the work directory.
//
//   node tactil.cjs <page dir> <stage 0 solution> <work dir>
"use strict";

const path = require("path");
const {
  vigilar, registrarEscenas, dormir, escenaActual, esperarEscena, puntoDelJuego, desfaseReloj, esperarHasta,
  leerSolucion, probar, leerLupa,
} = require("./navegador.cjs");

const INICIO = 1, JUEGO = 2, FASE = 3, RESUMEN = 4, PAUSA = 7, CONFIRMAR_SALIR = 11;
const TELEFONO = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SEGUNDOS_JUEGO_ESCRITORIO = 16.2;
const MS_POR_FRAME = 35 / 2;
const TOLERANCIA_RITMO = 0.05;
const TOQUE_TITULO = [320, 240];
const TOQUE_MAPA = [330, 250];
const TOQUE_EXIT = [250, 300];
const TOQUE_NO = [380, 320];
// The tool each button of the recorded solution stands for.
const HERRAMIENTA = { 1: "#construir", 3: "#cavar" };
// A finger held on the playfield before the first move, well before the
// solution's first tap.
const FRAME_LUPA = 60;
// The magnifier shows this patch of the game (game pixels across and
// down); where it is sampled, as shares of its size from its centre (off
// the cross at the finger's spot). One sample may miss, on a moving moflo.
const CAMPO_LUPA = { ancho: 96, alto: 72 };
const MUESTRAS_LUPA = [[-0.3, 0], [0.3, 0], [0, -0.3], [0, 0.3], [0.2, 0.2], [-0.2, -0.25]];
const MS_REINTENTO = 500;

const [, , pagina, archivoSolucion, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node tactil.cjs <page dir> <stage 0 solution> <work dir>");
  process.exit(2);
}

probar(pagina, trabajo, async ({ navegador, url, fallos }) => {
  const solucion = leerSolucion(archivoSolucion);
  const pagina_ = await navegador.newPage();
  vigilar(pagina_, fallos);
  await pagina_.setViewport(TELEFONO);
  await registrarEscenas(pagina_);
  // The buttons of the mouse events the page makes on the canvas.
  await pagina_.evaluateOnNewDocument(() => {
    window.botonesLienzo = [];
    window.addEventListener("mousedown", (e) => {
      if (e.target.id === "juego") window.botonesLienzo.push(e.button);
    }, true);
  });
  const esperar = (escena, ms) => esperarEscena(pagina_, escena, ms, fallos);
  const dedo = pagina_.touchscreen;
  const tocar = async (x, y) => {
    const p = await puntoDelJuego(pagina_, x, y);
    await dedo.tap(p.x, p.y);
  };
  const sonido = () => pagina_.evaluate(() => window.contextosAudio.map((c) => c.state).join(", "));
  const capturar = (nombre) => pagina_.screenshot({ path: path.join(trabajo, nombre) });

  await pagina_.goto(url, { waitUntil: "load" });
  await esperar(INICIO, 10000);

  // Touches on the canvas and the controls neither scroll, zoom, select
  // nor call out a menu.
  const sueltos = await pagina_.evaluate(() => ["#juego", "#cavar", "#construir", "#pausar", "#pantalla-completa"]
    .filter((selector) => {
      const e = document.querySelector(selector), estilo = getComputedStyle(e);
      const menu = e.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
      return menu || estilo.touchAction !== "none" || estilo.userSelect !== "none";
    }));
  if (sueltos.length) throw new Error(`touches may scroll, zoom, select or open a menu on ${sueltos}`);

  // A finger slid off the canvas before it lifts does not start the game.
  const titulo = await puntoDelJuego(pagina_, ...TOQUE_TITULO);
  const fuera = await pagina_.$eval("#juego", (l) => l.getBoundingClientRect().left / 2);
  await dedo.touchStart(titulo.x, titulo.y);
  await dedo.touchMove(fuera, titulo.y);
  await dedo.touchEnd();
  await dormir(500);
  if (await escenaActual(pagina_) !== INICIO) throw new Error("a finger slid off the canvas started the game");

  await tocar(...TOQUE_TITULO);
  await esperar(FASE, 5000);
  await dormir(300);
  const sonando = await sonido();
  console.log(`sound after the title's tap: ${sonando}`);
  if (!sonando.includes("running")) throw new Error("the title's tap did not start the sound");
  await tocar(...TOQUE_MAPA);
  await esperar(JUEGO, 5000);

  const inicioJuego = (await pagina_.evaluate(() => window.escenas)).filter((e) => e.escena === JUEGO).pop().ms;
  const desfase = await desfaseReloj(pagina_);
  const momento = (frame) => desfase + inicioJuego + frame * MS_POR_FRAME;

  // A finger held on the playfield: the magnifier stands beside it,
  // showing the game; lifted off the canvas, the finger does nothing.
  await esperarHasta(momento(FRAME_LUPA));
  const primera = solucion[0];
  const sobre = await puntoDelJuego(pagina_, primera.x, primera.y);
  await dedo.touchStart(sobre.x, sobre.y);
  await dormir(150);
  const lupa = await leerLupa(pagina_, sobre.x, sobre.y, CAMPO_LUPA, MUESTRAS_LUPA);
  console.log(`magnifier: ${lupa.w}x${lupa.h} at (${lupa.x.toFixed(0)}, ${lupa.y.toFixed(0)}) beside the finger at (${sobre.x.toFixed(0)}, ${sobre.y.toFixed(0)}); ${lupa.aciertos} of ${MUESTRAS_LUPA.length} samples show the game there`);
  await capturar("1_lupa.png");
  await dedo.touchMove(fuera, sobre.y);
  await dedo.touchEnd();
  const oculta = await pagina_.$eval("#lupa", (l) => l.hidden);
  const tapada = lupa.x <= sobre.x && sobre.x <= lupa.x + lupa.w && lupa.y <= sobre.y && sobre.y <= lupa.y + lupa.h;
  if (!lupa.visible || tapada || !oculta || lupa.aciertos < MUESTRAS_LUPA.length - 1) {
    throw new Error(`the magnifier ${JSON.stringify(lupa)} is not beside the finger at (${sobre.x}, ${sobre.y}) showing the game, or stays (${!oculta})`);
  }

  // The recorded solution by taps: the tool, then the cube.
  for (const { frame, boton, x, y } of solucion) {
    await esperarHasta(momento(frame) - 150);
    await pagina_.tap(HERRAMIENTA[boton]);
    await esperarHasta(momento(frame));
    await tocar(x, y);
  }
  await capturar("2_juego.png");
  await esperar(RESUMEN, 60000);
  const finJuego = (await pagina_.evaluate(() => window.escenas)).filter((e) => e.escena === RESUMEN).pop().ms;
  const segundos = (finJuego - inicioJuego) / 1000;
  const ritmo = segundos / SEGUNDOS_JUEGO_ESCRITORIO;
  console.log(`stage 0 won by taps after ${segundos.toFixed(2)} s of play; the desktop: ${SEGUNDOS_JUEGO_ESCRITORIO} s; pace ${ritmo.toFixed(3)}`);
  if (Math.abs(ritmo - 1) > TOLERANCIA_RITMO) throw new Error("the pace of play by touch differs from the desktop's");

  // On to stage 1; the Pause control opens the pause menu and closes it.
  for (let intento = 0; await escenaActual(pagina_) === RESUMEN && intento < 20; intento++) {
    await tocar(...TOQUE_TITULO);
    await dormir(MS_REINTENTO);
  }
  await esperar(FASE, 5000);
  const elegida = await pagina_.$$eval("#tactil [aria-pressed=true]", (b) => b.map((e) => e.textContent).join());
  if (elegida !== "Dig") throw new Error(`stage 1's map selects ${elegida}, not Dig, though every stage begins by digging`);
  await tocar(...TOQUE_MAPA);
  await esperar(JUEGO, 5000);
  await dormir(300);

  // A second finger on the controls while one rests on the canvas.
  const reposo = await puntoDelJuego(pagina_, solucion[0].x, solucion[0].y);
  const quieto = await dedo.touchStart(reposo.x, reposo.y);
  await pagina_.tap("#construir");
  const conOtro = await pagina_.$$eval("#tactil [aria-pressed=true]", (b) => b.map((e) => e.textContent).join());
  await pagina_.evaluate(() => { window.botonesLienzo = []; });
  await quieto.end();
  const hecho = await pagina_.evaluate(() => window.botonesLienzo);
  console.log(`a second finger on Build: ${conOtro} chosen; the resting finger then pressed button ${hecho}`);
  if (conOtro !== "Build" || hecho.join() !== "0") {
    throw new Error(`with a finger on the canvas, a tap on Build chose ${conOtro}, and the finger lifted pressed ${hecho}, not Build's left button`);
  }
  const otraVez = await dedo.touchStart(reposo.x, reposo.y);
  await pagina_.tap("#pausar");
  await esperar(PAUSA, 5000);
  await otraVez.move(fuera, reposo.y);  // slid off: lifted, it does nothing
  await otraVez.end();
  await pagina_.tap("#pausar");
  await esperar(JUEGO, 5000);
  await dormir(300);
  // The browser takes a finger on the canvas back (as for a gesture of its
  // own): nothing happens, and nothing is cancelled that cannot be.
  const sesionDedo = await pagina_.createCDPSession();
  await pagina_.evaluate(() => { window.botonesLienzo = []; });
  await sesionDedo.send("Input.dispatchTouchEvent", {
    type: "touchStart", touchPoints: [{ x: Math.round(reposo.x), y: Math.round(reposo.y), id: 1 }],
  });
  await dormir(100);
  await sesionDedo.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
  await dormir(300);
  const trasCancelar = await pagina_.evaluate(() => window.botonesLienzo);
  if (await escenaActual(pagina_) !== JUEGO || trasCancelar.length) {
    throw new Error(`a finger taken back by the browser pressed ${trasCancelar} or changed the scene`);
  }

  await pagina_.tap("#pausar");
  await esperar(PAUSA, 5000);
  await capturar("3_pausa.png");
  // The menu's items and answers by taps, as by clicks.
  await tocar(...TOQUE_EXIT);
  await esperar(CONFIRMAR_SALIR, 5000);
  await tocar(...TOQUE_NO);
  await esperar(PAUSA, 5000);
  await pagina_.tap("#pausar");
  await esperar(JUEGO, 5000);

  // Another tab in front hides this one: its sound rests, and it comes
  // back in the pause menu.
  await dormir(300);
  const otra = await navegador.newPage();
  await otra.bringToFront();
  await pagina_.waitForFunction(() => document.hidden, { timeout: 5000 });
  await dormir(200);
  const oculto = await sonido();
  await pagina_.bringToFront();
  await esperar(PAUSA, 5000);
  await dormir(200);
  const visible = await sonido();
  console.log(`sound with the tab hidden: ${oculto}; shown again: ${visible}`);
  if (oculto !== "suspended" || visible !== "running") throw new Error("the hidden tab's sound was not suspended and resumed");
  await otra.close();
});

// The page on touch screens, in Debian's Chromium, headless (touch
// emulation), against the same page under a mouse:
// - the prompts say TAP on a touch screen (the title's and the stage map's
//   TAP words, as the build drew them, are on the canvas, and not the CLICK
//   ones) and CLICK alone with a mouse;
// - each control shows only where it acts: none on the title and the map,
//   Dig, Build and Pause in play, Pause alone in the pause menu; "Turn your
//   phone sideways" on a phone held upright (turning makes its picture 4/3
//   as large) but not on a tablet held upright (not 1.3 times as large);
// - a pinch on the title and in play does nothing: no scene changes, no
//   button reaches the game, the page does not zoom;
// - the magnifier shows the same patch of the game, 96 x 72 game pixels, on
//   a tablet and on a phone, larger on the tablet; it never covers the
//   finger, and on a phone held upright it stands outside the picture.
// Any page error, failed request or console error fails. Screenshots go
// into the work directory.
//
//   node pantalla_tactil.cjs <page dir> <pictures dir> <stage 0 solution> <work dir>
"use strict";

const fs = require("fs");
const path = require("path");
const {
  vigilar, registrarEscenas, dormir, escenaActual, esperarEscena, puntoDelJuego, leerSolucion, probar, leerLupa,
} = require("./navegador.cjs");

const INICIO = 1, JUEGO = 2, FASE = 3, PAUSA = 7;
const TABLETA = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const TABLETA_VERTICAL = { ...TABLETA, width: 768, height: 1024 };
const TELEFONO_VERTICAL = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const ESCRITORIO = { width: 1024, height: 768, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const TOQUE_TITULO = [320, 240];
const TOQUE_MAPA = [330, 250];
const CAMPO_LUPA = { ancho: 96, alto: 72 };
// Where the magnifier is sampled, as shares of its size from its centre
// (off the cross at the finger's spot); one sample may miss, on a moving
// moflo.
const MUESTRAS_LUPA = [[-0.4, 0], [0.4, 0], [0, -0.4], [0, 0.4], [0.3, 0.3], [-0.3, -0.35], [-0.35, 0.3]];
// The share of a prompt's own pixels the canvas must show (the overlay
// tile shades a few of them), and of the other prompt's it must not.
const PARTE_AVISO = 0.8;
// The clicked title stays half a second into the stage map's scene.
const MS_TITULO_PULSADO = 800;

const [, , pagina, imagenes, archivoSolucion, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node pantalla_tactil.cjs <page dir> <pictures dir> <stage 0 solution> <work dir>");
  process.exit(2);
}

// A 24-bit BMP's pixels, as [r, g, b] by y * width + x.
function leerBmp(ruta) {
  const b = fs.readFileSync(ruta);
  const inicio = b.readUInt32LE(10), ancho = b.readInt32LE(18), alto = Math.abs(b.readInt32LE(22));
  const fila = Math.ceil(ancho * 3 / 4) * 4, abajoArriba = b.readInt32LE(22) > 0;
  const pixeles = [];
  for (let y = 0; y < alto; y++) {
    const base = inicio + (abajoArriba ? alto - 1 - y : y) * fila;
    for (let x = 0; x < ancho; x++) pixeles.push([b[base + 3 * x + 2], b[base + 3 * x + 1], b[base + 3 * x]]);
  }
  return { ancho, pixeles };
}
// The pixels of picture `a` (not its key) that picture `b` lacks, as
// [x, y, r, g, b]: the words only `a` says.
function propios(a, b) {
  const pa = leerBmp(path.join(imagenes, a)), pb = leerBmp(path.join(imagenes, b));
  const clave = ([r, g, b_]) => r === 0 && g === 255 && b_ === 0;
  return pa.pixeles.flatMap((c, i) => (clave(c) || c.every((v, k) => v === pb.pixeles[i][k]) ? []
    : [[i % pa.ancho, Math.floor(i / pa.ancho), ...c]]));
}
const PALABRAS = {
  [INICIO]: { tap: propios("frames/tactil/principal_1.bmp", "frames/principal_1.bmp"),
    click: propios("frames/principal_1.bmp", "frames/tactil/principal_1.bmp") },
  [FASE]: { tap: propios("frames/tactil/fase.bmp", "frames/fases/fase.bmp"),
    click: propios("frames/fases/fase.bmp", "frames/tactil/fase.bmp") },
};

// The share of `pixeles` that the canvas shows.
function parteVista(p, pixeles) {
  return p.evaluate((pixeles) => {
    const datos = document.getElementById("juego").getContext("2d").getImageData(0, 0, 640, 480).data;
    const iguales = pixeles.filter(([x, y, r, g, b]) => {
      const i = 4 * (y * 640 + x);
      return Math.abs(datos[i] - r) <= 12 && Math.abs(datos[i + 1] - g) <= 12 && Math.abs(datos[i + 2] - b) <= 12;
    }).length;
    return iguales / pixeles.length;
  }, pixeles);
}

// The controls the player sees.
const vistos = (p) => p.evaluate(() => ["cavar", "construir", "pausar", "girar"].filter((id) => {
  const e = document.getElementById(id);
  return !e.hidden && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
}).join(",") || "none");

// Two fingers on the canvas, one after the other, spread apart and lifted.
async function pellizcar(p, x, y) {
  const sesion = await p.createCDPSession();
  const punto = (dx, id) => ({ x: Math.round(x + dx), y: Math.round(y), id });
  await sesion.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [punto(-10, 1)] });
  await sesion.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [punto(-10, 1), punto(10, 2)] });
  for (let paso = 1; paso <= 5; paso++) {
    await sesion.send("Input.dispatchTouchEvent", {
      type: "touchMove", touchPoints: [punto(-10 - 12 * paso, 1), punto(10 + 12 * paso, 2)],
    });
  }
  await sesion.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await sesion.detach();
  await dormir(600);
}

// The magnifier beside a finger held at the game's pixel (x, y): its box,
// the canvas's, and how many samples show the game where they stand for.
async function lupaEn(p, x, y) {
  const sobre = await puntoDelJuego(p, x, y);
  const toque = await p.touchscreen.touchStart(sobre.x, sobre.y);
  await dormir(200);
  const lupa = await leerLupa(p, sobre.x, sobre.y, CAMPO_LUPA, MUESTRAS_LUPA);
  return { ...lupa, dedo: sobre, toque };
}

const dentro = (c, x, y) => x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
const solapan = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

probar(pagina, trabajo, async ({ navegador, url, fallos, errores }) => {
  const solucion = leerSolucion(archivoSolucion);
  const abrir = async (pantalla) => {
    const p = await navegador.newPage();
    vigilar(p, fallos);
    await p.setViewport(pantalla);
    await registrarEscenas(p);
    await p.evaluateOnNewDocument(() => {
      window.botonesLienzo = [];
      window.addEventListener("mousedown", (e) => {
        if (e.target.id === "juego") window.botonesLienzo.push(e.button);
      }, true);
    });
    await p.goto(url, { waitUntil: "load" });
    await esperarEscena(p, INICIO, 10000, fallos);
    await dormir(300);
    return p;
  };
  const tocar = async (p, x, y) => {
    const punto = await puntoDelJuego(p, x, y);
    await p.touchscreen.tap(punto.x, punto.y);
  };
  const clic = async (p, x, y) => {
    const punto = await puntoDelJuego(p, x, y);
    await p.mouse.click(punto.x, punto.y);
  };
  const comprobar = (que, visto, esperado) => {
    console.log(`${que}: ${visto}`);
    if (visto !== esperado) errores.push(`${que}: ${visto}, not ${esperado}`);
  };
  const aviso = async (p, que, escena, tactil) => {
    const tap = await parteVista(p, PALABRAS[escena].tap), click = await parteVista(p, PALABRAS[escena].click);
    console.log(`${que}: ${(100 * tap).toFixed(0)} % of the TAP words' own pixels, ${(100 * click).toFixed(0)} % of the CLICK words'`);
    if (Math.min(tactil ? tap : click, 1 - (tactil ? click : tap)) < PARTE_AVISO) {
      errores.push(`${que} should say ${tactil ? "TAP" : "CLICK"} alone`);
    }
  };

  // With a mouse: CLICK, and no touch controls.
  const raton = await abrir(ESCRITORIO);
  await aviso(raton, "the title with a mouse", INICIO, false);
  comprobar("controls with a mouse", await vistos(raton), "none");
  await clic(raton, ...TOQUE_TITULO);
  await esperarEscena(raton, FASE, 5000, fallos);
  await dormir(MS_TITULO_PULSADO);
  await aviso(raton, "the stage map with a mouse", FASE, false);
  await raton.close();

  // A tablet: the title and the map say TAP, pinches do nothing, the
  // controls come where they act, the magnifier shows its patch.
  const tableta = await abrir(TABLETA);
  await aviso(tableta, "the title on a tablet", INICIO, true);
  comprobar("controls on the title", await vistos(tableta), "none");
  await tableta.screenshot({ path: path.join(trabajo, "1_titulo_tableta.png") });
  const centro = await puntoDelJuego(tableta, ...TOQUE_TITULO);
  await pellizcar(tableta, centro.x, centro.y);
  const escala = () => tableta.evaluate(() => window.visualViewport.scale);
  comprobar("the title after a pinch: scene, zoom", `${await escenaActual(tableta)}, ${await escala()}`, `${INICIO}, 1`);
  await tocar(tableta, ...TOQUE_TITULO);
  await esperarEscena(tableta, FASE, 5000, fallos);
  await dormir(MS_TITULO_PULSADO);
  await aviso(tableta, "the stage map on a tablet", FASE, true);
  comprobar("controls on the stage map", await vistos(tableta), "none");
  await tocar(tableta, ...TOQUE_MAPA);
  await esperarEscena(tableta, JUEGO, 5000, fallos);
  await dormir(300);
  comprobar("controls in play", await vistos(tableta), "cavar,construir,pausar");
  await tableta.evaluate(() => { window.botonesLienzo = []; });
  const juego = await puntoDelJuego(tableta, solucion[0].x, solucion[0].y);
  await pellizcar(tableta, juego.x, juego.y);
  comprobar("a pinch in play: scene, buttons, zoom",
    `${await escenaActual(tableta)}, ${(await tableta.evaluate(() => window.botonesLienzo)).join() || "none"}, ${await escala()}`,
    `${JUEGO}, none, 1`);

  const lupas = {};
  const probarLupa = async (p, que, fuera) => {
    const lupa = await lupaEn(p, solucion[0].x, solucion[0].y);
    await p.screenshot({ path: path.join(trabajo, `lupa_${que}.png`) });
    await lupa.toque.end();
    const ancho = lupa.caja.right - lupa.caja.left;
    console.log(`the magnifier ${que}: ${ancho.toFixed(0)}x${(lupa.caja.bottom - lupa.caja.top).toFixed(0)} at ` +
      `(${lupa.caja.left.toFixed(0)}, ${lupa.caja.top.toFixed(0)}), the finger at (${lupa.dedo.x.toFixed(0)}, ` +
      `${lupa.dedo.y.toFixed(0)}); ${lupa.aciertos} of ${MUESTRAS_LUPA.length} samples show the game's ` +
      `${CAMPO_LUPA.ancho}x${CAMPO_LUPA.alto} patch`);
    if (!lupa.visible || lupa.aciertos < MUESTRAS_LUPA.length - 1) {
      errores.push(`the magnifier ${que} does not show the game's ${CAMPO_LUPA.ancho}x${CAMPO_LUPA.alto} patch`);
    }
    if (dentro(lupa.caja, lupa.dedo.x, lupa.dedo.y)) errores.push(`the magnifier ${que} covers the finger`);
    if (fuera && solapan(lupa.caja, lupa.lienzo)) errores.push(`the magnifier ${que} covers the picture`);
    lupas[que] = ancho;
  };
  await probarLupa(tableta, "on a tablet", false);

  await tableta.tap("#pausar");
  await esperarEscena(tableta, PAUSA, 5000, fallos);
  comprobar("controls in the pause menu", await vistos(tableta), "pausar");
  await tableta.setViewport(TABLETA_VERTICAL);
  await dormir(500);
  comprobar("controls in the pause menu on a tablet held upright", await vistos(tableta), "pausar");
  await tableta.close();

  // A phone held upright: the magnifier in the empty page above the
  // picture, showing the same patch, smaller than on the tablet.
  const telefono = await abrir(TELEFONO_VERTICAL);
  comprobar("controls on the title on a phone held upright", await vistos(telefono), "girar");
  await tocar(telefono, ...TOQUE_TITULO);
  await esperarEscena(telefono, FASE, 5000, fallos);
  await tocar(telefono, ...TOQUE_MAPA);
  await esperarEscena(telefono, JUEGO, 5000, fallos);
  await dormir(300);
  await probarLupa(telefono, "on a phone held upright", true);
  if (!(lupas["on a phone held upright"] < lupas["on a tablet"])) {
    errores.push(`the magnifier is no larger on a tablet (${lupas["on a tablet"]} px) than on a phone (${lupas["on a phone held upright"]} px)`);
  }
  await telefono.close();
});

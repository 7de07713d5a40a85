// The browser build draws what the desktop build draws: the scenes of
// tools/capturar_comparables (title, stage 0's first frame, its pause menu, a
// stage summary, stage 0 and a gem stage some turns into play) rendered by both builds
// and compared pixel by pixel. A
// pixel counts as equal when no channel differs by more than TOLERANCIA:
// the canvas blends translucent pictures in premultiplied alpha and rounds
// a level or two away from SDL. Text is drawn by the browser's own font
// rasteriser from the same font file, with its own anti-aliasing and glyph
// placement; only that many pixels of a scene may differ beyond the
// tolerance, and none on the playfield of a scene of play. Writes both captures and a picture of the differences of
// every scene into the work directory.
//
//   node escenas.cjs <capture page dir> <desktop build dir> <work dir>
"use strict";

const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { servir, abrirNavegador, vigilar, cerrar } = require("./navegador.cjs");

// The scenes, and where each must match within the tolerance everywhere:
// the playfield above the status bar, whose texts are the clock's 40-point
// digits, which both builds draw alike.
const CAMPO = { x: 0, y: 0, w: 640, h: 440 };
const ESCENAS = [
  { nombre: "titulo", exacta: null },
  { nombre: "etapa", exacta: CAMPO },
  { nombre: "pausa", exacta: null },
  { nombre: "cubierto", exacta: CAMPO },  // moflos behind blocks drawn again over them
  { nombre: "resumen", exacta: null },
  { nombre: "pasos", exacta: CAMPO },  // the sea and the block frames stepped, a block taken out
  { nombre: "gemas", exacta: CAMPO },  // the same on a stage of gems
  { nombre: "fila", exacta: CAMPO },   // moflos walking close one behind another
];
const TOLERANCIA = 4;              // per channel, in levels of 255
const PIXELES_TEXTO_MAXIMOS = 0.01;  // of the screen, beyond the tolerance

const [, , paginaCapturas, escritorio, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node escenas.cjs <capture page dir> <desktop build dir> <work dir>");
  process.exit(2);
}

function leerPpm(datos) {
  const cabecera = datos.toString("latin1", 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!cabecera) throw new Error("not a binary PPM picture");
  return { ancho: Number(cabecera[1]), alto: Number(cabecera[2]), rgb: datos.subarray(cabecera[0].length) };
}

function escribirPpm(archivo, ancho, alto, rgb) {
  fs.writeFileSync(archivo, Buffer.concat([Buffer.from(`P6\n${ancho} ${alto}\n255\n`), rgb]));
}

// Pixels beyond the tolerance (in all, and within `zona`), the largest
// difference, and a picture of them: the desktop's frame dimmed, differing
// pixels in red.
function comparar(a, b, zona) {
  if (a.ancho !== b.ancho || a.alto !== b.alto) throw new Error("the captures differ in size");
  const diferencia = Buffer.alloc(a.rgb.length);
  let distintos = 0, enZona = 0, maxima = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    const d = Math.max(Math.abs(a.rgb[i] - b.rgb[i]), Math.abs(a.rgb[i + 1] - b.rgb[i + 1]),
      Math.abs(a.rgb[i + 2] - b.rgb[i + 2]));
    maxima = Math.max(maxima, d);
    if (d > TOLERANCIA) {
      distintos++;
      const x = (i / 3) % a.ancho, y = Math.floor(i / 3 / a.ancho);
      if (zona && x >= zona.x && x < zona.x + zona.w && y >= zona.y && y < zona.y + zona.h) enZona++;
      diferencia[i] = 255;
    } else {
      diferencia[i] = diferencia[i + 1] = diferencia[i + 2] = a.rgb[i + 1] >> 2;
    }
  }
  return { distintos, enZona, maxima, diferencia };
}

async function capturasDelNavegador() {
  const fallos = [];
  const { servidor, url } = await servir(path.resolve(paginaCapturas));
  const { navegador, perfil } = await abrirNavegador(trabajo);
  try {
    const pagina = await navegador.newPage();
    vigilar(pagina, fallos);
    await pagina.goto(url, { waitUntil: "load" });
    await pagina.waitForFunction(() => typeof FS !== "undefined" && FS.analyzePath("/capturas/listo").exists,
      { timeout: 30000, polling: 50 });
    const capturas = {};
    for (const { nombre: escena } of ESCENAS) {
      const base64 = await pagina.evaluate((n) => {
        const datos = FS.readFile(`/capturas/${n}.ppm`);
        let texto = "";
        for (let i = 0; i < datos.length; i += 0x8000) {
          texto += String.fromCharCode.apply(null, datos.subarray(i, i + 0x8000));
        }
        return btoa(texto);
      }, escena);
      capturas[escena] = Buffer.from(base64, "base64");
    }
    if (fallos.length) throw new Error(fallos.join("\n"));
    return capturas;
  } finally {
    await cerrar(navegador, servidor, perfil);
  }
}

async function main() {
  const dirEscritorio = path.join(path.resolve(trabajo), "escritorio");
  fs.rmSync(dirEscritorio, { recursive: true, force: true });
  fs.mkdirSync(dirEscritorio, { recursive: true });
  const dirBuild = path.resolve(escritorio);
  execFileSync(path.join(dirBuild, "herramientas", "capturar_comparables"), [dirEscritorio], {
    cwd: dirBuild,
    env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" },
    stdio: "inherit",
  });
  const web = await capturasDelNavegador();
  const errores = [];
  for (const { nombre: escena, exacta } of ESCENAS) {
    const a = leerPpm(fs.readFileSync(path.join(dirEscritorio, `${escena}.ppm`)));
    const b = leerPpm(web[escena]);
    fs.writeFileSync(path.join(trabajo, `${escena}_web.ppm`), web[escena]);
    const { distintos, enZona, maxima, diferencia } = comparar(a, b, exacta);
    escribirPpm(path.join(trabajo, `${escena}_diferencias.ppm`), a.ancho, a.alto, diferencia);
    const parte = distintos / (a.ancho * a.alto);
    console.log(`${escena}: ${distintos} pixels (${(100 * parte).toFixed(2)} %) differ by more than ` +
      `${TOLERANCIA}; largest difference ${maxima}` + (exacta ? `; ${enZona} of them on the playfield` : ""));
    if (parte > PIXELES_TEXTO_MAXIMOS || enZona > 0) {
      errores.push(`${escena}: the browser's frame differs from the desktop's`);
    }
  }
  if (errores.length) throw new Error(errores.join("\n"));
}

main().catch((e) => {
  console.error(`FAILED: ${e.message}`);
  process.exit(1);
});

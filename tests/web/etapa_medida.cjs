// The stage a script that measures the page asks for (window.moflosEtapaMedida,
// set before the page loads): a stage's number starts the game there; any
// other value is refused, and the game starts on the first stage as it
// always does. Which stage is being played shows in the status bar, one
// icon for each of its moflos (stage 0 has one, stage 6 ten).
//
//   node etapa_medida.cjs <page dir> <work dir>
"use strict";

const { vigilar, registrarEscenas, dormir, mandos, probar } = require("./navegador.cjs");

const JUEGO = 2;
const CLIC_MAPA = [330, 250];
// The moflo icons of the status bar: 20 px apart from x = 130.
const ICONOS = { x: 130, y: 445, paso: 20, alto: 20, mas: 10 };  // the apples from x = 350

const [, , pagina, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node etapa_medida.cjs <page dir> <work dir>");
  process.exit(2);
}

// A value asked for, as a script would set it, and the icons it must show.
const CASOS = [
  { nombre: "none", valor: undefined, moflos: 1 },
  { nombre: "6", valor: 6, moflos: 10 },
  { nombre: "the text \"6\"", valor: "6", moflos: 1 },
  { nombre: "31, past the last stage", valor: 31, moflos: 1 },
  { nombre: "2.5", valor: 2.5, moflos: 1 },
];

// How many icon places of the status bar hold anything but black.
function iconosEnBarra(pagina_) {
  return pagina_.evaluate(({ x, y, paso, alto, mas }) => {
    const contexto = document.getElementById("juego").getContext("2d");
    let llenas = 0;
    for (let i = 0; i < mas; i++) {
      const datos = contexto.getImageData(x + paso * i, y, paso, alto).data;
      let tinta = false;
      for (let j = 0; j < datos.length && !tinta; j += 4) tinta = datos[j] + datos[j + 1] + datos[j + 2] > 96;
      if (tinta) llenas++;
    }
    return llenas;
  }, ICONOS);
}

probar(pagina, trabajo, async ({ navegador, url, fallos, errores }) => {
  await Promise.all(CASOS.map(async (caso) => {
    const pagina_ = await navegador.newPage();
    vigilar(pagina_, fallos);
    await registrarEscenas(pagina_);
    if (caso.valor !== undefined) {
      await pagina_.evaluateOnNewDocument((valor) => {
        window.moflosEtapaMedida = valor;
      }, caso.valor);
    }
    const { esperarEscena, clic, alMapa } = mandos(pagina_, fallos);
    await alMapa(url, 60000);
    await clic(...CLIC_MAPA);
    await esperarEscena(JUEGO, 10000);
    await dormir(300);
    const vistos = await iconosEnBarra(pagina_);
    if (vistos !== caso.moflos) {
      errores.push(`asked for ${caso.nombre}: the status bar shows ${vistos} moflos, not ${caso.moflos}`);
    }
    await pagina_.close();
  }));
});

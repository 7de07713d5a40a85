// The page on every screen, in Debian's Chromium, headless: for desktop
// windows and phones held either way, loaded afresh in each, the canvas
// must be the largest 4:3 picture that fits to within 10 % of the limiting
// dimension (a whole scale of the screen's pixels where one comes that close) from the first animation frame that shows it and still once the game has
// set its video mode, wholly on the screen, with every control visible, at
// least 44 CSS px a side, and beside or under it, never over it, and the page exactly the screen wide
// (no zoom-out), and nothing on the page shifts while it loads and starts.
// Touch screens show the touch controls, upright phones the
// line that suggests turning them. Turning a phone refits the canvas; full
// screen gives the canvas the screen, keeping only the touch controls and
// the way out; the Full screen control is offered only where full screen
// is allowed (not in an iframe without allow="fullscreen"). Screenshots go into the work
// directory.
//
//   node encaje.cjs <page dir> <work dir>
"use strict";

const path = require("path");
const { vigilar, probar } = require("./navegador.cjs");

const CERCANIA = 0.9;  // of the largest 4:3 picture the viewport holds
// The title comes once the game has set its video mode, when Emscripten
// resets the canvas's style: a little past it the fit must still hold.
const MS_ASENTAR = 300;

const ESCRITORIO = { deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const TELEFONO = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// `entera`: the canvas a whole scale of the screen's pixels gives, where one
// comes close enough to the largest fit.
const PANTALLAS = [
  { nombre: "1920x1080", width: 1920, height: 1080, ...ESCRITORIO },
  { nombre: "1400x1100", width: 1400, height: 1100, ...ESCRITORIO, entera: "1280x960" },
  { nombre: "2000x1500", width: 2000, height: 1500, ...ESCRITORIO, entera: "1920x1440" },
  // Four screen pixels per game pixel here, where no whole CSS scale fits.
  { nombre: "900x700-at-3x", width: 900, height: 700, ...ESCRITORIO, deviceScaleFactor: 3, entera: "853x640" },
  { nombre: "1920x955", width: 1920, height: 955, ...ESCRITORIO },
  { nombre: "1366x657", width: 1366, height: 657, ...ESCRITORIO },
  { nombre: "tablet", width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { nombre: "phone-landscape", width: 844, height: 390, ...TELEFONO },
  { nombre: "phone-portrait", width: 390, height: 844, ...TELEFONO },
];

const [, , pagina, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node encaje.cjs <page dir> <work dir>");
  process.exit(2);
}

const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));

// What the page shows: the canvas's box, the visible controls' boxes, the
// page's width and zoom, and the canvas's box at its first animation frame.
function medir(pagina_) {
  return pagina_.evaluate(() => {
    const caja = (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    };
    const visibles = [...document.querySelectorAll("#barra button, #girar")]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => ({ texto: e.textContent.trim(), boton: e.tagName === "BUTTON", ...caja(e) }));
    return {
      lienzo: caja(document.getElementById("juego")),
      primero: window.primerLienzo,
      controles: visibles,
      ancho: window.innerWidth,
      alto: window.innerHeight,
      desplazado: window.desplazado,
      anchoPagina: document.documentElement.scrollWidth,
      altoPagina: document.documentElement.scrollHeight,
      zoom: window.visualViewport.scale,
    };
  });
}

// The smallest control a finger hits surely, either way, in CSS px.
const DEDO = 44;

// Everything wrong with what the page shows in a `ancho` x `alto` viewport.
function juzgar(m, ancho, alto) {
  const errores = [];
  const mayor = Math.min(ancho / 640, alto / 480);
  const { lienzo } = m;
  if (m.ancho !== ancho || m.anchoPagina > ancho || m.altoPagina > alto || m.zoom !== 1) {
    errores.push(`the page is ${m.anchoPagina}x${m.altoPagina} in a ${m.ancho} wide viewport at zoom ${m.zoom}`);
  }
  if (lienzo.w / 640 < CERCANIA * mayor) {
    errores.push(`the canvas is ${lienzo.w.toFixed(1)} wide, under ${CERCANIA * 100} % of ${(640 * mayor).toFixed(1)}`);
  }
  if (Math.abs(lienzo.w * 3 - lienzo.h * 4) > 4) errores.push(`the canvas is not 4:3: ${lienzo.w}x${lienzo.h}`);
  const dentro = (c) => c.x >= 0 && c.y >= 0 && c.x + c.w <= ancho + 0.5 && c.y + c.h <= alto + 0.5;
  if (!dentro(lienzo)) errores.push(`the canvas at ${JSON.stringify(lienzo)} is not wholly visible`);
  for (const c of m.controles) {
    if (!dentro(c)) errores.push(`"${c.texto}" is not wholly visible`);
    const encima = c.x < lienzo.x + lienzo.w && c.x + c.w > lienzo.x && c.y < lienzo.y + lienzo.h && c.y + c.h > lienzo.y;
    if (encima) errores.push(`"${c.texto}" lies over the picture`);
    if (c.boton && (c.w < DEDO - 0.5 || c.h < DEDO - 0.5)) errores.push(`"${c.texto}" is ${c.w}x${c.h}, under ${DEDO} px a side for a finger`);
  }
  return errores;
}

async function esperarTitulo(pagina_) {
  await pagina_.waitForFunction(() => document.getElementById("juego").dataset.escena === "1", { timeout: 10000 });
}

probar(pagina, trabajo, async ({ navegador, url, fallos, errores }) => {
  for (const pantalla of PANTALLAS) {
    const { nombre, width, height } = pantalla;
    const pagina_ = await navegador.newPage();
    vigilar(pagina_, fallos);
    await pagina_.setViewport(pantalla);
    await pagina_.evaluateOnNewDocument(() => {
      // The layout shifts no input caused, as the browser scores them, and
      // the elements they moved.
      window.desplazado = { total: 0, que: [] };
      new PerformanceObserver((lista) => {
        for (const e of lista.getEntries()) {
          if (e.hadRecentInput) continue;
          window.desplazado.total += e.value;
          for (const f of e.sources) window.desplazado.que.push(f.node ? f.node.id || f.node.nodeName : "?");
        }
      }).observe({ type: "layout-shift", buffered: true });
      const mirar = () => {
        const lienzo = document.getElementById("juego");
        if (!lienzo || getComputedStyle(lienzo).visibility !== "visible") {
          requestAnimationFrame(mirar);
          return;
        }
        const r = lienzo.getBoundingClientRect();
        window.primerLienzo = { w: r.width, h: r.height };
      };
      requestAnimationFrame(mirar);
    });
    await pagina_.goto(url, { waitUntil: "load" });
    await esperarTitulo(pagina_);
    await dormir(MS_ASENTAR);
    const m = await medir(pagina_);
    await pagina_.screenshot({ path: path.join(trabajo, `${nombre}.png`) });
    const textos = m.controles.map((c) => c.texto);
    console.log(`${nombre}: canvas ${m.lienzo.w.toFixed(1)}x${m.lienzo.h.toFixed(1)} at (${m.lienzo.x.toFixed(0)}, ${m.lienzo.y.toFixed(0)}), ` +
      `${(100 * m.lienzo.w / 640 / Math.min(width / 640, height / 480)).toFixed(1)} % of the largest; controls: ${textos.join(", ")}`);
    const propios = juzgar(m, width, height);
    if (m.desplazado.total > 0) {
      propios.push(`the page shifted as it loaded (layout shift ${m.desplazado.total.toFixed(3)}: ${m.desplazado.que.join(", ")})`);
    }
    if (!m.primero || Math.abs(m.primero.w - m.lienzo.w) > 0.5) {
      propios.push(`the first frame's canvas was ${JSON.stringify(m.primero)} wide, not the fitted ${m.lienzo.w}`);
    }
    const visto = `${Math.round(m.lienzo.w)}x${Math.round(m.lienzo.h)}`;
    if (pantalla.entera && visto !== pantalla.entera) propios.push(`the canvas is ${visto}, not the whole scale's ${pantalla.entera}`);
    const tactil = pantalla.hasTouch, vertical = height > width;
    for (const [texto, esperado] of [["Dig", tactil], ["Build", tactil], ["Pause", tactil],
      ["Turn your phone sideways for a larger picture.", tactil && vertical], ["Full screen", true]]) {
      if (textos.includes(texto) !== esperado) propios.push(`"${texto}" ${esperado ? "missing" : "shown"}`);
    }
    errores.push(...propios.map((e) => `${nombre}: ${e}`));

    if (nombre === "phone-landscape") {
      // In full screen the touch controls stay, with the way out.
      await pagina_.tap("#pantalla-completa");
      await pagina_.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
      await dormir(300);
      const completa = await medir(pagina_);
      errores.push(...juzgar(completa, completa.ancho, completa.alto).map((e) => `${nombre} in full screen: ${e}`));
      const quedan = completa.controles.map((c) => c.texto).join(", ");
      if (quedan !== "Dig, Build, Pause, Leave full screen") errores.push(`${nombre} in full screen: the controls are ${quedan}`);
      await pagina_.tap("#pantalla-completa");
      await pagina_.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
      // Turned upright and back: the canvas follows.
      for (const [ancho, alto] of [[height, width], [width, height]]) {
        await pagina_.setViewport({ ...pantalla, width: ancho, height: alto });
        await dormir(300);
        errores.push(...juzgar(await medir(pagina_), ancho, alto).map((e) => `${nombre} turned to ${ancho}x${alto}: ${e}`));
      }
    }
    if (nombre === "1366x657") {
      // Full screen takes the page, the canvas the screen.
      await pagina_.click("#pantalla-completa");
      await pagina_.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
      await dormir(300);
      const completa = await medir(pagina_);
      await pagina_.screenshot({ path: path.join(trabajo, "full-screen.png") });
      errores.push(...juzgar(completa, completa.ancho, completa.alto).map((e) => `full screen: ${e}`));
      if (completa.controles.length) errores.push(`full screen: the controls stay: ${completa.controles.map((c) => c.texto)}`);
      await pagina_.evaluate(() => document.exitFullscreen());
      await pagina_.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
    }
    await pagina_.close();
  }

  // In an iframe the page may offer full screen only when allowed to.
  for (const [permiso, ofrecida] of [["", false], [' allow="fullscreen"', true]]) {
    const pagina_ = await navegador.newPage();
    vigilar(pagina_, fallos);
    await pagina_.setContent(`<iframe src="${url}" width="800" height="600"${permiso}></iframe>`);
    const marco = await (await pagina_.$("iframe")).contentFrame();
    await marco.waitForFunction(() => document.getElementById("juego").dataset.escena === "1", { timeout: 10000 });
    const visto = await marco.$eval("#pantalla-completa", (b) => b.getClientRects().length > 0);
    if (visto !== ofrecida) errores.push(`in an iframe${permiso}: Full screen ${visto ? "offered" : "missing"}`);
    await pagina_.close();
  }
});

// The browser's keys and leaving the page, in Debian's Chromium, headless,
// in a desktop window: the page listens for no `unload`; Tab and Shift+Tab
// move between the canvas and the page's controls, the browser's shortcuts
// are not cancelled on the canvas, Space presses a focused button, while
// the game's own keys stay the game's; reloading asks nothing at the title,
// asks first during a game (and staying keeps the game), and asks nothing
// once the game is left, where Enter presses "Play again". The window
// losing the focus during play opens the pause menu, as on the desktop; in
// the pause menu neither losing nor regaining it changes the scene. Back
// and forward bring the page back at the title.
//
//   node salida.cjs <page dir> <work dir>
"use strict";

const {
  vigilar, registrarEscenas, dormir, escenaActual, esperarEscena, puntoDelJuego, probar,
} = require("./navegador.cjs");

const INICIO = 1, JUEGO = 2, FASE = 3, PAUSA = 7, CONFIRMAR_SALIR = 11;
const CLIC_TITULO = [320, 240];
const CLIC_MAPA = [330, 250];
const CLIC_EXIT = [250, 300];
const CLIC_YES = [240, 320];
const MS_SIN_PREGUNTA = 1500;  // a question would have come by then

const [, , pagina, trabajo] = process.argv;
if (!trabajo) {
  console.error("usage: node salida.cjs <page dir> <work dir>");
  process.exit(2);
}

probar(pagina, trabajo, async ({ navegador, url, fallos, errores }) => {
  const pagina_ = await navegador.newPage();
  vigilar(pagina_, fallos);
  await pagina_.setViewport({ width: 800, height: 600 });
  await registrarEscenas(pagina_);
  await pagina_.evaluateOnNewDocument(() => {
    window.escuchasUnload = 0;
    const escuchar = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (tipo, ...resto) {
      if (tipo === "unload") window.escuchasUnload++;
      return escuchar.call(this, tipo, ...resto);
    };
  });
  // Every key that reaches the page, to see afterwards whether anything
  // cancelled it.
  await pagina_.evaluateOnNewDocument(() => {
    window.teclas = [];
    window.addEventListener("keydown", (e) => window.teclas.push(e), true);
  });
  const preguntas = [];
  pagina_.on("dialog", (d) => {
    preguntas.push(d.type());
    d.dismiss();
  });
  const esperar = (escena, ms) => esperarEscena(pagina_, escena, ms, fallos);
  const clic = async (x, y) => {
    const p = await puntoDelJuego(pagina_, x, y);
    await pagina_.mouse.click(p.x, p.y);
  };
  const enfocado = () => pagina_.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  // A reload asked for by the page itself; whether the browser asked first.
  async function recargar() {
    const antes = preguntas.length;
    const cargada = pagina_.waitForNavigation({ timeout: MS_SIN_PREGUNTA * 3 }).then(() => true, () => false);
    await pagina_.evaluate(() => { setTimeout(() => location.reload(), 0); });
    const recargada = await cargada;
    return { pregunto: preguntas.length > antes, recargada };
  }

  await pagina_.goto(url, { waitUntil: "load" });
  await esperar(INICIO, 10000);

  const cdp = await pagina_.createCDPSession();
  const { result } = await cdp.send("Runtime.evaluate", { expression: "window" });
  const { listeners } = await cdp.send("DOMDebugger.getEventListeners", { objectId: result.objectId });
  const tipos = listeners.map((l) => l.type);
  if (tipos.includes("unload")) errores.push("the page listens for unload, which bars the page cache");
  // Nor did it ever add one (taken off later, the browser still reports
  // it as deprecated).
  if (await pagina_.evaluate(() => window.escuchasUnload) > 0) errores.push("the page added an unload listener");

  // The keys: moves between the canvas and the controls, shortcuts left
  // to the browser, the game's own keys kept.
  await pagina_.evaluate(() => document.getElementById("juego").focus());
  for (const [teclas, desde, hasta] of [
    [["Tab"], "juego", "pantalla-completa"],
    [["Shift", "Tab"], "pantalla-completa", "juego"],
  ]) {
    await pagina_.focus(`#${desde}`);
    for (const t of teclas) await pagina_.keyboard.down(t);
    for (const t of [...teclas].reverse()) await pagina_.keyboard.up(t);
    const ahora = await enfocado();
    if (ahora !== hasta) errores.push(`${teclas.join("+")} from ${desde} left the focus on ${ahora}, not ${hasta}`);
  }
  await pagina_.focus("#juego");
  for (const [teclas, cancelada] of [[["Control", "f"], false], [["Alt", "ArrowLeft"], false], [["Space"], true]]) {
    await pagina_.evaluate(() => { window.teclas = []; });
    for (const t of teclas) await pagina_.keyboard.down(t);
    for (const t of [...teclas].reverse()) await pagina_.keyboard.up(t);
    await dormir(50);
    const vista = await pagina_.evaluate((ultima) => {
      const e = window.teclas.filter((k) => k.key === ultima).pop();
      return e ? e.defaultPrevented : null;
    }, teclas[teclas.length - 1] === "Space" ? " " : teclas[teclas.length - 1]);
    if (vista !== cancelada) errores.push(`${teclas.join("+")} on the canvas: cancelled ${vista}, not ${cancelada}`);
  }
  if (await escenaActual(pagina_) !== INICIO) errores.push("a key left the title");
  await pagina_.focus("#pantalla-completa");
  await pagina_.keyboard.press("Space");
  await pagina_.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 })
    .catch(() => errores.push("Space on Full screen did not press it"));
  await pagina_.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  await pagina_.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });

  // At the title (the page has had the player's keys) a reload asks nothing.
  const alTitulo = await recargar();
  if (alTitulo.pregunto || !alTitulo.recargada) errores.push(`a reload at the title: ${JSON.stringify(alTitulo)}`);
  await esperar(INICIO, 10000);

  await clic(...CLIC_TITULO);
  await esperar(FASE, 5000);
  await clic(...CLIC_MAPA);
  await esperar(JUEGO, 5000);
  await dormir(300);

  // During a game the browser asks; staying keeps the game (paused, if
  // the question took the window's focus).
  const enPartida = await recargar();
  if (!enPartida.pregunto || enPartida.recargada) errores.push(`a reload during a game: ${JSON.stringify(enPartida)}`);
  if (preguntas.some((t) => t !== "beforeunload")) errores.push(`questions asked: ${preguntas}`);
  await dormir(200);
  const trasPregunta = await escenaActual(pagina_);
  if (trasPregunta === PAUSA) {
    await pagina_.keyboard.press("Escape");
    await esperar(JUEGO, 5000);
  } else if (trasPregunta !== JUEGO) {
    errores.push(`staying on the page left scene ${trasPregunta}, not the game`);
  }

  // The window losing the focus pauses play; in the pause menu, focus
  // coming and going changes nothing.
  await pagina_.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
  await esperar(PAUSA, 5000);
  await pagina_.evaluate(() => {
    window.dispatchEvent(new FocusEvent("focus"));
    window.dispatchEvent(new FocusEvent("blur"));
    window.dispatchEvent(new FocusEvent("focus"));
  });
  await dormir(300);
  if (await escenaActual(pagina_) !== PAUSA) errores.push("focus coming and going in the pause menu changed the scene");

  // Leaving the game: then Enter plays again, asking nothing.
  await clic(...CLIC_EXIT);
  await esperar(CONFIRMAR_SALIR, 5000);
  await clic(...CLIC_YES);
  await pagina_.waitForSelector("#fin:not([hidden])", { timeout: 5000 });
  if (await enfocado() !== "otra-vez") errores.push(`the end screen focuses ${await enfocado()}, not "Play again"`);
  const antes = preguntas.length;
  const cargada = pagina_.waitForNavigation({ timeout: 5000 }).then(() => true, () => false);
  await pagina_.keyboard.press("Enter");
  if (!await cargada) errores.push("Enter on the end screen did not play again");
  if (preguntas.length > antes) errores.push("playing again asked before leaving");
  await esperar(INICIO, 10000);

  // Away and back: the page comes back at the title. Whatever keeps it
  // out of the browser's page cache must not be the page's own doing
  // (the test's server forbids storing it).
  const motivos = [];
  const sesion = await pagina_.createCDPSession();
  await sesion.send("Page.enable");
  sesion.on("Page.backForwardCacheNotUsed", (e) => motivos.push(...e.notRestoredExplanations.map((m) => m.reason)));
  await pagina_.goto("about:blank");
  await pagina_.goBack({ waitUntil: "load" });
  await dormir(200);
  const propios = motivos.filter((m) => /Unload|BeforeUnload/i.test(m));
  if (propios.length) errores.push(`back and forward: the page cache refused the page for ${propios}`);
  await pagina_.waitForFunction(() => document.getElementById("juego").dataset.escena === "1", { timeout: 10000 })
    .catch(() => errores.push("back to the page did not bring the title"));
  console.log(`window listeners: ${[...new Set(tipos)].join(", ")}; questions: ${preguntas.join(", ")}; ` +
    `the game after staying: scene ${trasPregunta}; the page cache, on the way back: ${motivos.join(", ") || "used"}`);
});

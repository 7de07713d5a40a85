// Where the page's main thread goes in play, for the benchmark tooling
// (not a test): a stage started through the page's measuring switch
// (window.moflosEtapaMedida) is played by its recorded clicks at a CPU
// throttling rate while DevTools traces the page (its timeline and V8's
// sampling profiler) for some seconds of play. Prints the main thread's
// time per turn split by what it did (the game's animation frames, input
// events, style and layout, paint, the compositor's commit, garbage
// collection, the rest) and, inside the script, by whose code the samples
// fell in: the game in WebAssembly, Emscripten's glue and SDL in
// moflos.js, the canvas's own calls, the page's scripts. The trace is kept
// as <work dir>/traza_<stage>_<rate>x.json for DevTools.
//
//   node perfil.cjs <page dir> <solutions dir> <work dir> <stage> <rate> [seconds of play traced, 8]
"use strict";

const fs = require("fs");
const path = require("path");
const { vigilar, leerSolucion, dormir, mandos, registrarEscenas, probar } = require("./navegador.cjs");

const JUEGO = 2;
const MS_POR_TURNO = 35 / 2;
const CLIC_MAPA = [330, 250];
const CATEGORIAS = ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8", "v8.execute",
  "disabled-by-default-v8.cpu_profiler", "blink.user_timing", "disabled-by-default-devtools.timeline.frame"];
// The timeline's events a task of the main thread is made of, each to the
// share it is counted in (the first that encloses a moment wins).
const PARTES = new Map([
  ["FireAnimationFrame", "animation frames (the game's turns and drawing)"],
  ["EventDispatch", "input events (the page's handlers and SDL's)"],
  ["TimerFire", "timers"],
  ["FunctionCall", "other script"],
  ["V8.GC_SCAVENGER", "garbage collection"], ["MinorGC", "garbage collection"], ["MajorGC", "garbage collection"],
  ["V8.GCScavenger", "garbage collection"], ["V8.GCFinalizeMC", "garbage collection"],
  ["UpdateLayoutTree", "style and layout"], ["Layout", "style and layout"],
  ["PrePaint", "paint"], ["Paint", "paint"], ["PaintImage", "paint"], ["UpdateLayer", "paint"],
  ["Layerize", "compositing (layers and commit)"], ["Commit", "compositing (layers and commit)"],
  ["CompositeLayers", "compositing (layers and commit)"], ["UpdateLayerTree", "compositing (layers and commit)"],
]);
const LLAMADAS_LIENZO = new Set(["drawImage", "fillRect", "clearRect", "fillText", "putImageData", "getImageData",
  "save", "restore", "measureText", "createImageData", "getContext", "strokeText", "beginPath", "fill", "stroke",
  "moveTo", "lineTo"]);

const [, , pagina, soluciones, trabajo, etapaTexto, tasaTexto, segundosTexto] = process.argv;
if (!tasaTexto) {
  console.error("usage: node perfil.cjs <page dir> <solutions dir> <work dir> <stage> <rate> [seconds]");
  process.exit(2);
}
const etapa = Number(etapaTexto), tasa = Number(tasaTexto), segundosTraza = Number(segundosTexto || 8);

// Whose code a sample of V8's profile fell in.
function duenoDe(marco) {
  const nombre = marco.functionName || "", url = marco.url || "";
  if (url.endsWith(".wasm") || /^\$|^wasm-function/.test(nombre)) return "the game in WebAssembly";
  if (LLAMADAS_LIENZO.has(nombre) || (url === "" && /^[a-z][A-Za-z]+$/.test(nombre) && nombre !== "program")) {
    return "canvas and DOM calls";
  }
  if (url.endsWith("moflos.js")) return "Emscripten's glue and SDL (moflos.js)";
  if (nombre === "(garbage collector)") return "garbage collection (in script)";
  if (nombre === "(program)" || nombre === "(idle)" || nombre === "(root)") return null;
  if (url !== "") return "the page's scripts";
  return "other script";
}

probar(pagina, trabajo, async ({ navegador, url, fallos }) => {
  const solucion = leerSolucion(path.join(soluciones, `etapa_${String(etapa).padStart(2, "0")}.txt`));
  const p = await navegador.newPage();
  vigilar(p, fallos);
  await registrarEscenas(p);
  await p.evaluateOnNewDocument((e) => {
    window.moflosEtapaMedida = e;
  }, etapa);
  const { esperarEscena, clic, alMapa } = mandos(p, fallos);
  await alMapa(url, 30000);
  const cdp = await p.target().createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: tasa });
  await clic(...CLIC_MAPA);
  await esperarEscena(JUEGO, 10000);
  const inicioJuego = (await p.evaluate(() => window.escenas)).filter((e) => e.escena === JUEGO).pop().ms;
  const antes = Date.now();
  const desfase = (antes + Date.now()) / 2 - await p.evaluate(() => performance.now());

  const eventos = [];
  cdp.on("Tracing.dataCollected", (d) => eventos.push(...d.value));
  const completa = new Promise((listo) => cdp.once("Tracing.tracingComplete", listo));
  await cdp.send("Tracing.start", { traceConfig: { includedCategories: CATEGORIAS }, transferMode: "ReportEvents" });
  const fin = Date.now() + segundosTraza * 1000;
  for (const { frame, boton, x, y } of solucion) {
    const cuando = desfase + inicioJuego + frame * MS_POR_TURNO;
    if (cuando > fin) break;
    while (Date.now() < cuando) await dormir(Math.min(5, cuando - Date.now()));
    await clic(x, y, boton === 3 ? "right" : "left");
  }
  while (Date.now() < fin) await dormir(20);
  await cdp.send("Tracing.end");
  await completa;
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  fs.writeFileSync(path.join(trabajo, `traza_${etapa}_${tasa}x.json`), JSON.stringify({ traceEvents: eventos }));

  // The renderer's main thread.
  const hilo = eventos.find((e) => e.name === "thread_name" && e.args.name === "CrRendererMain" &&
    eventos.some((x) => x.pid === e.pid && x.name === "FireAnimationFrame"));
  if (!hilo) throw new Error("no renderer main thread with animation frames in the trace");
  const propios = eventos.filter((e) => e.pid === hilo.pid && e.tid === hilo.tid);
  const tareas = propios.filter((e) => e.ph === "X" && (e.name === "RunTask" || e.name === "ThreadControllerImpl::RunTask"));
  const ocupadoUs = tareas.reduce((s, e) => s + e.dur, 0);
  const desde = Math.min(...tareas.map((e) => e.ts)), hasta = Math.max(...tareas.map((e) => e.ts + e.dur));
  const turnos = (hasta - desde) / 1000 / MS_POR_TURNO;
  // Each part's time, outermost events only.
  const partes = new Map();
  const completas = propios.filter((e) => e.ph === "X" && PARTES.has(e.name)).sort((a, b) => a.ts - b.ts);
  let cubierto = -1;
  for (const e of completas) {
    if (e.ts < cubierto) continue;
    cubierto = e.ts + e.dur;
    const parte = PARTES.get(e.name);
    partes.set(parte, (partes.get(parte) || 0) + e.dur);
  }
  const contado = [...partes.values()].reduce((s, x) => s + x, 0);
  partes.set("the rest (the task loop, the browser's own work)", ocupadoUs - contado);

  // V8's samples, by whose code they fell in (self time).
  const nodos = new Map(), muestras = new Map();
  for (const e of propios.concat(eventos.filter((x) => x.pid === hilo.pid && x.name === "ProfileChunk"))) {
    if (e.name !== "ProfileChunk") continue;
    const datos = e.args.data.cpuProfile || {};
    for (const n of datos.nodes || []) nodos.set(n.id, n.callFrame);
    const deltas = e.args.data.timeDeltas || [];
    (datos.samples || []).forEach((id, i) => {
      muestras.set(id, (muestras.get(id) || 0) + (deltas[i] || 0));
    });
  }
  const duenos = new Map();
  let enGuion = 0;
  for (const [id, us] of muestras) {
    const marco = nodos.get(id);
    const dueno = marco && duenoDe(marco);
    if (!dueno) continue;
    enGuion += us;
    duenos.set(dueno, (duenos.get(dueno) || 0) + us);
  }

  const ms = (us) => (us / 1000 / turnos).toFixed(2);
  const parte = (us, total) => `${(100 * us / total).toFixed(1)} %`;
  console.log(`stage ${etapa} at ${tasa}x CPU, ${((hasta - desde) / 1e6).toFixed(1)} s of play traced: ` +
    `main thread busy ${ms(ocupadoUs)} ms a turn (${parte(ocupadoUs, hasta - desde)} of the time)`);
  for (const [nombre, us] of [...partes].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${nombre}: ${ms(us)} ms a turn, ${parte(us, ocupadoUs)}`);
  }
  console.log(`script sampled by V8: ${ms(enGuion)} ms a turn`);
  for (const [nombre, us] of [...duenos].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${nombre}: ${ms(us)} ms a turn, ${parte(us, enGuion)}`);
  }
  const porFuncion = new Map();
  for (const [id, us] of muestras) {
    const m = nodos.get(id);
    if (!m) continue;
    const clave = `${m.functionName || "(anonymous)"} ${path.basename(m.url || "")}`.trim();
    porFuncion.set(clave, (porFuncion.get(clave) || 0) + us);
  }
  console.log("the heaviest functions (self time):");
  for (const [nombre, us] of [...porFuncion].sort((a, b) => b[1] - a[1]).slice(0, 25)) {
    console.log(`  ${ms(us)} ms a turn  ${nombre}`);
  }
});

// The page around the game: the canvas as the one element that takes the
// game's keys, full screen, and the end of the game. The page's other
// modules come in from here: carga.js starts it all, tactil.js plays by
// touch (its controls shown first, so that encaje.js fits the canvas to
// the screen beside them from the first frame), teclas.js leaves the
// browser its keys, salida.js asks before a game is left. `Module`, which
// Emscripten's program reads, is the page's one global.
import * as carga from "./carga.js";
import { lienzo } from "./escenas.js";
import { alArrancarJuego } from "./tactil.js";
import "./encaje.js";
import "./teclas.js";
import "./salida.js";

// Emscripten's SDL reads a surface's pixels back after every blit into it
// (but for the screen and the layers), and the page reads the screen for
// its magnifier: canvases kept in memory serve that better than ones on
// the graphics card. The first context asked of a canvas decides: the
// page's own is asked here, before the game's (sdl_blit.js asks the same
// for the canvases the game makes).
lienzo.getContext("2d", { willReadFrequently: true });

// The right button takes blocks out: no context menu over the game.
lienzo.addEventListener("contextmenu", (e) => e.preventDefault());
lienzo.addEventListener("mousedown", () => lienzo.focus());

document.getElementById("otra-vez").addEventListener("click", () => window.location.reload());

// Emscripten's SDL listens for the page's unload as it starts, only to
// queue a quit that no turn will ever read. An unload listener bars the
// browser's back-forward cache, and the browser reports adding one as
// deprecated: the page's window takes none.
const escuchar = window.addEventListener;
window.addEventListener = function (tipo, ...resto) {
  if (tipo !== "unload") escuchar.call(this, tipo, ...resto);
};

const Module = {
  canvas: lienzo,
  // Emscripten's SDL would take every key of the page; it listens on the
  // canvas alone, so the page's buttons and the browser keep theirs.
  keyboardListeningElement: lienzo,
  // Sounds are decoded by Web Audio when the game loads them, not by the
  // page as it loads.
  noAudioDecoding: true,
  onRuntimeInitialized: () => {
    lienzo.focus();
    alArrancarJuego();
  },
  print: (texto) => console.log(texto),
  printErr: (texto) => console.error(texto),
  // A confirmed EXIT: the game has ended.
  alTerminar: () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    }
    document.getElementById("fin").hidden = false;
    document.getElementById("otra-vez").focus();
  },
};
// The loading screen, the font, the data's checks and decoding and the
// sentences for a page that cannot start (carga.js).
carga.conectar(Module);
window.Module = Module;

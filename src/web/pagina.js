// The page around the game: the canvas as the one element that takes the
// game's keys, full screen, and the end of the game. encaje.js fits the
// canvas to the screen, tactil.js plays by touch, carga.js starts it all.
"use strict";

var lienzo = document.getElementById("juego");
// Emscripten's SDL draws into canvases and reads their pixels back often
// (the game reads the screen under every moflo): canvases kept in memory
// serve that better than ones on the graphics card. The first context asked
// of a canvas decides, so this comes before the game asks.
var contextoOriginal = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (tipo, opciones) {
  if (tipo === "2d") {
    opciones = Object.assign({ willReadFrequently: true }, opciones);
  }
  return contextoOriginal.call(this, tipo, opciones);
};

// The right button takes blocks out: no context menu over the game.
lienzo.addEventListener("contextmenu", function (e) { e.preventDefault(); });
lienzo.addEventListener("mousedown", function () { lienzo.focus(); });

document.getElementById("otra-vez").addEventListener("click", function () {
  window.location.reload();
});

var Module = {
  canvas: lienzo,
  // Emscripten's SDL would take every key of the page; it listens on the
  // canvas alone, so the page's buttons and the browser keep theirs.
  keyboardListeningElement: lienzo,
  // Sounds are decoded by Web Audio when the game loads them, not by the
  // page as it loads.
  noAudioDecoding: true,
  onRuntimeInitialized: function () {
    lienzo.focus();
  },
  print: function (texto) { console.log(texto); },
  printErr: function (texto) { console.error(texto); },
  // A confirmed EXIT: the game has ended.
  alTerminar: function () {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    }
    document.getElementById("fin").hidden = false;
    document.getElementById("otra-vez").focus();
  }
};
// The loading screen, the font, the pictures' decoding and the sentences
// for a page that cannot start (carga.js).
moflosCarga.conectar(Module);

// The page around the game: the canvas scaled to the window, full screen,
// and the end of the game.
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
var marco = document.getElementById("marco");
var estado = document.getElementById("estado");
var ANCHO = 640, ALTO = 480;
var ALTO_BARRA = 40;  // the control bar under the canvas

// The largest whole scale of 640x480 that fits, or the largest that fits at
// all in a window smaller than the game; pixels stay square and sharp.
function escalar() {
  var completa = document.fullscreenElement === marco;
  var ancho = window.innerWidth, alto = window.innerHeight - (completa ? 0 : ALTO_BARRA);
  var escala = Math.min(ancho / ANCHO, alto / ALTO);
  if (escala >= 1) {
    escala = Math.floor(escala);
  }
  lienzo.style.width = ANCHO * escala + "px";
  lienzo.style.height = ALTO * escala + "px";
  marco.style.width = completa ? "100%" : "";
  marco.style.height = completa ? "100%" : "";
}
window.addEventListener("resize", escalar);
document.addEventListener("fullscreenchange", escalar);
escalar();

// The right button takes blocks out: no context menu over the game.
lienzo.addEventListener("contextmenu", function (e) { e.preventDefault(); });
// Escape belongs to the game (the pause menu), not to the page.
document.addEventListener("keydown", function (e) {
  if (e.key === "Escape") {
    e.preventDefault();
  }
});
lienzo.addEventListener("mousedown", function () { lienzo.focus(); });

document.getElementById("pantalla-completa").addEventListener("click", function () {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else {
    marco.requestFullscreen().then(function () { lienzo.focus(); }, function () {});
  }
});
document.getElementById("otra-vez").addEventListener("click", function () {
  window.location.reload();
});

var Module = {
  canvas: lienzo,
  // Sounds are decoded by Web Audio when the game loads them, not by the
  // page as it loads.
  noAudioDecoding: true,
  onRuntimeInitialized: function () {
    estado.textContent = "";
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

// The browser's own keys on the canvas. Emscripten's SDL cancels every key
// that reaches the canvas; the game reads only Escape (and other keys while
// Escape is held). Tab (moving to the page's controls), the function keys
// and every shortcut with Ctrl, Alt or Meta are left to the browser: caught
// on their way down to the canvas, before SDL's listener there.
"use strict";

(function () {
  var lienzo = document.getElementById("juego");

  function delNavegador(e) {
    return e.key === "Tab" || /^F\d+$/.test(e.key) || e.ctrlKey || e.altKey || e.metaKey;
  }

  ["keydown", "keypress", "keyup"].forEach(function (tipo) {
    window.addEventListener(tipo, function (e) {
      if (e.target === lienzo && delNavegador(e)) {
        e.stopPropagation();
      }
    }, true);
  });
}());

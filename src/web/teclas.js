// The browser's own keys on the canvas. Emscripten's SDL cancels every key
// that reaches the canvas; the game reads only Escape (and other keys while
// Escape is held). Tab (moving to the page's controls), the function keys
// and every shortcut with Ctrl, Alt or Meta are left to the browser: caught
// on their way down to the canvas, before SDL's listener there.
import { lienzo } from "./escenas.js";

const delNavegador = (e) => e.key === "Tab" || /^F\d+$/.test(e.key) || e.ctrlKey || e.altKey || e.metaKey;

for (const tipo of ["keydown", "keypress", "keyup"]) {
  window.addEventListener(tipo, (e) => {
    if (e.target === lienzo && delNavegador(e)) {
      e.stopPropagation();
    }
  }, true);
}

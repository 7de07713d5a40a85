// Leaving the page during a game asks first (the browser's leave-page
// question), as the game would lose the run: not at the title, nor once the
// game is over, ended or left. The page keeps nothing between visits, and
// listens for no `unload`, so that back and forward keep it in the
// browser's page cache.
"use strict";

(function () {
  var lienzo = document.getElementById("juego");
  // Scenes as the game announces them in the canvas's data-escena.
  var SIN_PARTIDA = ["1", "6", "8"];  // the title, game over, the ending

  function preguntar(e) {
    e.preventDefault();
    e.returnValue = true;  // what older browsers ask for instead
  }

  var preguntando = false;
  function vigilar() {
    var enPartida = lienzo.dataset.escena !== undefined && SIN_PARTIDA.indexOf(lienzo.dataset.escena) < 0 &&
      document.getElementById("fin").hidden;
    if (enPartida !== preguntando) {
      preguntando = enPartida;
      (enPartida ? window.addEventListener : window.removeEventListener).call(window, "beforeunload", preguntar);
    }
  }

  new MutationObserver(vigilar).observe(lienzo, { attributes: true, attributeFilter: ["data-escena"] });
  new MutationObserver(vigilar).observe(document.getElementById("fin"), { attributes: true, attributeFilter: ["hidden"] });
}());

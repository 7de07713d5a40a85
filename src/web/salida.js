// Leaving the page during a game asks first (the browser's leave-page
// question), as the game would lose the run: not at the title, nor once the
// game is over, ended or left. The page keeps nothing between visits, and
// listens for no `unload`, so that back and forward keep it in the
// browser's page cache.
import { ESCENA, escenaActual, alCambiarEscena } from "./escenas.js";

const SIN_PARTIDA = [ESCENA.INICIO, ESCENA.GAME_OVER, ESCENA.THE_END];
const fin = document.getElementById("fin");

function preguntar(e) {
  e.preventDefault();
  e.returnValue = true;  // what older browsers ask for instead
}

let preguntando = false;
function vigilar() {
  const escena = escenaActual();
  const enPartida = escena !== null && !SIN_PARTIDA.includes(escena) && fin.hidden;
  if (enPartida === preguntando) return;
  preguntando = enPartida;
  if (enPartida) {
    window.addEventListener("beforeunload", preguntar);
  } else {
    window.removeEventListener("beforeunload", preguntar);
  }
}

alCambiarEscena(vigilar);
new MutationObserver(vigilar).observe(fin, { attributes: true, attributeFilter: ["hidden"] });

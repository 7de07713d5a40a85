// The game's scenes as it announces them in the canvas's data-escena
// (src/main.h, the ESCENARIO_ codes): the one copy the page's scripts read.
export const ESCENA = Object.freeze({
  INICIO: 1,
  JUEGO: 2,
  FASE: 3,
  RESUMEN: 4,
  FIN_PARTIDA: 5,
  GAME_OVER: 6,
  PAUSA: 7,
  THE_END: 8,
  CONFIRMAR_REINICIAR: 9,
  CONFIRMAR_FIN: 10,
  CONFIRMAR_SALIR: 11,
});

export const lienzo = document.getElementById("juego");

// The scene on show, or null before the game has announced one.
export function escenaActual() {
  const texto = lienzo.dataset.escena;
  return texto === undefined ? null : Number(texto);
}

// Calls `hacer(escena)` each time the game announces a scene.
export function alCambiarEscena(hacer) {
  new MutationObserver(() => hacer(escenaActual()))
    .observe(lienzo, { attributes: true, attributeFilter: ["data-escena"] });
}

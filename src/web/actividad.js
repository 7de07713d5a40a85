// The page's focus and visibility as SDL 1.2's activity events. Emscripten's
// SDL queues window focus, blur and the tab's visibility as SDL 2 window
// events (type 0x200), which SDL 1.2 code never recognises: here they
// become the SDL_ACTIVEEVENT the desktop sends when its window loses the
// focus or is iconified, so the shell pauses play as it does there. While
// the tab is hidden its sound is suspended. (The unload listener that
// Emscripten's SDL also adds is refused by the page, pagina.js.)
mergeInto(LibraryManager.library, {
  moflosTraducirActividad__deps: ['$SDL'],
  moflosTraducirActividad: function(tipo, desplGanancia, desplEstado, foco, visible) {
    var crearEvento = SDL.makeCEvent;
    SDL.makeCEvent = function(evento, ptr) {
      var estado = 0, ganancia = 0;
      if (evento.type === 'focus' || evento.type === 'blur') {
        estado = foco;
        ganancia = evento.type === 'focus' ? 1 : 0;
      } else if (evento.type === 'visibilitychange') {
        estado = visible;
        ganancia = evento.visible ? 1 : 0;
      } else {
        return crearEvento(evento, ptr);
      }
      {{{ makeSetValue('ptr', '0', 'tipo', 'i32') }}};
      {{{ makeSetValue('ptr', 'desplGanancia', 'ganancia', 'i8') }}};
      {{{ makeSetValue('ptr', 'desplEstado', 'estado', 'i8') }}};
    };

    // The sound the page was playing when the tab was hidden comes back
    // with it; a context the player never started stays as it was.
    var suspendido = false;
    document.addEventListener('visibilitychange', function() {
      var contexto = SDL.audioContext;
      if (!contexto) return;
      if (document.hidden && contexto.state === 'running') {
        suspendido = true;
        contexto.suspend();
      } else if (!document.hidden && suspendido) {
        suspendido = false;
        contexto.resume();
      }
    });
  },
});

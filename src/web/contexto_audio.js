// The page's audio context. The first one a browser process opens costs one
// long native call (about a tenth of a second in Chromium), and the browser
// keeps a context silent until the player's first tap, click or key
// anyway: the game's start never opens it. It opens in the player's first
// gesture, or, where the browser lets sound start without one, once the
// title is on show (carga.js). Until then the sounds are decoded by an
// offline context, which costs nothing to make, at the rate most devices
// play at; a device of another rate has them decoded again from their
// bytes as the context opens, so that each sound played after that plays
// as the browser decodes it for that device. A sound played before the
// context opens starts as it opens, from its beginning, as it did in a
// context the browser held silent.
mergeInto(LibraryManager.library, {
  $contextoAudio__deps: ['$SDL'],
  $contextoAudio__postset: 'Module["abrirAudio"] = function() { contextoAudio.abrir(); };',
  $contextoAudio: {
    RITMO_PREVISTO: 48000,
    // The gestures that let a page start its sound.
    GESTOS: ['keydown', 'mousedown', 'pointerup', 'touchend'],
    decodificador: null,  // the offline context, until the page's opens
    porRehacer: [],  // [sound bank entry, its bytes] decoded by the offline context
    esperando: [],  // the sounds played before the context opened
    cerrado: false,  // the game stopped: no sound, ever

    // The game opens its mixer.
    preparar: function() {
      var Fuera = typeof OfflineAudioContext != 'undefined' ? OfflineAudioContext
        : typeof webkitOfflineAudioContext != 'undefined' ? webkitOfflineAudioContext : null;
      var hayAudio = typeof AudioContext != 'undefined' || typeof webkitAudioContext != 'undefined';
      if (!hayAudio) return;  // the game plays on, silent
      contextoAudio.GESTOS.forEach(function(tipo) {
        window.addEventListener(tipo, contextoAudio.alGesto, { capture: true, passive: true });
      });
      if (!Fuera) {
        contextoAudio.abrir();  // no offline decoding: opened at once
        return;
      }
      contextoAudio.decodificador = new Fuera(1, 1, contextoAudio.RITMO_PREVISTO);
      var tocar = SDL.playWebAudio;
      SDL.playWebAudio = function(audio) {
        if (SDL.audioContext) {
          tocar(audio);
        } else if (!contextoAudio.cerrado) {
          audio.paused = false;
          if (contextoAudio.esperando.indexOf(audio) < 0) contextoAudio.esperando.push(audio);
        }
      };
    },

    // Opened, or resumed should the browser not have taken the first
    // gesture as one that lets it sound; listened for until it sounds.
    alGesto: function() {
      var contexto = SDL.audioContext;
      if (!contexto) {
        contextoAudio.abrir();
      } else if (contexto.state === 'suspended' && !document.hidden) {
        contexto.resume();
      }
      if (contextoAudio.cerrado || (SDL.audioContext && SDL.audioContext.state === 'running')) {
        contextoAudio.GESTOS.forEach(function(tipo) {
          window.removeEventListener(tipo, contextoAudio.alGesto, { capture: true });
        });
      }
    },

    abrir: function() {
      if (SDL.audioContext || contextoAudio.cerrado) return;
      SDL.openAudioContext();
      var contexto = SDL.audioContext;
      if (!contexto) return;
      // What was played meanwhile starts at once, as decoded (the browser
      // plays a sound of another rate resampled).
      var esperando = contextoAudio.esperando;
      contextoAudio.esperando = [];
      esperando.forEach(function(audio) { if (!audio.paused) SDL.playWebAudio(audio); });
      var rehacer = contextoAudio.porRehacer;
      contextoAudio.porRehacer = [];
      rehacer.forEach(function(sonido) { contextoAudio.rehacer(sonido[0], sonido[1]); });
    },

    // A sound decoded by the offline context, decoded again should the
    // page's play at another rate; the first decoding serves until then.
    rehacer: function(webAudio, bytes) {
      var contexto = SDL.audioContext;
      if (webAudio.decodedBuffer.sampleRate === contexto.sampleRate) return;
      contexto.decodeAudioData(bytes, function(datos) { webAudio.decodedBuffer = datos; }, function() {});
    },

    // A sound bank entry decoded: what was played meanwhile starts.
    terminar: function(webAudio, datos) {
      webAudio.decodedBuffer = datos;
      var esperando = webAudio.onDecodeComplete;
      webAudio.onDecodeComplete = undefined;
      esperando.forEach(function(empezar) { empezar(); });
    },

    // Whether sounds can be decoded (not without Web Audio).
    hayDecodificador: function() {
      return !!(SDL.audioContext || contextoAudio.decodificador);
    },

    cerrar: function() {
      contextoAudio.cerrado = true;
      contextoAudio.esperando = [];
      if (SDL.audioContext) SDL.audioContext.close();
    },
  },

  // Decodes `bytes` into the sound bank's entry `webAudio`, then starts
  // what was played meanwhile; `alFallar(error)` if the browser cannot.
  $decodificarSonido__deps: ['$SDL', '$contextoAudio'],
  $decodificarSonido: function(webAudio, bytes, alFallar) {
    var contexto = SDL.audioContext;
    if (contexto) {
      contexto.decodeAudioData(bytes, function(datos) { contextoAudio.terminar(webAudio, datos); }, alFallar);
      return;
    }
    var copia = bytes.slice(0);  // the decoder takes its bytes
    contextoAudio.decodificador.decodeAudioData(bytes, function(datos) {
      contextoAudio.terminar(webAudio, datos);
      if (SDL.audioContext) {
        contextoAudio.rehacer(webAudio, copia);  // opened meanwhile
      } else {
        contextoAudio.porRehacer.push([webAudio, copia]);
      }
    }, alFallar);
  },

  // The game's mixer: its channels, and the context's opening prepared
  // (the loading screen's bar counts the step, carga.js).
  Mix_OpenAudio__deps: ['$SDL', '$contextoAudio'],
  Mix_OpenAudio: function(frequency, format, channels, chunksize) {
    contextoAudio.preparar();
    SDL.allocateChannels(32);
    SDL.mixerFrequency = frequency;
    SDL.mixerFormat = format;
    SDL.mixerNumChannels = channels;
    SDL.mixerChunkSize = chunksize;
    if (Module['alPedirAudio']) Module['alPedirAudio']();
    return 0;
  },
});

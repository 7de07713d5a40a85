// The tunes in the browser: they are not in the page's data package, which
// the game waits for, but files of their own beside the page, fetched one
// after another in the order the game loads them (the title's first) once
// the game has started. A tune stands in the sound bank from the start as
// a sound still decoding: played before it has arrived, it starts when it
// arrives, as Emscripten's mixer starts any sound still decoding, and the
// game never waits for it. A tune that cannot be fetched stays silent.
// The effects, in the data package, are decoded the same way; one that the
// browser cannot decode ends the game's start as a damaged sound ends it
// on the desktop: the page says which (carga.js) and the game stops.
mergeInto(LibraryManager.library, {
  // An effect of the data package (the game's path of its Ogg file).
  Mix_LoadWAV_RW__deps: ['$SDL', '$PATH_FS', '$decodificarSonido', '$contextoAudio', 'SDL_FreeRW'],
  Mix_LoadWAV_RW: function(rwopsID, freesrc) {
    var rwops = SDL.rwops[rwopsID];
    if (!rwops || rwops.filename === undefined) return 0;
    var ruta = PATH_FS.resolve(rwops.filename);
    if (freesrc) _SDL_FreeRW(rwopsID);
    var bytes;
    try {
      bytes = FS.readFile(ruta);
    } catch (e) {
      return 0;
    }
    var id = SDL.audios.length;
    if (!contextoAudio.hayDecodificador()) {
      // A browser without Web Audio: the game plays on, silent.
      SDL.audios.push({ source: ruta, audio: undefined, webAudio: undefined });
      return id;
    }
    var webAudio = { onDecodeComplete: [] };
    SDL.audios.push({ source: ruta, audio: undefined, webAudio: webAudio });
    decodificarSonido(webAudio, bytes.buffer, function(error) {
      if (Module.sonidoDanado) Module.sonidoDanado(ruta);
      contextoAudio.cerrar();
      // No more turns, nor a start-up step, ever runs after an abort.
      try {
        abort('cannot load sound ' + ruta + ': ' + error);
      } catch (e) {
      }
    });
    return id;
  },

  $musicaDiferida__deps: ['$SDL', '$decodificarSonido'],
  $musicaDiferida: {
    cola: [],
    bajando: false,
    siguiente: function() {
      if (musicaDiferida.bajando || musicaDiferida.cola.length === 0) return;
      var tema = musicaDiferida.cola.shift();
      musicaDiferida.bajando = true;
      var hecho = function() {
        musicaDiferida.bajando = false;
        musicaDiferida.siguiente();
      };
      fetch(tema.url).then(function(respuesta) {
        if (!respuesta.ok) throw new Error('the server answered ' + respuesta.status);
        return respuesta.arrayBuffer();
      }).then(function(bytes) {
        return new Promise(function(listo, fallo) {
          decodificarSonido(tema.webAudio, bytes, fallo);
          // Decoded or not, the next tune's turn.
          tema.webAudio.onDecodeComplete.push(listo);
        });
      }).then(hecho).catch(function(error) {
        console.warn('moflos: the tune ' + tema.url + ' stays silent: ' + error);
        hecho();
      });
    },
  },

  // The sound bank's entry for the tune at `ruta` (the game's path of its
  // Ogg file, which the page serves under the same path).
  moflos_musica_diferida__deps: ['$SDL', '$musicaDiferida'],
  moflos_musica_diferida: function(ruta) {
    var url = encodeURI(UTF8ToString(ruta).replace(/^\.\//, ''));
    var webAudio = { onDecodeComplete: [] };
    var id = SDL.audios.length;
    SDL.audios.push({ source: url, audio: undefined, webAudio: webAudio });
    musicaDiferida.cola.push({ url: url, webAudio: webAudio });
    musicaDiferida.siguiente();
    return id;
  },

  // As SDL_mixer does, a sound played on a channel cuts what played there
  // (Emscripten's mixer lets it play on): a tune that arrives after its
  // scene has ended does not start over the next scene's.
  Mix_PlayChannelTimed__deps: ['$SDL', 'Mix_PlayChannel'],
  Mix_PlayChannelTimed: function(channel, id, loops, ticks) {
    var canal = channel >= 0 ? SDL.channels[channel] : null;
    if (canal && canal.audio) {
      canal.audio.pause();
      canal.audio = null;
    }
    return _Mix_PlayChannel(channel, id, loops);
  },
});

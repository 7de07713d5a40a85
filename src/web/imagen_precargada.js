// Loading a picture in the browser from its pixels decoded as the page
// loaded (carga.js keeps each picture of the data package as its ImageData,
// read in short slices before the game starts). Emscripten's own IMG_Load
// drew the decoded picture into the surface's canvas and read the canvas
// back into the surface's pixels, every picture in the one long task of
// the game's start; here the pixels go into both as they are. The pictures
// are opaque (the page's PNGs are RGB), so the canvas holds exactly them.
mergeInto(LibraryManager.library, {
  IMG_Load_RW__deps: ['$SDL', '$PATH_FS', 'SDL_FreeRW'],
  IMG_Load_RW: function(rwopsID, freeSrc) {
    var rwops = SDL.rwops[rwopsID];
    try {
      if (!rwops || rwops.filename === undefined) return 0;
      var nombre = PATH_FS.resolve(rwops.filename);
      var imagen = Module['preloadedImages'][nombre];
      if (!(imagen instanceof ImageData)) return 0;
      var surf = SDL.makeSurface(imagen.width, imagen.height, 0, false, 'load:' + nombre);
      var datos = SDL.surfaces[surf];
      datos.ctx.putImageData(imagen, 0, 0);
      datos.image = imagen;
      HEAPU8.set(imagen.data, datos.buffer);
      if (Module['alTomarImagen']) Module['alTomarImagen']();  // the loading screen's bar
      return surf;
    } finally {
      if (rwops && freeSrc) _SDL_FreeRW(rwopsID);
    }
  },
});

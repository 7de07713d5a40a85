// Loading a picture in the browser from its pixels decoded as the page
// loaded (carga.js keeps each picture of the data package as its ImageData,
// decoded off the page's thread before the game starts). Emscripten's own
// IMG_Load drew the decoded picture into the surface's canvas and read the
// canvas back into the surface's pixels, every picture in the one long task
// of the game's start; here the pixels go into the surface as they are, and
// into its canvas once, when the picture is ready (imagenAlLienzo: after
// its transparency is set, web/imagen.cpp), never read back. The pictures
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
      // The surface writes its pixels back into its picture
      // (imagenAlLienzo): a picture loaded again gets a copy of its own.
      if (imagen.tomada) {
        imagen = new ImageData(new Uint8ClampedArray(imagen.data), imagen.width, imagen.height);
      }
      imagen.tomada = true;
      var surf = SDL.makeSurface(imagen.width, imagen.height, 0, false, 'load:' + nombre);
      var datos = SDL.surfaces[surf];
      datos.image = imagen;
      HEAPU8.set(imagen.data, datos.buffer);
      if (Module['alTomarImagen']) Module['alTomarImagen']();  // the loading screen's bar
      return surf;
    } finally {
      if (rwops && freeSrc) _SDL_FreeRW(rwopsID);
    }
  },
  // The surface's pixels, as C left them, onto its canvas, which is what
  // the browser draws from.
  imagenAlLienzo__deps: ['$SDL'],
  imagenAlLienzo: function(surf) {
    var datos = SDL.surfaces[surf];
    var pixeles = datos.image.data;
    pixeles.set(HEAPU8.subarray(datos.buffer, datos.buffer + pixeles.length));
    datos.ctx.putImageData(datos.image, 0, 0);
  },
});

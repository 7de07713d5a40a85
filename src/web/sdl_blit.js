// Blitting in the browser as SDL 1.2 does it. Emscripten's SDL ignores the
// source's offset when a blit is cut by the destination's clip rectangle,
// and takes the destination rectangle's width and height (which SDL 1.2
// ignores) as the size to clip: a clipped blit through a rectangle of size
// 0, as the game's are, drew nothing at all. Here the blit is clipped to
// the source, then to the destination's clip rectangle, moving the source
// along with the destination, and the destination rectangle is given the
// part drawn, as SDL 1.2 gives it.
mergeInto(LibraryManager.library, {
  // Every canvas the game's surfaces draw into is read back often (after
  // each blit into it, as Emscripten's blit locks the surface): its 2D
  // context is asked for with willReadFrequently, which keeps it in memory
  // rather than on the graphics card. The first context asked of a canvas
  // decides; Emscripten's own request follows and gets this one.
  $lienzosLegibles__deps: ['$Browser'],
  $lienzosLegibles__postset: 'lienzosLegibles();',
  $lienzosLegibles: function() {
    var crear = Browser.createContext;
    Browser.createContext = function(canvas, useWebGL) {
      if (!useWebGL) canvas.getContext('2d', { willReadFrequently: true });
      return crear.apply(Browser, arguments);
    };
  },
  $blitSdl12__deps: ['$SDL', 'SDL_LockSurface', '$lienzosLegibles'],
  $blitSdl12: function(src, srcrect, dst, dstrect) {
    var origen = SDL.surfaces[src];
    var destino = SDL.surfaces[dst];
    var s = srcrect ? SDL.loadRect(srcrect) : { x: 0, y: 0, w: origen.width, h: origen.height };
    var d = dstrect ? SDL.loadRect(dstrect) : { x: 0, y: 0 };
    var w = s.w, h = s.h, sx = s.x, sy = s.y, dx = d.x, dy = d.y;
    // Within the source.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    w = Math.min(w, origen.width - sx);
    h = Math.min(h, origen.height - sy);
    // Within the destination's clip rectangle.
    var recorte = destino.clipRect || { x: 0, y: 0, w: destino.width, h: destino.height };
    var corte = recorte.x - dx;
    if (corte > 0) { w -= corte; dx += corte; sx += corte; }
    corte = dx + w - (recorte.x + recorte.w);
    if (corte > 0) { w -= corte; }
    corte = recorte.y - dy;
    if (corte > 0) { h -= corte; dy += corte; sy += corte; }
    corte = dy + h - (recorte.y + recorte.h);
    if (corte > 0) { h -= corte; }
    if (w <= 0 || h <= 0) {
      if (dstrect) SDL.updateRect(dstrect, { x: dx, y: dy, w: 0, h: 0 });
      return 0;
    }
    var alfa = destino.ctx.globalAlpha;
    destino.ctx.globalAlpha = origen.alpha / 255;
    destino.ctx.drawImage(origen.canvas, sx, sy, w, h, dx, dy, w, h);
    destino.ctx.globalAlpha = alfa;
    if (dst != SDL.screen && !(Module.soloLienzo && Module.soloLienzo[dst])) {
      // As Emscripten's own blit: a surface other than the screen keeps its
      // pixels readable from C (but for the layers, which C never reads).
      _SDL_LockSurface(dst);
      destino.locked--;
    }
    if (dstrect) SDL.updateRect(dstrect, { x: dx, y: dy, w: w, h: h });
    return 0;
  },
  SDL_UpperBlit__deps: ['$blitSdl12'],
  SDL_UpperBlit: function(src, srcrect, dst, dstrect) {
    return blitSdl12(src, srcrect, dst, dstrect);
  },
  SDL_BlitSurface__deps: ['$blitSdl12'],
  SDL_BlitSurface: function(src, srcrect, dst, dstrect) {
    return blitSdl12(src, srcrect, dst, dstrect);
  },
});

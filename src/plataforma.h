// What the desktop and the browser build do differently, behind one small
// interface. Each function has a desktop implementation in src/escritorio/
// and a browser one in src/web/; the build compiles one set. The entry
// point and its loop are the remaining difference: src/moflos.cpp on the
// desktop, src/web/moflos_web.cpp in the browser.
#ifndef MOFLOS_PLATAFORMA_H
#define MOFLOS_PLATAFORMA_H

#include <SDL.h>
#include <SDL_ttf.h>

struct Mix_Chunk;

// --- Pictures (imagen.cpp) --------------------------------------------------
// Loads the picture the game names by its BMP path; null if it cannot.
SDL_Surface* cargarImagen(const char* ruta);
// Starts reading every picture below the folder `raiz` where the platform
// can do it beside the video set-up (on the desktop, in a thread of its
// own; cargarImagen then hands out what was read). Nothing elsewhere.
void leerImagenesAntes(const char* raiz);
// Once every picture is prepared: what was read ahead and never asked for
// is dropped, and the memory the reading took goes back to the system.
void olvidarImagenesLeidas();
// Prepares a loaded picture for fast drawing on the screen: pure green
// transparent when `clave`, the whole picture at alpha `alfa` unless `alfa`
// is negative. Takes `cargada` over; null if the preparation fails.
SDL_Surface* prepararImagen(SDL_Surface* cargada, bool clave, int alfa);
// The window's icon from the picture at `ruta`, pure green transparent, for
// SDL_WM_SetIcon before the video mode is set; null where there is no
// window to decorate or no picture.
SDL_Surface* cargarIcono(const char* ruta);
// The colour key and the surface alpha of a surface, wherever this SDL
// keeps them.
Uint32 claveColor(const SDL_Surface* s);
Uint8 alfaSuperficie(const SDL_Surface* s);
// A long step of the start-up's work on the pictures may pause here: in
// the browser for the page's next task, once the start-up's slice is up
// (web/arranque.h); on the desktop it returns at once.
void cederSiToca();

// --- The window (ventana.cpp) ------------------------------------------------
// SDL_SetVideoMode, and on the desktop the window shown whole however the
// window manager (or its absence) treats it.
SDL_Surface* abrirVentana(int ancho, int alto, int bits, Uint32 opciones);

// --- Pixels (pixeles.cpp) ----------------------------------------------------
// The covering pass's stencil (dibujo_silueta.cpp), the platform's way: the
// box `caja` of `fuente` (the screen, or the layer under it over the sea
// `mar` where the sea is a picture apart, else null) kept before an object
// is drawn, and put back on `destino` (the screen), once the object
// is covered, wherever the object's picture at (x, y) shows nothing;
// `visible` holds one byte per pixel of the picture, row after row,
// non-zero where it shows.
void guardarCaja(SDL_Surface* fuente, SDL_Surface* mar, const SDL_Rect& caja);
void restaurarCaja(SDL_Surface* destino, SDL_Surface* imagen, const Uint8* visible, int x, int y);
// A surface that only ever receives blits and is blitted (the layers): in
// the browser its canvas is never read back into memory.
void soloLienzo(SDL_Surface* superficie);
// Makes the box `caja` of a surface with alpha wholly transparent.
void vaciarCaja(SDL_Surface* superficie, const SDL_Rect& caja);
// Where that is so, lays a picture over the whole of `destino`, repeated
// from its top left corner, in one call: the pixels of blitting it at
// every step of its size. False, having done nothing, elsewhere.
bool pintarRepetida(SDL_Surface* imagen, SDL_Surface* destino);
// Blits an opaque picture (no key, no alpha) of the destination's 32-bit
// format by copying its rows, within the destination's clip rectangle:
// the pixels of the blit, without SDL's opaque copy, whose non-temporal
// stores cost several times as much on small pictures. False, having done
// nothing, where the surfaces do not allow it.
bool copiarOpaca(SDL_Surface* imagen, SDL_Surface* destino, int x, int y);
// ... and a keyed picture (a colour key, no alpha) of that format, its
// pixels other than the key copied: the pixels of SDL's keyed blit, which
// costs several times as much.
bool copiarConClave(SDL_Surface* imagen, SDL_Surface* destino, int x, int y);

// Where that is cheaper to draw, a picture whose alpha is only 0 or 255 as
// the same picture in `formato` with a colour key in place of its alpha:
// the pixels of blitting it, without the per-pixel blend. Takes `imagen`
// over; it comes back as it is where it has other alpha, or where the
// platform blends it as fast.
SDL_Surface* claveDeAlfaEntera(SDL_Surface* imagen, const SDL_PixelFormat* formato);

// --- Sounds (sonido_carga.cpp) ----------------------------------------------
// The sound the game names by its WAV path, as a mixer chunk; a file that
// is missing or does not decode ends start-up. Null while no mixer is open.
Mix_Chunk* cargarSonido(const char* ruta);

// --- The font (fuente.cpp) --------------------------------------------------
// Null when the font opened from `archivo` draws every letter of `letras`;
// otherwise why not, in a few words that name the first letter it lacks
// where the platform can tell.
const char* faltaEnFuente(TTF_Font* fuente, const char* archivo, const char* letras);

// --- The keyboard (teclado.cpp) ---------------------------------------------
// SDL's key state array, indexed by key code.
Uint8* estadoTeclado();

#endif

// Pixels on the desktop: the surfaces themselves, locked.
#include "plataforma.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Row `j` of the box in a locked surface.
Uint8* filaCaja(SDL_Surface* s, const SDL_Rect& caja, int j)
{
    // The pitch is the distance between rows in bytes, and can be more than the width times the
    // pixel size. With a pitch of 2560 and 4-byte pixels, row 2 of a box at (10, 5) starts at byte
    // 7 * 2560 + 40 = 17960.
    return static_cast<Uint8*>(s->pixels) + (caja.y + j) * s->pitch + caja.x * s->format->BytesPerPixel;
}

// Whether raw 32-bit pixels can move from one surface to the other unconverted: same colour masks,
// and no alpha in the picture. The destination's own alpha mask is not looked at here, so
// copiarConClave tests it separately.
bool formatoCopiable(const SDL_Surface* imagen, const SDL_Surface* destino)
{
    const SDL_PixelFormat* a = imagen->format;
    const SDL_PixelFormat* b = destino->format;
    return a->Amask == 0 && a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask &&
           a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

// A key or a surface alpha rules the picture out, since a plain memcpy would ignore both.
bool opacaDeFormato(const SDL_Surface* imagen, const SDL_Surface* destino)
{
    return !(imagen->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) && formatoCopiable(imagen, destino);
}

// The part of a picture at (x, y) inside the destination's clip rectangle.
struct Recorte {
    // x1 and y1 lie one past the last column and row, so a picture wholly outside the clip gives
    // x1 <= x0 or y1 <= y0.
    int x0, y0, x1, y1;
    bool vacio() const { return x1 <= x0 || y1 <= y0; }
};

// In destination coordinates: a picture 32 wide at x = -8, with a clip from 0 to 640, gives x0 = 0
// and x1 = 24. Callers subtract x again to find the picture's column, here 0 - -8 = 8.
Recorte recortar(const SDL_Surface* imagen, const SDL_Surface* destino, int x, int y)
{
    const SDL_Rect& r = destino->clip_rect;
    return {std::max(x, static_cast<int>(r.x)), std::max(y, static_cast<int>(r.y)),
            std::min(x + imagen->w, r.x + r.w), std::min(y + imagen->h, r.y + r.h)};
}

// Filled by guardarCaja and read by restaurarCaja. There is room for one box, so a second save
// replaces the first.
std::vector<Uint8> debajo;  // the box kept, row after row
SDL_Rect cajaGuardada;

// Copies the box `caja` of a surface (inside it) out into `pixeles`, row
// after row in the surface's own format; and back from them.
void leerCaja(SDL_Surface* superficie, const SDL_Rect& caja, Uint8* pixeles)
{
    // The rows are packed without the surface's padding, so the buffer needs exactly bytesFila *
    // caja.h bytes.
    const size_t bytesFila = static_cast<size_t>(caja.w) * superficie->format->BytesPerPixel;
    SDL_LockSurface(superficie);
    for (int j = 0; j < caja.h; j++) {
        std::memcpy(pixeles + j * bytesFila, filaCaja(superficie, caja, j), bytesFila);
    }
    SDL_UnlockSurface(superficie);
}

void escribirCaja(SDL_Surface* superficie, const SDL_Rect& caja, const Uint8* pixeles)
{
    const size_t bytesFila = static_cast<size_t>(caja.w) * superficie->format->BytesPerPixel;
    SDL_LockSurface(superficie);
    for (int j = 0; j < caja.h; j++) {
        std::memcpy(filaCaja(superficie, caja, j), pixeles + j * bytesFila, bytesFila);
    }
    SDL_UnlockSurface(superficie);
}

}  // namespace

// False means nothing was drawn and the picture still has to be blitted some other way. True also
// covers a picture clipped away entirely.
bool copiarOpaca(SDL_Surface* imagen, SDL_Surface* destino, int x, int y)
{
    if (!opacaDeFormato(imagen, destino)) {
        return false;
    }
    const Recorte r = recortar(imagen, destino, x, y);
    if (r.vacio()) {
        return true;
    }
    SDL_LockSurface(imagen);
    SDL_LockSurface(destino);
    const size_t bytes = static_cast<size_t>(r.x1 - r.x0) * 4;
    for (int j = r.y0; j < r.y1; j++) {
        std::memcpy(static_cast<Uint8*>(destino->pixels) + j * destino->pitch + r.x0 * 4,
                    static_cast<const Uint8*>(imagen->pixels) + (j - y) * imagen->pitch + (r.x0 - x) * 4, bytes);
    }
    SDL_UnlockSurface(destino);
    SDL_UnlockSurface(imagen);
    return true;
}

bool copiarConClave(SDL_Surface* imagen, SDL_Surface* destino, int x, int y)
{
    // The key must be set and the surface alpha not: this loop does no blending.
    if ((imagen->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) != SDL_SRCCOLORKEY || destino->format->Amask != 0 ||
        !formatoCopiable(imagen, destino)) {
        return false;
    }
    const Recorte r = recortar(imagen, destino, x, y);
    if (r.vacio()) {
        return true;
    }
    // As SDL's keyed blit between surfaces of one format without alpha: a
    // pixel whose whole value is the key is left out, the others are
    // written with their colour bits alone.
    const Uint32 clave = claveColor(imagen);
    const SDL_PixelFormat* f = imagen->format;
    const Uint32 color = f->Rmask | f->Gmask | f->Bmask;
    SDL_LockSurface(imagen);
    SDL_LockSurface(destino);
    const int ancho = r.x1 - r.x0;
    for (int j = r.y0; j < r.y1; j++) {
        // The pitch is applied in bytes before the cast, r.x0 in whole pixels after it.
        Uint32* hasta = reinterpret_cast<Uint32*>(static_cast<Uint8*>(destino->pixels) + j * destino->pitch) + r.x0;
        const Uint32* desde =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(imagen->pixels) + (j - y) * imagen->pitch) +
            (r.x0 - x);
        for (int i = 0; i < ancho; i++) {
            const Uint32 p = desde[i];
            // The comparison takes the whole word, unused bits included: with key 0x0000ff00, a
            // pixel 0xff00ff00 does not match and is written as 0x0000ff00.
            hasta[i] = p != clave ? p & color : hasta[i];
        }
    }
    SDL_UnlockSurface(destino);
    SDL_UnlockSurface(imagen);
    return true;
}

// The desktop's layer holds its sea (no `mar` apart).
void guardarCaja(SDL_Surface* fuente, SDL_Surface*, const SDL_Rect& caja)
{
    // The box is not clipped here, so it must already lie inside the surface.
    cajaGuardada = caja;
    debajo.resize(static_cast<size_t>(caja.w) * caja.h * fuente->format->BytesPerPixel);
    leerCaja(fuente, caja, debajo.data());
}

// Puts the saved pixels back wherever `visible` is 0 and leaves the others as they are now.
// `visible` holds one byte per pixel of the picture, in rows of imagen->w, and the picture lies at
// (x, y). Nothing checks the indices: the saved box must lie within the picture, and `destino`
// must have the pixel size of the surface saved.
void restaurarCaja(SDL_Surface* destino, SDL_Surface* imagen, const Uint8* visible, int x, int y)
{
    static std::vector<Uint8> ahora;  // the box as the covering pass left it
    const int bpp = destino->format->BytesPerPixel;
    ahora.resize(debajo.size());
    leerCaja(destino, cajaGuardada, ahora.data());
    for (int j = 0; j < cajaGuardada.h; j++) {
        const int yi = cajaGuardada.y + j - y;
        for (int i = 0; i < cajaGuardada.w; i++) {
            // From box to picture coordinates: a box at 100 and a picture at 90 make i = 3 column
            // 13.
            const int xi = cajaGuardada.x + i - x;
            if (!visible[static_cast<size_t>(yi) * imagen->w + xi]) {
                const size_t pixel = (static_cast<size_t>(j) * cajaGuardada.w + i) * bpp;
                std::memcpy(ahora.data() + pixel, debajo.data() + pixel, bpp);
            }
        }
    }
    escribirCaja(destino, cajaGuardada, ahora.data());
}

void soloLienzo(SDL_Surface*)
{
}

void vaciarCaja(SDL_Surface* superficie, const SDL_Rect& caja)
{
    // SDL_FillRect writes the clipped rectangle back into its argument, so it gets a copy.
    SDL_Rect zona = caja;
    SDL_FillRect(superficie, &zona, 0);
}

bool pintarRepetida(SDL_Surface*, SDL_Surface*)
{
    return false;  // the sea of one tile is laid once and copied (dibujo_pasos.cpp)
}

// Turns a picture whose pixels are all fully clear or fully opaque into one with a colour key. It
// takes over `imagen`: either that same surface comes back unchanged, or it is freed and a new one
// returned, so the caller must go on with the result alone.
SDL_Surface* claveDeAlfaEntera(SDL_Surface* imagen, const SDL_PixelFormat* formato)
{
    if (imagen == nullptr || formato == nullptr || imagen->format->BytesPerPixel != 4 ||
        imagen->format->Amask == 0 || formato->BytesPerPixel != 4) {
        return imagen;
    }
    const SDL_PixelFormat* de = imagen->format;
    // A key no shown pixel has: the first of these colours it lacks.
    constexpr Uint32 CLAVES[] = {0x00ff00, 0xff00ff, 0x00fffe};
    bool usada[3] = {};
    bool entera = true;
    SDL_LockSurface(imagen);
    for (int y = 0; y < imagen->h && entera; y++) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(imagen->pixels) + y * imagen->pitch);
        for (int x = 0; x < imagen->w && entera; x++) {
            const Uint32 alfa = (fila[x] & de->Amask) >> de->Ashift;
            // A single half-transparent pixel ends the scan, as a key cannot express it.
            entera = alfa == 0 || alfa == SDL_ALPHA_OPAQUE;
            // Clear pixels do not count: their hidden colour is replaced by the key anyway.
            if (alfa != 0) {
                Uint8 r, g, b;
                SDL_GetRGB(fila[x], de, &r, &g, &b);
                const Uint32 rgb = (static_cast<Uint32>(r) << 16) | (g << 8) | b;
                for (int k = 0; k < 3; k++) {
                    usada[k] = usada[k] || rgb == CLAVES[k];
                }
            }
        }
    }
    int libre = 0;
    // If the picture shows 0x00ff00 but not 0xff00ff, libre stops at 1; 3 means that every
    // candidate is taken.
    while (libre < 3 && usada[libre]) {
        libre++;
    }
    SDL_Surface* lista = nullptr;
    if (entera && libre < 3) {
        // Made without an alpha mask, as formatoCopiable demands of a source.
        lista = SDL_CreateRGBSurface(SDL_SWSURFACE, imagen->w, imagen->h, 32, formato->Rmask, formato->Gmask,
                                     formato->Bmask, 0);
    }
    // Partial alpha, no free key and a failed allocation all end here, with the picture untouched.
    if (lista == nullptr) {
        SDL_UnlockSurface(imagen);
        return imagen;
    }
    // Mapped to the new surface's format, because the key is compared with raw pixel values.
    const Uint32 clave = SDL_MapRGB(lista->format, CLAVES[libre] >> 16, (CLAVES[libre] >> 8) & 0xff,
                                    CLAVES[libre] & 0xff);
    SDL_LockSurface(lista);
    for (int y = 0; y < imagen->h; y++) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(imagen->pixels) + y * imagen->pitch);
        Uint32* hasta = reinterpret_cast<Uint32*>(static_cast<Uint8*>(lista->pixels) + y * lista->pitch);
        for (int x = 0; x < imagen->w; x++) {
            Uint8 r, g, b;
            SDL_GetRGB(fila[x], de, &r, &g, &b);
            hasta[x] = (fila[x] & de->Amask) != 0 ? SDL_MapRGB(lista->format, r, g, b) : clave;
        }
    }
    SDL_UnlockSurface(lista);
    SDL_UnlockSurface(imagen);
    SDL_FreeSurface(imagen);
    SDL_SetColorKey(lista, SDL_SRCCOLORKEY, clave);  // drawn by copiarConClave, which reads its pixels
    return lista;
}

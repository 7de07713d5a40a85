// Pictures composed once, by SDL's own blending, and kept for every later
// frame: a block with the level shade laid on it, and the ground shadow laid
// on the sea. Blitting a composed picture gives the pixels that blitting its
// parts one after the other gives, at the cost of one opaque blit instead of
// a translucent one. Where that could not hold (a shade reaching outside its
// block, ground shadows that would overlap one another, pictures that are
// not plain 32-bit pictures of the screen's format), nothing is composed and
// the callers blit the parts.
#include "dibujo.h"
#include "dibujo_preparadas.h"
#include "main.h"
#include "plataforma.h"

#include <cstring>

namespace {

bool mismoFormato(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask &&
           a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

Uint32 pixel(const SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// An opaque 32-bit picture of that colour layout.
SDL_Surface* opacaDe(const SDL_PixelFormat* f, int ancho, int alto)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, ancho, alto, 32, f->Rmask, f->Gmask, f->Bmask, 0);
}

// Every pixel that the shade would change is a pixel of the block.
bool sombraDentro(SDL_Surface* bloque, SDL_Surface* sombra)
{
    SDL_LockSurface(bloque);
    SDL_LockSurface(sombra);
    bool dentro = true;
    for (int y = 0; y < sombra->h && dentro; y++) {
        for (int x = 0; x < sombra->w; x++) {
            if (pixelVisible(sombra, pixel(sombra, x, y)) && !pixelVisible(bloque, pixel(bloque, x, y))) {
                dentro = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(sombra);
    SDL_UnlockSurface(bloque);
    return dentro;
}

SDL_Surface* componer(SDL_Surface* bloque, SDL_Surface* sombra)
{
    const bool translucido = (bloque->flags & SDL_SRCALPHA) && alfaSuperficie(bloque) != SDL_ALPHA_OPAQUE;
    if (translucido || bloque->format->Amask != 0 || bloque->w != sombra->w || bloque->h != sombra->h ||
        !mismoFormato(bloque->format, screen->format) || sombra->format->BytesPerPixel != 4 ||
        !sombraDentro(bloque, sombra)) {
        return nullptr;
    }
    SDL_Surface* compuesto = opacaDe(bloque->format, bloque->w, bloque->h);
    if (compuesto == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(bloque);
    SDL_LockSurface(compuesto);
    for (int y = 0; y < bloque->h; y++) {
        std::memcpy(static_cast<Uint8*>(compuesto->pixels) + y * compuesto->pitch,
                    static_cast<const Uint8*>(bloque->pixels) + y * bloque->pitch, 4 * bloque->w);
    }
    SDL_UnlockSurface(compuesto);
    SDL_UnlockSurface(bloque);
    SDL_Rect destino = {0, 0, 0, 0};
    SDL_BlitSurface(sombra, nullptr, compuesto, &destino);
    if (bloque->flags & SDL_SRCCOLORKEY) {
        SDL_SetColorKey(compuesto, SDL_SRCCOLORKEY | SDL_RLEACCEL, claveColor(bloque));
    }
    return compuesto;
}

constexpr int LADO_MAR = TAMANO_FONDO;
constexpr int PASO_CELDA = TAMANO_CELDA;

// The shadow's visible pixels never meet those of a shadow in a diagonal
// neighbour cell, the only neighbours that cast shadows on the lattice (the
// renderer checks that no frame has shadows side by side or one above the
// other before it uses composed shadows).
bool sombrasSinSolape(SDL_Surface* sombra)
{
    SDL_LockSurface(sombra);
    bool sinSolape = true;
    for (int dy = -PASO_CELDA; dy <= PASO_CELDA && sinSolape; dy += 2 * PASO_CELDA) {
        for (int dx = -PASO_CELDA; dx <= PASO_CELDA && sinSolape; dx += 2 * PASO_CELDA) {
            for (int y = 0; y < sombra->h && sinSolape; y++) {
                for (int x = 0; x < sombra->w; x++) {
                    const int x2 = x + dx, y2 = y + dy;
                    if (x2 >= 0 && x2 < sombra->w && y2 >= 0 && y2 < sombra->h &&
                        pixelVisible(sombra, pixel(sombra, x, y)) && pixelVisible(sombra, pixel(sombra, x2, y2))) {
                        sinSolape = false;
                        break;
                    }
                }
            }
        }
    }
    SDL_UnlockSurface(sombra);
    return sinSolape;
}

// The sea tile under a shadow drawn `ox`, `oy` pixels into the tile, the
// shadow blended over it, and a key colour around the shadow.
SDL_Surface* componerSombraMar(SDL_Surface* sombra, SDL_Surface* mar, int ox, int oy)
{
    const bool marOpaco = !(mar->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) && mar->format->Amask == 0;
    if (!marOpaco || mar->w != LADO_MAR || mar->h != LADO_MAR || !mismoFormato(mar->format, screen->format) ||
        sombra->format->BytesPerPixel != 4 || !sombrasSinSolape(sombra)) {
        return nullptr;
    }
    const SDL_PixelFormat* f = screen->format;
    SDL_Surface* compuesto = opacaDe(f, sombra->w, sombra->h);
    if (compuesto == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(mar);
    SDL_LockSurface(compuesto);
    for (int y = 0; y < compuesto->h; y++) {
        Uint32* linea = reinterpret_cast<Uint32*>(static_cast<Uint8*>(compuesto->pixels) + y * compuesto->pitch);
        for (int x = 0; x < compuesto->w; x++) {
            linea[x] = pixel(mar, (x + ox) % LADO_MAR, (y + oy) % LADO_MAR);
        }
    }
    SDL_UnlockSurface(compuesto);
    SDL_UnlockSurface(mar);
    SDL_Rect destino = {0, 0, 0, 0};
    SDL_BlitSurface(sombra, nullptr, compuesto, &destino);

    // A key colour that no shadowed pixel has.
    SDL_LockSurface(sombra);
    SDL_LockSurface(compuesto);
    const Uint32 mascaraColor = f->Rmask | f->Gmask | f->Bmask;
    Uint32 clave = SDL_MapRGB(compuesto->format, 0, 255, 0) & mascaraColor;
    for (bool libre = false; !libre; clave = (clave + 1) & mascaraColor) {
        libre = true;
        for (int y = 0; y < compuesto->h && libre; y++) {
            for (int x = 0; x < compuesto->w; x++) {
                if (pixelVisible(sombra, pixel(sombra, x, y)) && (pixel(compuesto, x, y) & mascaraColor) == clave) {
                    libre = false;
                    break;
                }
            }
        }
        if (libre) {
            break;
        }
    }
    for (int y = 0; y < compuesto->h; y++) {
        Uint32* linea = reinterpret_cast<Uint32*>(static_cast<Uint8*>(compuesto->pixels) + y * compuesto->pitch);
        for (int x = 0; x < compuesto->w; x++) {
            if (!pixelVisible(sombra, pixel(sombra, x, y))) {
                linea[x] = clave;
            }
        }
    }
    SDL_UnlockSurface(compuesto);
    SDL_UnlockSurface(sombra);
    SDL_SetColorKey(compuesto, SDL_SRCCOLORKEY | SDL_RLEACCEL, clave);
    return compuesto;
}

}  // namespace

Preparadas::~Preparadas()
{
    for (const auto& hecho : bloquesSombreados) {
        SDL_FreeSurface(hecho.second);
    }
    for (const auto& hecho : sombrasSobreMar) {
        SDL_FreeSurface(hecho.second);
    }
    SDL_FreeSurface(mascaraTejida);
    SDL_FreeSurface(marEntero);
}

Preparadas& preparadas()
{
    std::unique_ptr<Paleta::Derivadas>& derivadas = paleta->derivadas();
    if (derivadas == nullptr) {
        derivadas.reset(new Preparadas);
    }
    return static_cast<Preparadas&>(*derivadas);  // the renderer is their one maker
}

SDL_Surface* sombraSobreMar(SDL_Surface* sombra, SDL_Surface* mar, int x, int y)
{
    if (sombra == nullptr || mar == nullptr || x < 0 || y < 0) {
        return nullptr;
    }
    std::map<Preparadas::SombraMar, SDL_Surface*>& hechos = preparadas().sombrasSobreMar;
    const Preparadas::SombraMar clave = {sombra, mar, x % LADO_MAR, y % LADO_MAR};
    const auto hecho = hechos.find(clave);
    if (hecho != hechos.end()) {
        return hecho->second;
    }
    SDL_Surface* compuesto = componerSombraMar(sombra, mar, clave.ox, clave.oy);
    hechos.emplace(clave, compuesto);
    return compuesto;
}

SDL_Surface* bloqueSombreado(SDL_Surface* bloque, SDL_Surface* sombra)
{
    if (bloque == nullptr || sombra == nullptr) {
        return nullptr;
    }
    auto& hechos = preparadas().bloquesSombreados;
    const auto clave = std::make_pair(bloque, sombra);
    const auto hecho = hechos.find(clave);
    if (hecho != hechos.end()) {
        return hecho->second;
    }
    SDL_Surface* compuesto = componer(bloque, sombra);
    hechos.emplace(clave, compuesto);
    return compuesto;
}

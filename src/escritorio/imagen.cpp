// Pictures on the desktop: the BMP files themselves, converted to the
// screen's format with SDL's colour key and surface alpha.
#include "plataforma.h"

#include <SDL_image.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unordered_map>

namespace {

namespace fs = std::filesystem;

// The pictures read ahead by leerImagenesAntes, by their path: filled by
// `lector` alone until it is joined, then handed out by cargarImagen.
std::thread lector;
std::unordered_map<std::string, SDL_Surface*> leidas;

std::string clave(const fs::path& ruta)
{
    return ruta.lexically_normal().string();
}

void esperarLector()
{
    if (lector.joinable()) {
        lector.join();
    }
}

void liberarLeidas()
{
    esperarLector();
    for (auto& [ruta, imagen] : leidas) {
        SDL_FreeSurface(imagen);
    }
    leidas.clear();
}

// A keyed picture with a surface alpha is blended through SDL's slow generic
// path on every blit. The same picture with the key turned into alpha 0 and
// the surface alpha written into every other pixel blends the same way
// through the fast per-pixel path.
SDL_Surface* conAlfaEnPixeles(SDL_Surface* cargada, Uint8 alfa)
{
    SDL_Surface* lista = SDL_DisplayFormatAlpha(cargada);  // the key becomes alpha 0
    if (!lista) {
        return nullptr;
    }
    const SDL_PixelFormat* formato = lista->format;
    const Uint32 alfaPixel = (static_cast<Uint32>(alfa) << formato->Ashift) & formato->Amask;
    SDL_LockSurface(lista);
    for (int y = 0; y < lista->h; ++y) {
        Uint32* fila = reinterpret_cast<Uint32*>(static_cast<Uint8*>(lista->pixels) + y * lista->pitch);
        for (int x = 0; x < lista->w; ++x) {
            if (fila[x] & formato->Amask) {
                fila[x] = (fila[x] & ~formato->Amask) | alfaPixel;
            }
        }
    }
    SDL_UnlockSurface(lista);
    return lista;
}

}  // namespace

void leerImagenesAntes(const char* raiz)
{
    static bool alSalir = false;
    if (!alSalir) {
        alSalir = std::atexit(liberarLeidas) == 0;
    }
    liberarLeidas();
    lector = std::thread([carpeta = std::string(raiz)] {
        std::error_code error;
        for (fs::recursive_directory_iterator it(carpeta, error), fin; !error && it != fin; it.increment(error)) {
            if (it->path().extension() == ".bmp") {
                // One that does not load is loaded again when asked for,
                // which tells why.
                if (SDL_Surface* imagen = IMG_Load(it->path().c_str())) {
                    leidas[clave(it->path())] = imagen;
                }
            }
        }
    });
}

void olvidarImagenesLeidas()
{
    liberarLeidas();
    // The reading thread's pictures lay in an allocation arena of its own,
    // freed after their preparation but kept by the C library: 5 MB.
    malloc_trim(0);
}

SDL_Surface* cargarImagen(const char* ruta)
{
    esperarLector();
    const auto leida = leidas.find(clave(ruta));
    if (leida == leidas.end()) {
        return IMG_Load(ruta);
    }
    SDL_Surface* imagen = leida->second;
    leidas.erase(leida);
    return imagen;
}

SDL_Surface* prepararImagen(SDL_Surface* cargada, bool clave, int alfa)
{
    if (clave) {
        Uint32 verde = SDL_MapRGB(cargada->format, 0, 255, 0);
        SDL_SetColorKey(cargada, SDL_SRCCOLORKEY | SDL_RLEACCEL, verde);
    }
    SDL_Surface* lista = nullptr;
    if (clave && alfa >= 0) {
        lista = conAlfaEnPixeles(cargada, static_cast<Uint8>(alfa));
    } else {
        if (alfa >= 0) {
            SDL_SetAlpha(cargada, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(alfa));
        }
        lista = SDL_DisplayFormat(cargada);
    }
    SDL_FreeSurface(cargada);
    return lista;
}

SDL_Surface* cargarIcono(const char* ruta)
{
    SDL_Surface* icono = IMG_Load(ruta);
    if (icono != nullptr) {
        SDL_SetColorKey(icono, SDL_SRCCOLORKEY, SDL_MapRGB(icono->format, 0, 255, 0));
    }
    return icono;
}

Uint32 claveColor(const SDL_Surface* s)
{
    return s->format->colorkey;
}

Uint8 alfaSuperficie(const SDL_Surface* s)
{
    return s->format->alpha;
}

// The desktop's start-up is one run of its own.
void cederSiToca() {}

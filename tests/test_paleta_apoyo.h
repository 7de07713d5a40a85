// Helpers of the image catalogue tests: a 640x480x32 screen for the suite,
// and a check that a prepared surface shows the picture of a given file.
#ifndef MOFLOS_TEST_PALETA_APOYO_H
#define MOFLOS_TEST_PALETA_APOYO_H

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace paleta_prueba {

const char* const RAIZ = "./recursos/imagenes/";

// SDL with a screen in the game's mode; the catalogue converts to it.
inline void abrirPantalla()
{
    if (SDL_GetVideoSurface() == nullptr) {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
    }
}

// True when `s` has the size and the pixels of the file at RAIZ + ruta, once
// that file is converted to the screen's format like the catalogue does.
inline ::testing::AssertionResult muestra(SDL_Surface* s, const std::string& ruta)
{
    if (s == nullptr) {
        return ::testing::AssertionFailure() << "null surface, expected " << ruta;
    }
    const std::string camino = std::string(RAIZ) + ruta;
    SDL_Surface* cargada = IMG_Load(camino.c_str());
    if (cargada == nullptr) {
        return ::testing::AssertionFailure() << "cannot load " << camino;
    }
    SDL_Surface* esperada = SDL_DisplayFormat(cargada);
    SDL_FreeSurface(cargada);
    bool igual = esperada->w == s->w && esperada->h == s->h
                 && esperada->format->BytesPerPixel == s->format->BytesPerPixel;
    if (igual) {
        SDL_LockSurface(s);
        SDL_LockSurface(esperada);
        const int bytes = s->w * s->format->BytesPerPixel;
        // A surface that carries its alpha per pixel shows the picture in its
        // colour channels; its alpha is checked on its own.
        const Uint32 color = ~s->format->Amask;
        for (int y = 0; igual && y < s->h; ++y) {
            const Uint8* a = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            const Uint8* b = static_cast<const Uint8*>(esperada->pixels) + y * esperada->pitch;
            if (s->format->Amask == 0) {
                igual = std::memcmp(a, b, bytes) == 0;
                continue;
            }
            const Uint32* pa = reinterpret_cast<const Uint32*>(a);
            const Uint32* pb = reinterpret_cast<const Uint32*>(b);
            for (int x = 0; igual && x < s->w; ++x) {
                igual = (pa[x] & color) == (pb[x] & color);
            }
        }
        SDL_UnlockSurface(esperada);
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(esperada);
    if (!igual) {
        return ::testing::AssertionFailure() << "surface does not show " << ruta;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace paleta_prueba

#endif

// What reaches the screen: a frame of play is known by what it draws (see
// dibujo.h), and one that draws exactly what the frame on the screen drew
// is not presented again. Presenting costs a whole frame's copy to the
// window however little changed, and play has many frames that change
// nothing (moflos between steps, a still pointer, the same second).
#include "dibujo.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Nota = std::uintptr_t;

struct Presentacion {
    bool anotando = false;
    const SDL_Surface* pantalla = nullptr;  // what the frame is drawn on: the layers' own drawing is not noted
    bool capaVista = false;   // the frame drew the layer: its notes tell it apart
    bool capaCambiada = false;
    std::vector<Nota> notas;
    std::vector<Nota> mostradas;  // ... of the frame on the screen
    bool hayMostrado = false;
    unsigned long olvidos = 0;
    CuentaCuadros cuenta;
};

Presentacion& presentacion()
{
    static Presentacion p;
    return p;
}

Nota par(int a, int b)
{
    return static_cast<Nota>(static_cast<std::uint32_t>(a)) << 16 ^ static_cast<std::uint32_t>(b);
}

}  // namespace

void empezarCuadro(const SDL_Surface* pantalla)
{
    Presentacion& p = presentacion();
    p.pantalla = pantalla;
    p.notas.clear();
    p.anotando = true;
    p.capaVista = false;
    p.capaCambiada = false;
}

bool cuadroNuevo()
{
    Presentacion& p = presentacion();
    p.anotando = false;
    if (p.capaVista && !p.capaCambiada && p.hayMostrado && p.notas == p.mostradas) {
        p.cuenta.repetidos++;
        return false;
    }
    p.cuenta.presentados++;
    p.hayMostrado = p.capaVista;
    p.mostradas.swap(p.notas);
    return true;
}

void olvidarCuadroMostrado()
{
    presentacion().hayMostrado = false;
    presentacion().olvidos++;
}

unsigned long vecesOlvidado()
{
    return presentacion().olvidos;
}

CuentaCuadros cuentaCuadros()
{
    return presentacion().cuenta;
}

void anotarCapa(bool cambiada)
{
    Presentacion& p = presentacion();
    if (!p.anotando) {
        // Drawn for a frame not told (the browser's last undrawn turn):
        // whatever it shows is not the frame noted last.
        p.hayMostrado = p.hayMostrado && !cambiada;
        return;
    }
    p.capaVista = true;
    p.capaCambiada = p.capaCambiada || cambiada;
}

void anotarImagen(const SDL_Surface* destino, const SDL_Surface* imagen, int x, int y)
{
    Presentacion& p = presentacion();
    if (p.anotando && destino == p.pantalla) {
        const SDL_Rect& recorte = destino->clip_rect;
        p.notas.insert(p.notas.end(), {reinterpret_cast<Nota>(imagen), par(x, y), par(recorte.x, recorte.y),
                                       par(recorte.w, recorte.h)});
    }
}

void anotarTexto(const SDL_Surface* destino, const TTF_Font* fuente, const char* texto, SDL_Color color, int x,
                 int y)
{
    Presentacion& p = presentacion();
    if (!p.anotando || destino != p.pantalla) {
        return;
    }
    const size_t largo = std::strlen(texto);
    p.notas.insert(p.notas.end(), {reinterpret_cast<Nota>(fuente), par(color.r << 8 | color.g, color.b),
                                   par(x, y), static_cast<Nota>(largo)});
    for (size_t i = 0; i < largo; i++) {
        p.notas.push_back(static_cast<unsigned char>(texto[i]));
    }
}

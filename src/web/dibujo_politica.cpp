// The browser's way of drawing the playfield (dibujo_politica.h), where
// every blit is a call of its own: the sea is a picture of its own, laid
// again in one fill when it steps, under a layer that holds the shadows
// and the blocks over transparency; one such layer is kept for each phase
// of the block frames, each brought up to the world when it comes on show,
// so that neither step redraws a block. (Layers composed ahead in bands
// would redraw every block each band cuts: more calls than composing the
// layer whole when the step comes.)
#include "dibujo_politica.h"

#include "dibujo_capa.h"
#include "dibujo_pasos.h"
#include "main.h"
#include "pantalla.h"
#include "plataforma.h"

#include <memory>

namespace {

static_assert(FRAMES_BLOQUE <= CAPAS, "the layer holds a picture for each phase of the block frames");

class MarAparte : public PoliticaCapa {
public:
    ~MarAparte() override
    {
        if (marCapa != nullptr) {
            SDL_FreeSurface(marCapa);
        }
    }

    bool preparar(CapaJuego& capa) override
    {
        for (int i = 0; i < FRAMES_BLOQUE; i++) {
            capa.capas[i].superficie = CapaJuego::crear(true);
            capa.capas[i].conMar = false;
            if (capa.capas[i].superficie == nullptr) {
                return false;
            }
        }
        marCapa = CapaJuego::crear(false);
        return marCapa != nullptr;
    }

    void componer(CapaJuego& capa, int etapa) override
    {
        actualizarMar(etapa, capa.fondos, true);
        vaciarCaja(capa.mostrada->superficie, {0, 0, ANCHO_PANTALLA, ALTO_CAPA});
        {
            DibujoEn en(capa.mostrada->superficie);
            pintarBloquesCapa(etapa);
        }
        // The block frames' coming phases, each shown when the grids reach
        // it: a step of the blocks then redraws nothing.
        const Puntero puntero = CapaJuego::punteroAhora();
        for (int k = 1; k < FRAMES_BLOQUE && capa.animadas > 0; k++) {
            Capa& fase = capa.capas[k];
            capa.empezar(fase, k, 0, puntero);
            capa.pintarRegion(fase, {0, 0, ANCHO_PANTALLA, ALTO_CAPA});
            fase.entera();
        }
    }

    void verMundo(CapaJuego& capa, int etapa) override
    {
        if (capa.fondoCambiado) {
            actualizarMar(etapa, capa.fondos, false);
        }
    }

    // A phase of the block frames comes round again; the others are brought
    // up to the world when they come on show.
    void acercar(Capa& otra, bool, int pasosBloques, int) override
    {
        otra.pasosBloques = (otra.pasosBloques - pasosBloques + FRAMES_BLOQUE) % FRAMES_BLOQUE;
    }

    void adelantar(CapaJuego&, int, const Puntero&, bool) override {}

    SDL_Surface* mar() const override { return marCapa; }

    bool pantallaGuardada() const override { return false; }

private:
    SDL_Surface* marCapa = nullptr;
    int clavesMar[CELDAS_FONDO];  // the background keys it shows

    // The sea brought up to the stage's background, laid whole when any
    // cell's key changed (a step of the sea changes them all).
    void actualizarMar(int etapa, const int* fondos, bool siempre)
    {
        bool igual = !siempre;
        for (int i = 0; i < CELDAS_FONDO && igual; i++) {
            igual = clavesMar[i] == claveFondo(fondos[i]);
        }
        if (igual) {
            return;
        }
        for (int i = 0; i < CELDAS_FONDO; i++) {
            clavesMar[i] = claveFondo(fondos[i]);
        }
        DibujoEn en(marCapa);
        pintarMarEtapa(etapa);
    }
};

}  // namespace

std::unique_ptr<PoliticaCapa> politicaCapa()
{
    return std::unique_ptr<PoliticaCapa>(new MarAparte);
}

// The overlay in one blit.
void pintarTejida(SDL_Surface* tejida, const bool*, int desde, int hasta)
{
    SDL_Rect origen = {0, static_cast<Sint16>(TAMANO_CELDA * desde), static_cast<Uint16>(ANCHO_PANTALLA),
                       static_cast<Uint16>(TAMANO_CELDA * (hasta - desde))};
    rect.x = 0;
    rect.y = static_cast<Sint16>(TAMANO_CELDA * desde);
    SDL_BlitSurface(tejida, &origen, screen, &rect);
}

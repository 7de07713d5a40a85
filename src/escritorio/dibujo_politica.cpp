// The desktop's way of drawing the playfield (dibujo_politica.h): the
// layer is composed with its sea, and the pictures of the coming steps of
// the sea and of the block frames are composed ahead, band by band over the
// frames before they show, kept up to date like the one on show.
#include "dibujo_politica.h"

#include "dibujo_capa.h"
#include "dibujo_pasos.h"
#include "main.h"
#include "pantalla.h"

#include <algorithm>
#include <memory>

namespace {

// The one on show and two composed ahead.
constexpr int CAPAS_ADELANTE = 3;
static_assert(CAPAS_ADELANTE <= CAPAS, "the layer holds as many pictures");
// Past this many animated blocks their step is composed ahead too.
constexpr int ANIMADAS_MASIVAS = 24;

// Bands of about equal drawing: every row costs the sea's tiles and the
// ground shadows laid on them, many times a row of one picture of the block
// pass that crosses it; a translucent one (gems, shades, lava with alpha)
// costs about twice a keyed one. Measured on the bench's heaviest stages.
constexpr int COSTE_FILA = 64;
constexpr int COSTE_OPACO = 1;
constexpr int COSTE_TRANSLUCIDO = 2;

int coste(const SDL_Surface* s)
{
    if (s == nullptr) {
        return 0;
    }
    return s->format->Amask != 0 || (s->flags & SDL_SRCALPHA) ? COSTE_TRANSLUCIDO : COSTE_OPACO;
}

void repartirBandas(Capa& capa)
{
    long porFila[ALTO_CAPA + 1] = {};
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            const int* fila = capa.bloques + (n * NUMERO_FILAS + f) * NUMERO_COLUMNAS;
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                const DibujoCelda d = dibujoDe(fila[c], n);
                for (SDL_Surface* s : {d.bloque, d.sombra}) {
                    if (s != nullptr && TAMANO_CELDA * f < ALTO_CAPA) {
                        const int k = coste(s);
                        porFila[TAMANO_CELDA * f] += k;
                        porFila[std::min(ALTO_CAPA, TAMANO_CELDA * f + s->h)] -= k;
                    }
                }
            }
        }
    }
    long total = 0, enCurso = 0;
    for (int y = 0; y < ALTO_CAPA; y++) {
        enCurso += porFila[y];
        porFila[y] = enCurso + COSTE_FILA;
        total += porFila[y];
    }
    capa.limites[0] = 0;
    long acumulado = 0;
    int banda = 1;
    for (int y = 0; y < ALTO_CAPA && banda < BANDAS; y++) {
        acumulado += porFila[y];
        while (banda < BANDAS && acumulado * BANDAS >= total * banda) {
            capa.limites[banda++] = y + 1;
        }
    }
    for (; banda <= BANDAS; banda++) {
        capa.limites[banda] = ALTO_CAPA;
    }
}

class Adelantadas : public PoliticaCapa {
public:
    bool preparar(CapaJuego& capa) override
    {
        for (int i = 0; i < CAPAS_ADELANTE; i++) {
            capa.capas[i].superficie = CapaJuego::crear(false);
            if (capa.capas[i].superficie == nullptr) {
                return false;
            }
        }
        return true;
    }

    void componer(CapaJuego& capa, int etapa) override
    {
        DibujoEn en(capa.mostrada->superficie);
        pintarCapaEntera(etapa);
    }

    void verMundo(CapaJuego&, int) override {}

    void acercar(Capa& otra, bool eraMostrada, int pasosBloques, int pasosFondo) override
    {
        otra.pasosBloques -= pasosBloques;
        otra.pasosFondo -= pasosFondo;
        if (eraMostrada || otra.pasosBloques < 0 || otra.pasosFondo < 0) {
            otra.enUso = false;
        }
    }

    // One picture for each of the next steps of the sea and, on a stage with
    // many animated blocks, of the block frames.
    void adelantar(CapaJuego& capa, int, const Puntero& puntero, bool cambiada) override
    {
        int hastaFondo = -1, hastaBloques = -1;
        pantalla->proximosPasos(hastaFondo, hastaBloques);
        struct Adelanto {
            int cuadros, pasosBloques, pasosFondo;
        };
        Adelanto adelantos[2];
        int total = 0;
        const bool conBloques = capa.animadas > ANIMADAS_MASIVAS && hastaBloques >= 0;
        if (conBloques && hastaBloques < hastaFondo) {
            adelantos[total++] = {hastaBloques, 1, 0};
            adelantos[total++] = {hastaFondo, 1, 1};
        } else if (hastaFondo >= 0) {
            adelantos[total++] = {hastaFondo, conBloques && hastaBloques == hastaFondo, 1};
        }
        for (Capa& otra : capa.capas) {
            if (&otra == capa.mostrada || !otra.enUso) {
                continue;
            }
            bool buscada = false;
            for (int i = 0; i < total; i++) {
                buscada = buscada || (adelantos[i].pasosBloques == otra.pasosBloques &&
                                      adelantos[i].pasosFondo == otra.pasosFondo);
            }
            otra.enUso = buscada;
        }
        int empezadas = 0;
        for (int i = 0; i < total; i++) {
            const Adelanto& a = adelantos[i];
            Capa* adelantada = nullptr;
            for (Capa& otra : capa.capas) {
                if (&otra != capa.mostrada && otra.enUso && otra.pasosBloques == a.pasosBloques &&
                    otra.pasosFondo == a.pasosFondo) {
                    adelantada = &otra;
                }
            }
            // A frame that put another picture on show has copied it whole,
            // and starting a picture costs more than a band: what is composed
            // ahead waits for the next frame where it can.
            const bool aplazar = (cambiada || empezadas > 0) && a.cuadros >= BANDAS;
            if (adelantada == nullptr && aplazar) {
                continue;
            }
            if (adelantada == nullptr) {
                adelantada = capa.libre();
                if (adelantada == nullptr) {
                    break;
                }
                capa.empezar(*adelantada, a.pasosBloques, a.pasosFondo, puntero);
                repartirBandas(*adelantada);
                empezadas++;
            } else {
                capa.seguir(*adelantada, puntero, cambiada);
            }
            // Its bands spread over the frames left before it is shown.
            const int cuadros = a.cuadros + 1;
            const int hoy = aplazar ? 0 : (BANDAS - adelantada->bandas + cuadros - 1) / cuadros;
            for (int b = 0; b < hoy && adelantada->bandas < BANDAS; b++) {
                capa.componerBanda(*adelantada);
            }
        }
    }

    SDL_Surface* mar() const override { return nullptr; }

    bool pantallaGuardada() const override { return true; }
};

}  // namespace

std::unique_ptr<PoliticaCapa> politicaCapa()
{
    return std::unique_ptr<PoliticaCapa>(new Adelantadas);
}

// Only the lines that hold something: a wholly clear line of the overlay
// changes no pixel.
void pintarTejida(SDL_Surface* tejida, const bool lineas[TAMANO_CELDA], int desde, int hasta)
{
    for (int f = desde; f < hasta; f++) {
        for (int y = 0; y < TAMANO_CELDA; y++) {
            if (!lineas[y]) {
                continue;
            }
            int alto = 1;
            while (y + alto < TAMANO_CELDA && lineas[y + alto]) {
                alto++;
            }
            SDL_Rect origen = {0, static_cast<Sint16>(y), static_cast<Uint16>(ANCHO_PANTALLA),
                               static_cast<Uint16>(alto)};
            rect.x = 0;
            rect.y = static_cast<Sint16>(TAMANO_CELDA * f + y);
            SDL_BlitSurface(tejida, &origen, screen, &rect);
            y += alto - 1;
        }
    }
}

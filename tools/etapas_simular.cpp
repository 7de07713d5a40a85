// The stage explorer: plays one stage headless with a candidate solution
// through the game's own input handler and world, and lists every jump,
// save, death and click effect with its frame, so that solutions can be
// designed and recorded quickly.
//
//   etapas_simular NN [draft] [-o solution.txt] [-q] [--buscar F]
//
// The draft holds one click per line, either as in a solution file
// ("frame button x y") or by the cell it is aimed at:
//   frame quitar n f c    right click that takes out the block (n, f, c)
//   frame poner n f c     left click that places earth at (n, f, c)
// ('#' starts a comment). With -o the clicks are written out as a solution
// file. -q prints only the outcome. --buscar F plays the draft's clicks
// before frame F, then tries every click that would change a block at
// frame F (each pixel cell, either button) and lists the ones that end best:
// a quick way to find the next click of a solution.
#include "etapas_repeticion.h"

#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <algorithm>
#include <memory>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Borrador {
    std::vector<Clic> clics;
    std::vector<std::string> notas;  // the cell a click aims at, for -o
};

bool escribirSolucion(const char* ruta, int etapa, const Borrador& b)
{
    std::FILE* salida = std::fopen(ruta, "w");
    if (salida == nullptr) return false;
    std::fprintf(salida, "# Solution of stage %d: frame, button (1 left, 3 right), x, y.\n", etapa);
    for (size_t i = 0; i < b.clics.size(); i++) {
        const Clic& c = b.clics[i];
        std::fprintf(salida, "%d %d %d %d", c.frame, c.boton, c.x, c.y);
        if (!b.notas[i].empty()) std::fprintf(salida, "   # %s", b.notas[i].c_str());
        std::fprintf(salida, "\n");
    }
    std::fclose(salida);
    return true;
}

// The shell's pointer state, kept with a snapshot of the world.
struct Puntero {
    int fila, columna, nivelPuntero, filaPermitido, columnaPermitido, nivelPermitido;
    bool encontrado;
};

Puntero leerPuntero()
{
    return {fila, columna, nivelPuntero, filaPermitido, columnaPermitido, nivelPermitido, encontrado};
}

void ponerPuntero(const Puntero& q)
{
    fila = q.fila;
    columna = q.columna;
    nivelPuntero = q.nivelPuntero;
    filaPermitido = q.filaPermitido;
    columnaPermitido = q.columnaPermitido;
    nivelPermitido = q.nivelPermitido;
    encontrado = q.encontrado;
}

struct Candidato {
    Clic clic;
    std::string efecto;
    ResultadoRepeticion resultado;
};

// Better first: won, more saved, fewer lost, sooner.
bool mejor(const Candidato& a, const Candidato& b)
{
    const ResultadoRepeticion& x = a.resultado;
    const ResultadoRepeticion& y = b.resultado;
    if (x.ganada != y.ganada) return x.ganada;
    if (x.salvados != y.salvados) return x.salvados > y.salvados;
    if (x.perdidos != y.perdidos) return x.perdidos < y.perdidos;
    return x.ms < y.ms;
}

constexpr int FILAS_PUNTERO = 22;
constexpr int COLUMNAS_PUNTERO = 32;
constexpr size_t CANDIDATOS_LISTADOS = 15;

int buscar(int etapa, const std::vector<Clic>& borrador, int frame)
{
    std::vector<Clic> previos;
    for (const Clic& c : borrador) {
        if (c.frame < frame) previos.push_back(c);
    }
    repetirEtapa(etapa, previos, LIMITE_PARTIDA_MS, nullptr, frame);
    const auto mundo = std::make_unique<Pantalla>(*pantalla);
    const Inventario stock = *inventario;
    const Puntero puntero = leerPuntero();

    std::vector<Candidato> candidatos;
    for (int f = 0; f < FILAS_PUNTERO; f++) {
        for (int c = 0; c < COLUMNAS_PUNTERO; c++) {
            for (int boton : {BOTON_QUITAR, BOTON_COLOCAR}) {
                *pantalla = *mundo;
                *inventario = stock;
                ponerPuntero(puntero);
                const Clic clic = {frame, boton, centroCelda(c), centroCelda(f), 0};
                const std::string efecto = probarClic(etapa, clic);
                if (efecto.empty()) continue;
                bool repetido = false;
                for (const Candidato& k : candidatos) repetido = repetido || k.efecto == efecto;
                if (!repetido) candidatos.push_back({clic, efecto, {}});
            }
        }
    }
    for (Candidato& k : candidatos) {
        std::vector<Clic> clics = previos;
        clics.push_back(k.clic);
        k.resultado = repetirEtapa(etapa, clics);
    }
    std::sort(candidatos.begin(), candidatos.end(), mejor);
    std::printf("%zu clicks change a block at frame %d; the best:\n", candidatos.size(), frame);
    for (size_t i = 0; i < candidatos.size() && i < CANDIDATOS_LISTADOS; i++) {
        const Candidato& k = candidatos[i];
        const ResultadoRepeticion& r = k.resultado;
        std::printf("%d %d %d %d   # %s: %s, %d saved, %d lost, %.2f s%s%s\n", k.clic.frame, k.clic.boton,
                    k.clic.x, k.clic.y, k.efecto.c_str(), r.ganada ? "won" : "not won", r.salvados,
                    r.perdidos, r.ms / 1000.0, r.error.empty() ? "" : "; ", r.error.c_str());
    }
    return candidatos.empty() || !candidatos[0].resultado.ganada ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s NN [draft] [-o solution.txt] [-q] [--buscar F]\n", argv[0]);
        return 2;
    }
    const int etapa = std::atoi(argv[1]);
    const char* borrador = nullptr;
    const char* salida = nullptr;
    bool callado = false;
    int frameBusqueda = -1;
    for (int i = 2; i < argc; i++) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            salida = argv[++i];
        } else if (std::strcmp(argv[i], "--buscar") == 0 && i + 1 < argc) {
            frameBusqueda = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "-q") == 0) {
            callado = true;
        } else {
            borrador = argv[i];
        }
    }
    if (etapa < 0 || etapa > 30) {
        std::fprintf(stderr, "stage must be 0..30\n");
        return 2;
    }
    Borrador b;
    std::string error;
    if (borrador != nullptr && !leerBorrador(borrador, b.clics, b.notas, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!abrirColaEventos()) {
        std::fprintf(stderr, "SDL cannot start headless\n");
        return 1;
    }
    if (frameBusqueda >= 0) return buscar(etapa, b.clics, frameBusqueda);
    auto imprimir = [](const Suceso& s) {
        std::printf("%6d %7.2f s  %s\n", s.frame, s.ms / 1000.0, s.texto.c_str());
    };
    const ResultadoRepeticion r =
        repetirEtapa(etapa, b.clics, LIMITE_PARTIDA_MS, callado ? ObservadorSucesos() : imprimir);
    std::printf("stage %d: %s after %d frames, %.2f s of game time; %d of %d moflos saved, %d lost;"
                " closest clicks %.0f ms%s%s\n",
                etapa, r.ganada ? "WON" : r.perdida ? "LOST" : "NOT OVER", r.frames, r.ms / 1000.0,
                r.salvados, r.moflos, r.perdidos, r.separacionMinimaMs, r.error.empty() ? "" : "; ",
                r.error.c_str());
    if (salida != nullptr && !escribirSolucion(salida, etapa, b)) {
        std::fprintf(stderr, "%s: cannot be written\n", salida);
        return 1;
    }
    return r.ganada && r.error.empty() ? 0 : 1;
}

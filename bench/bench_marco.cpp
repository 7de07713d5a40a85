// The frame benchmark: what one playing frame, the movement step, start-up
// and the asset generators cost, each printed beside the cost of one
// full-screen 640x480 blit measured in the same run. Headless: the dummy
// video and audio drivers, the game's own 640x480x32 screen, the assets of
// the build tree.
//
//   cmake --build <build> --target bench_marco && <build>/bench/bench_marco
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "dibujo.h"
#include "etapas.h"
#include "inventario.h"
#include "main.h"
#include "paleta.h"
#include "pantalla.h"
#include "sonido.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;

// Budgets of the game.
constexpr double BLITS_POR_MARCO = 1.0;          // one playing frame, mean, on every stage
constexpr double BLITS_PEOR_MARCO = 2.5;         // ... and its slowest frame
constexpr double SEGUNDOS_MOVIMIENTO = 17.5e-6;  // 1/1000 of a frame at the starting pace
constexpr double SEGUNDOS_ARRANQUE = 0.5;
constexpr double MEGAS_RESIDENTES = 80.0;

// A benchmark replays the first frames of a freshly loaded stage: about
// eight seconds of play, ten jumps of every moflo, then the stage again.
// A run of a frame benchmark plays the cycle twice through, whatever the
// time asked for (--benchmark_min_time), so that its slowest frame is the
// slowest of every frame and each frame is timed at least twice.
constexpr int CUADROS_CICLO = 440;
constexpr int CICLOS_POR_CORRIDA = 2;
// The mouse rests in the middle of the playfield, as during play.
constexpr int X_RATON = 320, Y_RATON = 220;

constexpr const char* MODO_ARRANQUE = "--solo-arranque";
constexpr const char* NOMBRE_BLIT = "blit_pantalla_completa";
constexpr Uint8 ALFA_HOJA = 200;  // as the catalogue prepares the sheet under the menus

double segundos(Reloj::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void entornoSinPantalla()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (chdir(MOFLOS_DIR_JUEGO) != 0) {
        std::perror(MOFLOS_DIR_JUEGO);
        std::exit(1);
    }
}

// Stage `etapa` as a new game starts it, in play, with the mouse over the field.
void empezarEtapa(int etapa)
{
    p = etapa;
    nuevaPartidaActual();
    escenario = ESCENARIO_JUEGO;
    escenario_anterior = ESCENARIO_JUEGO;
    encontrado = false;
    gestionarMovimientoRaton(X_RATON, Y_RATON);
}

// What makes a stage expensive to draw.
struct Carga {
    int bloques = 0;
    int niveles = 0;
    int moflos = 0;
    int bloquesSobreMoflos = 0;  // blocks of higher levels in the rows that cover a moflo
};

Carga medirCarga(int etapa)
{
    Carga carga;
    pantalla->loadPantalla(etapa);
    for (int n = 0; n < NUMERO_NIVELES; n++) {
        for (int f = 0; f < NUMERO_FILAS; f++) {
            for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                if (pantalla->getTipoBloque(etapa, n, f, c) != 0) {
                    carga.bloques++;
                    carga.niveles = std::max(carga.niveles, n + 1);
                }
                const int tipo = pantalla->getTipoObjeto(etapa, n, f, c);
                if (tipo != OBJETO_MOFLO && tipo != OBJETO_MOFLO_2) {
                    continue;
                }
                carga.moflos++;
                for (int k = 1; n + k < NUMERO_NIVELES; k++) {
                    for (int fi = std::max(0, f - k + 1); fi < NUMERO_FILAS; fi++) {
                        for (int ci = 0; ci < NUMERO_COLUMNAS; ci++) {
                            carga.bloquesSobreMoflos += pantalla->getTipoBloque(etapa, n + k, fi, ci) != 0;
                        }
                    }
                }
            }
        }
    }
    return carga;
}

std::map<std::string, Carga> cargas;  // by benchmark name

// --- The yardstick ---------------------------------------------------------

// A 640x480 picture in the screen's format, striped so that it is no flat fill.
SDL_Surface* hojaPantallaCompleta()
{
    SDL_Surface* suelta = SDL_CreateRGBSurface(SDL_SWSURFACE, ANCHO_PANTALLA, ALTO_PANTALLA,
                                               BITS_PANTALLA, 0, 0, 0, 0);
    SDL_Surface* hoja = SDL_DisplayFormat(suelta);
    SDL_FreeSurface(suelta);
    for (int y = 0; y < ALTO_PANTALLA; y += TAMANO_CELDA) {
        SDL_Rect banda = {0, static_cast<Sint16>(y), ANCHO_PANTALLA, TAMANO_CELDA};
        SDL_FillRect(hoja, &banda, SDL_MapRGB(hoja->format, y % 256, 40, 255 - y % 256));
    }
    return hoja;
}

void blitHoja(benchmark::State& estado, SDL_Surface* hoja)
{
    for (auto _ : estado) {
        SDL_Rect destino = {0, 0, 0, 0};
        SDL_BlitSurface(hoja, nullptr, screen, &destino);
        benchmark::DoNotOptimize(screen->pixels);
    }
    SDL_FreeSurface(hoja);
}

// The unit of every figure: one full-screen blit of a translucent sheet,
// prepared as the game prepares the sheet that dims the playfield under its
// menus (whole-surface alpha, no key).
void blitPantallaCompleta(benchmark::State& estado)
{
    SDL_Surface* hoja = hojaPantallaCompleta();
    SDL_SetAlpha(hoja, SDL_SRCALPHA | SDL_RLEACCEL, ALFA_HOJA);
    blitHoja(estado, hoja);
}

// For comparison: the plain copy of an opaque full-screen picture.
void copiaPantallaCompleta(benchmark::State& estado)
{
    blitHoja(estado, hojaPantallaCompleta());
}

// --- Playing frames and the movement step ----------------------------------

// pintarPantalla plus one movement step, as the playing scene does them
// (the walked-on rule runs inside the renderer); `dibujar` is the renderer
// measured: the game's, or the whole redraw it is compared with.
using Dibujo = void (*)(int);

// The slowest frame is the slowest of the cycle's frames, each frame timed
// by the least of its repeats (every cycle replays the same frames): the
// cost of the frame itself, not of the moment the machine took the core
// away from it.
void marcoCon(benchmark::State& estado, int etapa, Dibujo dibujar)
{
    empezarEtapa(etapa);
    int cuadro = 0;
    int vueltas = 0;
    std::vector<double> mejor(CUADROS_CICLO, 0);
    std::vector<int> veces(CUADROS_CICLO, 0);
    for (auto _ : estado) {
        if (cuadro == CUADROS_CICLO) {
            estado.PauseTiming();
            empezarEtapa(etapa);
            cuadro = 0;
            vueltas++;
            estado.ResumeTiming();
        }
        const Reloj::time_point t0 = Reloj::now();
        dibujar(p);
        gestionarMovimiento(p, sonido);
        const double t = segundos(Reloj::now() - t0);
        mejor[cuadro] = veces[cuadro]++ == 0 ? t : std::min(mejor[cuadro], t);
        cuadro++;
    }
    // Frames timed fewer times than the others, in a last cycle cut short,
    // are left out where there are others.
    const int repetidos = std::max(1, vueltas);
    double peor = 0;
    for (int i = 0; i < CUADROS_CICLO; i++) {
        if (veces[i] >= repetidos) {
            peor = std::max(peor, mejor[i]);
        }
    }
    estado.counters["peor_ms"] = peor * 1e3;
}

void marco(benchmark::State& estado, int etapa)
{
    marcoCon(estado, etapa, [](int etapaMarco) { pintarPantalla(etapaMarco); });
}

// Before the composed layer: steps 1 to 3 drawn whole in every frame.
void marcoEntero(benchmark::State& estado, int etapa)
{
    marcoCon(estado, etapa, pintarPantallaEntera);
}

// The walked-on rule over the whole stage, then the frame step, as a
// headless run of the world does them.
void movimiento(benchmark::State& estado, int etapa)
{
    empezarEtapa(etapa);
    int cuadro = 0;
    for (auto _ : estado) {
        if (cuadro == CUADROS_CICLO) {
            estado.PauseTiming();
            empezarEtapa(etapa);
            cuadro = 0;
            estado.ResumeTiming();
        }
        pantalla->pisarBloques(p);
        pantalla->moverObjetos(p, inventario, sonido);
        cuadro++;
    }
}

// --- Start-up and the generators, in child processes -----------------------

struct Hijo {
    double segundos = 0;
    double megasResidentes = 0;
    bool bien = false;
};

Hijo ejecutar(const std::vector<std::string>& orden)
{
    std::vector<char*> argv;
    for (const std::string& a : orden) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    Hijo hijo;
    const Reloj::time_point t0 = Reloj::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return hijo;
    }
    int estado = 0;
    struct rusage uso {};
    if (wait4(pid, &estado, 0, &uso) != pid) {
        return hijo;
    }
    hijo.segundos = segundos(Reloj::now() - t0);
    hijo.megasResidentes = uso.ru_maxrss / 1024.0;  // kilobytes on Linux
    hijo.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return hijo;
}

void medirHijo(benchmark::State& estado, const std::vector<std::string>& orden)
{
    double megas = 0;
    for (auto _ : estado) {
        const Hijo hijo = ejecutar(orden);
        if (!hijo.bien) {
            estado.SkipWithError(("failed: " + orden[0] + " " + orden.back()).c_str());
            break;
        }
        estado.SetIterationTime(hijo.segundos);
        megas = std::max(megas, hijo.megasResidentes);
    }
    estado.counters["rss_MB"] = megas;
}

std::string programaPropio()
{
    char ruta[4096];
    const ssize_t largo = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    if (largo <= 0) {
        return "";
    }
    ruta[largo] = '\0';
    return ruta;
}

// The child of the start-up figure: from nothing to the first title frame
// on the screen (SDL, window, mixer, fonts, world, catalogue, inventory,
// sound bank, then the first turn of the main loop: title music, title
// frame, flip).
int soloArranque()
{
    entornoSinPantalla();
    arrancarJuego();
    pasoBucle();
    return escenario == ESCENARIO_INICIO ? 0 : 1;
}

std::string directorioTemporal()
{
    char plantilla[] = "/tmp/moflos_bench_XXXXXX";
    const char* dir = mkdtemp(plantilla);
    return dir != nullptr ? dir : "/tmp";
}

void borrarDirectorio(const std::string& dir)
{
    if (dir.rfind("/tmp/moflos_bench_", 0) == 0) {
        ejecutar({"/bin/rm", "-rf", dir});
    }
}

// --- The parts of start-up, in this process --------------------------------

// Building one long-lived object (the world, the catalogue); freeing it is
// not timed.
template <typename T>
void parteNueva(benchmark::State& estado)
{
    for (auto _ : estado) {
        T* nueva = new T;
        benchmark::DoNotOptimize(nueva);
        estado.PauseTiming();
        delete nueva;
        estado.ResumeTiming();
    }
}

void parteSonido(benchmark::State& estado)
{
    for (auto _ : estado) {
        benchmark::DoNotOptimize(new Sonido);  // never freed, as in the game
    }
}

void parteFuentes(benchmark::State& estado)
{
    const int puntos[] = {18, 8, 12, 40, 40};
    for (auto _ : estado) {
        for (int tamano : puntos) {
            TTF_Font* fuente = TTF_OpenFont("ARCADE_N.ttf", tamano);
            benchmark::DoNotOptimize(fuente);
            estado.PauseTiming();
            TTF_CloseFont(fuente);
            estado.ResumeTiming();
        }
    }
}

// --- The summary: every figure in full-screen blits ------------------------

class Resumen : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& corridas) override
    {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run& r : corridas) {
            // With repetitions the median of each figure stands for it.
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if ((r.run_type == Run::RT_Iteration || mediana) && !r.error_occurred) {
                const std::string& nombre = r.run_name.function_name;
                if (mediana && !medianas.count(nombre)) {
                    medianas.insert(nombre);
                    medidas[nombre] = Medida();
                } else if (!mediana && medianas.count(nombre)) {
                    continue;
                }
                Medida& m = medidas[nombre];
                m.segundos += r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
                m.veces++;
                for (const auto& [contador, valor] : r.counters) {
                    m.contadores[contador] = valor.value;
                }
                if (std::find(orden.begin(), orden.end(), nombre) == orden.end()) {
                    orden.push_back(nombre);
                }
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        auto blit = medidas.find(NOMBRE_BLIT);
        const double tBlit = blit != medidas.end() ? blit->second.media() : 0;
        std::printf("\n%-34s %12s %10s   %s\n", "figure", "time", "blits", "budget");
        for (const std::string& nombre : orden) {
            const Medida& m = medidas[nombre];
            const double t = m.media();
            char blits[32] = "-";
            if (tBlit > 0) {
                std::snprintf(blits, sizeof blits, "%.2f", t / tBlit);
            }
            std::printf("%-34s %12s %10s   %s\n", nombre.c_str(), textoTiempo(t).c_str(), blits,
                        presupuesto(nombre, m, tBlit).c_str());
            auto carga = cargas.find(nombre);
            if (carga != cargas.end()) {
                std::printf("%-34s   %d blocks on %d levels, %d moflos, %d blocks above them at the start\n", "",
                            carga->second.bloques, carga->second.niveles, carga->second.moflos,
                            carga->second.bloquesSobreMoflos);
            }
        }
        if (tBlit <= 0) {
            std::printf("(the full-screen blit was not measured in this run)\n");
        }
        std::printf("resident memory after the frames, this process: %.1f MB (VmHWM %.1f MB)\n",
                    megasPropios("VmRSS:"), megasPropios("VmHWM:"));
    }

private:
    struct Medida {
        double segundos = 0;
        int veces = 0;
        std::map<std::string, double> contadores;
        double media() const { return veces > 0 ? segundos / veces : 0; }
    };

    static std::string textoTiempo(double t)
    {
        char texto[32];
        if (t >= 0.1) {
            std::snprintf(texto, sizeof texto, "%.3f s", t);
        } else if (t >= 1e-4) {
            std::snprintf(texto, sizeof texto, "%.3f ms", t * 1e3);
        } else {
            std::snprintf(texto, sizeof texto, "%.2f us", t * 1e6);
        }
        return texto;
    }

    // A figure of /proc/self/status, in MB.
    static double megasPropios(const char* campo)
    {
        double kb = 0;
        if (std::FILE* estado = std::fopen("/proc/self/status", "r")) {
            char linea[256];
            while (std::fgets(linea, sizeof linea, estado) != nullptr) {
                if (std::strncmp(linea, campo, std::strlen(campo)) == 0) {
                    kb = std::atof(linea + std::strlen(campo));
                }
            }
            std::fclose(estado);
        }
        return kb / 1024.0;
    }

    static const char* veredicto(bool bien) { return bien ? "ok" : "OVER"; }

    static std::string presupuesto(const std::string& nombre, const Medida& m, double tBlit)
    {
        char texto[160] = "";
        const double peor = m.contadores.count("peor_ms") ? m.contadores.at("peor_ms") / 1e3 : 0;
        if (nombre.rfind("marco/", 0) == 0 && tBlit > 0) {
            std::snprintf(texto, sizeof texto, "<= %.1f blits: %s; slowest frame %.2f (<= %.1f: %s)",
                          BLITS_POR_MARCO, veredicto(m.media() <= BLITS_POR_MARCO * tBlit), peor / tBlit,
                          BLITS_PEOR_MARCO, veredicto(peor <= BLITS_PEOR_MARCO * tBlit));
        } else if (nombre.rfind("marco_entero/", 0) == 0 && tBlit > 0) {
            std::snprintf(texto, sizeof texto, "whole redraw, for comparison; slowest frame %.2f", peor / tBlit);
        } else if (nombre.rfind("movimiento/", 0) == 0) {
            std::snprintf(texto, sizeof texto, "<= %.1f us: %s", SEGUNDOS_MOVIMIENTO * 1e6,
                          veredicto(m.media() <= SEGUNDOS_MOVIMIENTO));
        } else if (nombre.rfind("arranque_hasta_titulo", 0) == 0) {
            const double megas = m.contadores.count("rss_MB") ? m.contadores.at("rss_MB") : 0;
            std::snprintf(texto, sizeof texto, "<= %.1f s: %s; peak resident %.1f MB (<= %.0f: %s)",
                          SEGUNDOS_ARRANQUE, veredicto(m.media() <= SEGUNDOS_ARRANQUE), megas,
                          MEGAS_RESIDENTES, veredicto(megas <= MEGAS_RESIDENTES));
        }
        return texto;
    }

    std::map<std::string, Medida> medidas;
    std::set<std::string> medianas;
    std::vector<std::string> orden;
};

void registrar()
{
    benchmark::RegisterBenchmark(NOMBRE_BLIT, blitPantallaCompleta)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("copia_pantalla_completa", copiaPantallaCompleta)->UseRealTime()->Unit(benchmark::kMillisecond);

    std::vector<int> etapas;
    for (int etapa = 0; etapa < NUMERO_ETAPAS; etapa++) {
        if (definicionEtapa(etapa) != nullptr) {
            etapas.push_back(etapa);
        }
    }
    for (int etapa : etapas) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "marco/etapa_%02d", etapa);
        cargas[nombre] = medirCarga(etapa);
        benchmark::RegisterBenchmark(nombre, marco, etapa)
            ->UseRealTime()->Iterations(CICLOS_POR_CORRIDA * CUADROS_CICLO)->Unit(benchmark::kMillisecond);
    }
    for (int etapa : etapas) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "marco_entero/etapa_%02d", etapa);
        benchmark::RegisterBenchmark(nombre, marcoEntero, etapa)
            ->UseRealTime()->Iterations(CICLOS_POR_CORRIDA * CUADROS_CICLO)->Unit(benchmark::kMillisecond);
    }
    for (int etapa : etapas) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "movimiento/etapa_%02d", etapa);
        benchmark::RegisterBenchmark(nombre, movimiento, etapa)->UseRealTime()->Unit(benchmark::kMicrosecond);
    }

    benchmark::RegisterBenchmark("arranque_hasta_titulo", medirHijo,
                                 std::vector<std::string>{programaPropio(), MODO_ARRANQUE})
        ->UseManualTime()->Iterations(5)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("arranque_parte/fuentes", parteFuentes)->Iterations(20)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("arranque_parte/mundo", parteNueva<Pantalla>)->Iterations(10)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("arranque_parte/paleta", parteNueva<Paleta>)->Iterations(3)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("arranque_parte/sonido", parteSonido)->Iterations(3)->Repetitions(1)->Unit(benchmark::kMillisecond);

    // The generators write into a scratch directory, never into the build tree.
    static const std::string temporal = directorioTemporal();
    const std::string python = MOFLOS_PYTHON;
    const std::string fuentes = MOFLOS_DIR_FUENTES;
    benchmark::RegisterBenchmark("generador/imagenes", medirHijo,
                                 std::vector<std::string>{python, "-B", fuentes + "/tools/imagenes/generar.py", temporal})
        ->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generador/sonidos", medirHijo,
                                 std::vector<std::string>{python, "-B", fuentes + "/tools/sonidos/generar.py", temporal})
        ->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generador/fuente", medirHijo,
                                 std::vector<std::string>{python, "-B", fuentes + "/tools/fuente/generar.py",
                                                          temporal + "/ARCADE_N.ttf"})
        ->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
    std::atexit([] { borrarDirectorio(temporal); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], MODO_ARRANQUE) == 0) {
        return soloArranque();
    }
    entornoSinPantalla();
    arrancarJuego();

    registrar();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    return 0;
}

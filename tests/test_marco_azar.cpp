// Random play against the whole redraw: on every stage, the mouse digs and
// builds over random cells (the sea, lava, gems, cells under moflos, the
// edges of the field), play pauses and goes on, the stage is restarted from
// the pause menu, the countdown jumps ahead (now and then to its end),
// moflos die and pick up apples and clocks, and stages are won and lost
// and played again; after every frame the picture drawn from the layer
// must be the one drawn whole from the grids, pixel for pixel.
//
// The seed and the frames per stage are fixed for the suite and chosen on
// demand:
//     MOFLOS_AZAR_SEMILLA=12345 MOFLOS_AZAR_CUADROS=3000 tests/test_marco_azar
// A difference names the seed, the stage, the frame and the actions since
// the stage began, and leaves marco_azar_diferencia.bmp in the working
// directory: the differing pixels in red over the layer's frame, dimmed.
#include "test_shell_apoyo.h"

#include "dibujo.h"
#include "etapas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The suite's run: 60 frames a stage, about 12 s under the sanitizers on
// one core; thousands a stage on demand.
constexpr std::uint64_t SEMILLA_FIJA = 27;
constexpr int CUADROS_FIJOS = 60;
constexpr const char* ARCHIVO_DIFERENCIA = "marco_azar_diferencia.bmp";
constexpr size_t ACCIONES_MOSTRADAS = 40;

long long numeroDeEntorno(const char* nombre, long long porDefecto)
{
    const char* valor = std::getenv(nombre);
    return valor != nullptr && *valor != '\0' ? std::strtoll(valor, nullptr, 10) : porDefecto;
}

// splitmix64: the same numbers from a seed on every machine.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : estado(semilla) {}
    std::uint64_t siguiente()
    {
        std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int hasta(int n) { return static_cast<int>(siguiente() % static_cast<std::uint64_t>(n)); }
    bool unaEn(int n) { return hasta(n) == 0; }

private:
    std::uint64_t estado;
};

// The screen as it is, into a buffer kept from frame to frame (the
// sanitizers make every pixel looked at, or filled, costly).
void copiarPantalla(std::vector<Uint32>& v)
{
    v.resize(static_cast<size_t>(screen->w) * screen->h);
    SDL_LockSurface(screen);
    for (int y = 0; y < screen->h; y++) {
        std::memcpy(v.data() + static_cast<size_t>(y) * screen->w,
                    static_cast<const Uint8*>(screen->pixels) + y * screen->pitch, 4 * static_cast<size_t>(screen->w));
    }
    SDL_UnlockSurface(screen);
}

bool mismoColor(Uint32 a, Uint32 b)
{
    return ((a ^ b) & 0x00FFFFFF) == 0;
}

// The pixels of another colour, and the first of them.
long distintos(const std::vector<Uint32>& a, const std::vector<Uint32>& b, size_t& primero)
{
    const Uint32* x = a.data();
    const Uint32* y = b.data();
    const size_t n = a.size();
    long cuenta = 0;
    for (size_t i = 0; i < n; i++) {
        if (((x[i] ^ y[i]) & 0x00FFFFFF) != 0) {
            primero = cuenta == 0 ? i : primero;
            cuenta++;
        }
    }
    return cuenta;
}

// The differing pixels in red over the layer's frame at a third of its light.
void guardarDiferencia(const std::vector<Uint32>& rapido, const std::vector<Uint32>& entero)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (s == nullptr) {
        return;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        Uint32* fila_ = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x++) {
            const size_t i = static_cast<size_t>(y) * s->w + x;
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(rapido[i], screen->format, &r, &g, &b);
            fila_[x] = !mismoColor(rapido[i], entero[i]) ? 0xFF0000u
                                              : SDL_MapRGB(s->format, static_cast<Uint8>(r / 3),
                                                           static_cast<Uint8>(g / 3), static_cast<Uint8>(b / 3));
        }
    }
    SDL_UnlockSurface(s);
    SDL_SaveBMP(s, ARCHIVO_DIFERENCIA);
    SDL_FreeSurface(s);
}

// The cells of one stage that drawing a frame may change (the walked-on
// repaint greys blocks), kept and put back: a copy of the whole world each
// frame would cost more than drawing it.
struct Foto {
    static constexpr size_t CELDAS = static_cast<size_t>(NUMERO_NIVELES) * NUMERO_FILAS * NUMERO_COLUMNAS;
    std::vector<int> bloques, objetos;

    explicit Foto(int etapa)
        : bloques(&AccesoPruebasPantalla::bloque(*pantalla, etapa, 0, 0, 0),
                  &AccesoPruebasPantalla::bloque(*pantalla, etapa, 0, 0, 0) + CELDAS),
          objetos(&AccesoPruebasPantalla::objeto(*pantalla, etapa, 0, 0, 0),
                  &AccesoPruebasPantalla::objeto(*pantalla, etapa, 0, 0, 0) + CELDAS)
    {
    }
    void poner(int etapa) const
    {
        std::copy(bloques.begin(), bloques.end(), &AccesoPruebasPantalla::bloque(*pantalla, etapa, 0, 0, 0));
        std::copy(objetos.begin(), objetos.end(), &AccesoPruebasPantalla::objeto(*pantalla, etapa, 0, 0, 0));
    }
};

// What the run did, to show it did it.
struct Cuenta {
    long cuadros = 0, cavados = 0, construidos = 0, pausas = 0, reinicios = 0, saltosReloj = 0;
    long muertes = 0, recogidos = 0, ganadas = 0, perdidas = 0;
};

// The shell started once, its countdown on the test support's clock.
class MarcoAzar : public JuegoPrueba {
protected:
    std::uint64_t semilla = 0;
    Azar azar{0};
    std::vector<std::string> acciones;
    Cuenta cuenta;
    std::vector<Uint32> rapido, entero;  // the two frames compared

    void anotar(int cuadro, const std::string& que)
    {
        acciones.push_back("frame " + std::to_string(cuadro) + ": " + que);
    }

    // A pixel over a cell of the kind drawn by lot: anywhere, the open sea,
    // an edge of the field, a moflo's cell, lava, a gem or earth.
    void puntoAlAzar(int etapa, int& x, int& y, std::string& que)
    {
        const int clase = azar.hasta(6);
        x = azar.hasta(ANCHO_PANTALLA);
        y = azar.hasta(NUMERO_FILAS * TAMANO_CELDA);
        que = "anywhere";
        if (clase == 1) {
            que = "an edge";
            if (azar.unaEn(2)) {
                x = azar.unaEn(2) ? azar.hasta(TAMANO_CELDA) : ANCHO_PANTALLA - 1 - azar.hasta(TAMANO_CELDA);
            } else {
                y = azar.unaEn(2) ? azar.hasta(TAMANO_CELDA) : NUMERO_FILAS * TAMANO_CELDA - 1 - azar.hasta(TAMANO_CELDA);
            }
            return;
        }
        if (clase == 0) {
            return;
        }
        // Cells of the wanted kind, one drawn by lot.
        std::vector<int> celdas;
        for (int nivel = 0; nivel < NUMERO_NIVELES; nivel++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    const int bloque = pantalla->getTipoBloque(etapa, nivel, f, c);
                    const int objeto = pantalla->getTipoObjeto(etapa, nivel, f, c);
                    const bool vale =
                        clase == 2   ? nivel == 0 && bloque == 0 && pantalla->getTipoBloque(etapa, 1, f, c) == 0
                        : clase == 3 ? objeto == OBJETO_MOFLO || objeto == OBJETO_MOFLO_2
                        : clase == 4 ? bloque == CUBO_LABA || bloque == CUBO_PINCHOS
                                     : bloque == CUBO_TIERRA || (bloque >= CUBO_ORO && bloque <= CUBO_DIAMANTE);
                    if (vale) {
                        celdas.push_back((f << 8) | c);
                    }
                }
            }
        }
        static const char* const NOMBRES[] = {"", "", "the sea", "a moflo", "lava or spikes", "earth or a gem"};
        if (celdas.empty()) {
            return;
        }
        que = NOMBRES[clase];
        const int celda = celdas[static_cast<size_t>(azar.hasta(static_cast<int>(celdas.size())))];
        x = TAMANO_CELDA * (celda & 0xFF) + azar.hasta(2 * TAMANO_CELDA);
        y = TAMANO_CELDA * (celda >> 8) + azar.hasta(2 * TAMANO_CELDA);
        x = std::min(x, ANCHO_PANTALLA - 1);
        y = std::min(y, NUMERO_FILAS * TAMANO_CELDA - 1);
    }

    // The frame of the scene from the layer against the same frame with the
    // playfield drawn whole, the world as before both.
    void comparar(int etapa, int cuadro, void (*encima)())
    {
        const Foto antes(etapa);
        pintarPantalla(etapa);
        if (encima != nullptr) {
            encima();
        }
        copiarPantalla(rapido);
        const Foto despues(etapa);
        antes.poner(etapa);
        pintarPantallaEntera(etapa);
        if (encima != nullptr) {
            encima();
        }
        copiarPantalla(entero);
        despues.poner(etapa);
        cuenta.cuadros++;
        size_t primero = 0;
        const long diferentes = distintos(rapido, entero, primero);
        if (diferentes == 0) {
            return;
        }
        guardarDiferencia(rapido, entero);
        std::string historia;
        const size_t desde = acciones.size() > ACCIONES_MOSTRADAS ? acciones.size() - ACCIONES_MOSTRADAS : 0;
        for (size_t i = desde; i < acciones.size(); i++) {
            historia += "\n  " + acciones[i];
        }
        FAIL() << "seed " << semilla << ", stage " << etapa << ", frame " << cuadro << ": " << diferentes
               << " pixels differ, the first at (" << primero % screen->w << ", " << primero / screen->w
               << "); picture in " << ARCHIVO_DIFERENCIA << "; the actions since the stage began"
               << (desde > 0 ? " (the last ones)" : "") << ":" << historia;
    }

    void empezarEtapa(int etapa, bool partidaNueva)
    {
        p = etapa;
        if (partidaNueva) {
            nuevaPartidaActual();
        } else {
            cargarPantallaActual();
        }
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
        limpiarPunteros();
        encontrado = false;
        acciones.clear();
    }

    // One action drawn by lot before a frame of play.
    void actuar(int etapa, int cuadro)
    {
        const int tirada = azar.hasta(100);
        if (tirada < 30) {
            int x = 0, y = 0;
            std::string que;
            puntoAlAzar(etapa, x, y, que);
            gestionarMovimientoRaton(x, y);
            const int boton = tirada < 15 ? SDL_BUTTON_RIGHT : tirada < 27 ? SDL_BUTTON_LEFT : 0;
            const int* celdas = pantalla->celdasBloques(etapa);
            const size_t total = static_cast<size_t>(NUMERO_NIVELES) * NUMERO_FILAS * NUMERO_COLUMNAS;
            const std::vector<int> antes(celdas, celdas + total);
            if (boton != 0) {
                gestionarBoton(boton, x, y);
            }
            long quitados = 0, puestos = 0;
            for (size_t i = 0; i < total; i++) {
                quitados += (antes[i] & MASCARA_TIPO_BLOQUE) != 0 && (celdas[i] & MASCARA_TIPO_BLOQUE) == 0;
                puestos += (antes[i] & MASCARA_TIPO_BLOQUE) == 0 && (celdas[i] & MASCARA_TIPO_BLOQUE) != 0;
            }
            cuenta.cavados += quitados;
            cuenta.construidos += puestos;
            anotar(cuadro, std::string(boton == SDL_BUTTON_RIGHT ? "dig" : boton == SDL_BUTTON_LEFT ? "build" : "move")
                               + " over " + que + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")" +
                               (quitados ? ", a block taken out" : "") + (puestos ? ", a block put" : ""));
        } else if (tirada < 32) {
            pausa(etapa, cuadro);
        } else if (tirada == 32) {
            // Now and then the countdown runs out, or stands at the stage's
            // moflos all saved, without the frames it would take to get there.
            const int tiempo = inventario->getTiempo();
            const int segundos = azar.unaEn(4) ? tiempo : 1 + azar.hasta(std::max(1, tiempo / 2));
            pasarSegundos(segundos);
            cuenta.saltosReloj++;
            anotar(cuadro, "the countdown " + std::to_string(segundos) + " s on");
        } else if (tirada < 36) {
            ponerEnCamino(etapa, cuadro);
        } else if (tirada == 36 && azar.unaEn(3)) {
            while (inventario->getRovire() + inventario->getRovireMuertos() < pantalla->getRovire(etapa)) {
                inventario->incrementarRovire();
            }
            anotar(cuadro, "every moflo left counted saved");
        }
    }

    // An apple or a clock where a walking moflo may jump next (the stages
    // hold few, far from the moflos' first steps).
    void ponerEnCamino(int etapa, int cuadro)
    {
        struct Paso {
            int direccion, dc, df;
        };
        static const Paso PASOS[] = {{DERARR, 1, -1}, {DERABJ, 1, 1}, {IZQABJ, -1, 1}, {IZQARR, -1, -1}};
        static const int COSAS[] = {CELDA_MANZANA, CELDA_RELOJ_VERDE, CELDA_RELOJ_ROJO};
        std::vector<int> moflos;
        for (int n = 0; n < NIVEL_MUERTE; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    if (pantalla->getTipoObjeto(etapa, n, f, c) == OBJETO_MOFLO &&
                        pantalla->getAccionObjeto(etapa, n, f, c) == ACCION_CAMINANDO) {
                        moflos.push_back((n << 16) | (f << 8) | c);
                    }
                }
            }
        }
        if (moflos.empty()) {
            return;
        }
        const int m = moflos[static_cast<size_t>(azar.hasta(static_cast<int>(moflos.size())))];
        const int n = m >> 16, f = (m >> 8) & 0xFF, c = m & 0xFF;
        const int cosa = COSAS[azar.hasta(3)];
        int puestas = 0;
        for (const Paso& paso : PASOS) {
            if (paso.direccion != pantalla->getDireccionObjeto(etapa, n, f, c)) {
                continue;
            }
            for (int dn : {0, 1, -1}) {  // the jumps on the same level, one up, one down
                const int nn = n + dn, ff = f + paso.df - dn, cc = c + paso.dc;
                if (nn >= 0 && nn < NIVEL_MUERTE && ff >= 0 && ff < NUMERO_FILAS && cc >= 0 &&
                    cc < NUMERO_COLUMNAS && pantalla->getTipoBloque(etapa, nn, ff, cc) != 0 &&
                    pantalla->getTipoObjeto(etapa, nn, ff, cc) == 0) {
                    AccesoPruebasPantalla::objeto(*pantalla, etapa, nn, ff, cc) = cosa;
                    puestas++;
                }
            }
        }
        if (puestas > 0) {
            anotar(cuadro, std::string(cosa == CELDA_MANZANA ? "an apple" : "a clock") + " put in the way of the moflo at " +
                               std::to_string(n) + "/" + std::to_string(f) + "/" + std::to_string(c));
        }
    }

    // The pause menu for a few frames, each compared; then back to play or
    // the stage restarted from the menu.
    void pausa(int etapa, int cuadro)
    {
        gestionarEscape();
        if (escenario != ESCENARIO_PAUSA) {
            return;
        }
        cuenta.pausas++;
        const int cuadros = 1 + azar.hasta(4);
        for (int i = 0; i < cuadros && !HasFatalFailure(); i++) {
            comparar(etapa, cuadro, pintarPause);
        }
        const bool reiniciar = azar.unaEn(3);
        if (reiniciar) {
            gestionarBoton(SDL_BUTTON_LEFT, 100, 220);  // RESTART STAGE
            gestionarBoton(SDL_BUTTON_LEFT, 240, 320);  // YES
        }
        if (escenario == ESCENARIO_JUEGO) {
            cuenta.reinicios++;
            acciones.clear();
            anotar(cuadro, "paused " + std::to_string(cuadros) + " frames, the stage restarted");
            return;
        }
        gestionarEscape();
        anotar(cuadro, "paused " + std::to_string(cuadros) + " frames" + (reiniciar ? ", no apple to restart" : ""));
    }

    // A stage ended: counted and played again, from a new game once no
    // apple is left.
    void tras(int etapa, int cuadro)
    {
        if (escenario == ESCENARIO_JUEGO) {
            return;
        }
        const bool ganada = escenario == ESCENARIO_RESUMEN;
        cuenta.ganadas += ganada;
        cuenta.perdidas += !ganada;
        const bool sinManzanas = escenario == ESCENARIO_GAME_OVER;
        if (escenario == ESCENARIO_FIN_PARTIDA) {
            inventario->decrementarCreditos();  // CONTINUE
        }
        empezarEtapa(etapa, sinManzanas);
        anotar(cuadro, std::string(ganada ? "won" : "lost") + ", the stage played again");
    }

    void jugar(int etapa, int cuadros)
    {
        empezarEtapa(etapa, true);
        for (int cuadro = 0; cuadro < cuadros && !HasFatalFailure(); cuadro++) {
            actuar(etapa, cuadro);
            if (HasFatalFailure()) {
                return;
            }
            comparar(etapa, cuadro, nullptr);
            const int muertos = inventario->getRovireMuertos(), creditos = inventario->getCreditos();
            const int velocidad = inventario->getVelocidad();
            gestionarMovimiento(etapa, sonido);
            cuenta.muertes += inventario->getRovireMuertos() - muertos;
            // An apple is a credit more, a clock another pace.
            cuenta.recogidos += inventario->getCreditos() > creditos || inventario->getVelocidad() != velocidad;
            comprobarFinPantalla();
            tras(etapa, cuadro);
        }
    }
};

TEST_F(MarcoAzar, random_play_on_every_stage_shows_what_the_whole_redraw_shows)
{
    semilla = static_cast<std::uint64_t>(numeroDeEntorno("MOFLOS_AZAR_SEMILLA", SEMILLA_FIJA));
    const int cuadros = static_cast<int>(numeroDeEntorno("MOFLOS_AZAR_CUADROS", CUADROS_FIJOS));
    std::printf("seed %llu, %d frames per stage\n", static_cast<unsigned long long>(semilla), cuadros);
    for (int etapa = 0; etapa < NUMERO_ETAPAS && !HasFatalFailure(); etapa++) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        azar = Azar(semilla * 1000003u + static_cast<std::uint64_t>(etapa));
        jugar(etapa, cuadros);
    }
    std::printf("%ld frames compared: %ld blocks dug, %ld built, %ld pauses, %ld restarts, %ld countdown jumps, "
                "%ld moflos dead, %ld apples and clocks picked up, %ld stages won, %ld lost\n",
                cuenta.cuadros, cuenta.cavados, cuenta.construidos, cuenta.pausas, cuenta.reinicios,
                cuenta.saltosReloj, cuenta.muertes, cuenta.recogidos, cuenta.ganadas, cuenta.perdidas);
    // The run did what it is for.
    EXPECT_GT(cuenta.cavados, 0);
    EXPECT_GT(cuenta.construidos, 0);
    EXPECT_GT(cuenta.pausas, 0);
    EXPECT_GT(cuenta.reinicios, 0);
    EXPECT_GT(cuenta.muertes, 0);
    EXPECT_GT(cuenta.recogidos, 0);
    EXPECT_GT(cuenta.ganadas, 0);
    EXPECT_GT(cuenta.perdidas, 0);
}

}  // namespace

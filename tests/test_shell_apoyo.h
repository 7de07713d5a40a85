// Test helpers for the game shell: the real start-up once per test program
// (headless: dummy video and audio drivers), a fresh game before each test,
// real SDL events pushed into the queue, and the keyboard state of Escape.
//
// Escape is read from SDL's own keyboard state array (SDL_GetKeyState). A
// pushed key event does not change that array, so the tests write the key's
// entry in it directly, exactly where a real key press leaves it, and push
// the event that makes the handler look.
#ifndef MOFLOS_TEST_SHELL_APOYO_H
#define MOFLOS_TEST_SHELL_APOYO_H

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "escena_prueba.h"
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

// Whole cells of the shell's world.
struct AccesoCelda {
    static int& bloque(int pantallaActual, int n, int f, int c)
    {
        return AccesoPruebasPantalla::bloque(*pantalla, pantallaActual, n, f, c);
    }
    static int& objeto(int pantallaActual, int n, int f, int c)
    {
        return AccesoPruebasPantalla::objeto(*pantalla, pantallaActual, n, f, c);
    }
};

// A clock the tests move by hand, for the stage countdown.
inline long long& relojPrueba()
{
    static long long ms = 1000000;
    return ms;
}
inline long long leerRelojPrueba() { return relojPrueba(); }

// The loop's own clock, moved only by the waits of the loop: the tests run
// unpaced and every interval timer sees exactly the time the game waited.
inline Uint32& relojBuclePrueba()
{
    static Uint32 ms = 1000;
    return ms;
}
inline Uint32 leerRelojBuclePrueba() { return relojBuclePrueba(); }
inline void esperarPrueba(Uint32 ms) { relojBuclePrueba() += ms; }

class JuegoPrueba : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        arrancarUnaVez();
        setRelojInventario(leerRelojPrueba);
        setRitmoBucle(leerRelojBuclePrueba, esperarPrueba);
    }

    // The real start-up, once per test program.
    static void arrancarUnaVez()
    {
        static bool arrancado = false;
        if (!arrancado) {
            // Headless, also where the test runner drops one of the two
            // settings (a CTest property list passed through test discovery
            // keeps only its first entry).
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            arrancarJuego();
            arrancado = true;
        }
    }

    // A new game as after start-up: the title scene, stage 0, credits 1.
    void SetUp() override
    {
        vaciarCola();
        soltarEscape();
        reiniciarShell();
        escenario_anterior = ESCENARIO_INICIO;  // the title's tune taken as started
        nuevaPartidaActual();
        Mix_HaltChannel(-1);
    }

    void TearDown() override { soltarEscape(); }

    // Play on an empty stage: no block and no object anywhere, the sea alone.
    static void jugarEnEtapaVacia()
    {
        escenario = ESCENARIO_JUEGO;
        escenario_anterior = ESCENARIO_JUEGO;
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    pantalla->borrarBloque(p, n, f, c);
                    AccesoCelda::objeto(p, n, f, c) = 0;
                }
            }
        }
    }

    static void vaciarCola()
    {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
    }

    static void empujar(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 0) << SDL_GetError(); }

    static void moverRaton(int x, int y)
    {
        SDL_Event ev{};
        ev.type = SDL_MOUSEMOTION;
        ev.motion.type = SDL_MOUSEMOTION;
        ev.motion.state = 0;
        ev.motion.x = static_cast<Uint16>(x);
        ev.motion.y = static_cast<Uint16>(y);
        empujar(ev);
    }

    static void pulsar(int x, int y, int boton = SDL_BUTTON_LEFT)
    {
        SDL_Event ev{};
        ev.type = SDL_MOUSEBUTTONDOWN;
        ev.button.type = SDL_MOUSEBUTTONDOWN;
        ev.button.button = static_cast<Uint8>(boton);
        ev.button.state = SDL_PRESSED;
        ev.button.x = static_cast<Uint16>(x);
        ev.button.y = static_cast<Uint16>(y);
        empujar(ev);
    }

    static void teclaPulsada(SDLKey clave)
    {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.type = SDL_KEYDOWN;
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = clave;
        empujar(ev);
    }

    static void pedirSalida()
    {
        SDL_Event ev{};
        ev.type = SDL_QUIT;
        empujar(ev);
    }

    static void estadoEscape(bool abajo) { SDL_GetKeyState(nullptr)[SDLK_ESCAPE] = abajo ? 1 : 0; }
    static void soltarEscape() { estadoEscape(false); }

    // Escape pressed (its state goes down, then the key event is read) and
    // released again once the handler has run.
    static bool escape()
    {
        estadoEscape(true);
        teclaPulsada(SDLK_ESCAPE);
        const bool seguir = gestionarEventos();
        soltarEscape();
        return seguir;
    }

    // Pushed events, then one turn of the real main loop.
    static bool turno() { return pasoBucle(); }

    // The countdown moves one second per poll once the clock has moved on.
    static void pasarSegundos(int segundos)
    {
        for (int i = 0; i < segundos; i++) {
            relojPrueba() += 1000;
            inventario->getTiempo();
        }
    }

    // From the title through the intro into play on stage p.
    void llegarAJuego()
    {
        pulsar(320, 240);
        turno();  // the title sees the click and moves on to the intro
        pulsar(320, 240);
        turno();  // the intro hands over to play
        ASSERT_EQ(escenario, ESCENARIO_JUEGO);
        turno();  // the stage tune starts, the first frame is played
    }

    static void perderPantalla()
    {
        while (inventario->getRovireMuertos() < pantalla->getRovire(p)) {
            inventario->incrementarRovireMuertos();
        }
    }

    static void ganarPantalla()
    {
        while (inventario->getRovire() < pantalla->getRovire(p)) {
            inventario->incrementarRovire();
        }
    }
};

#endif

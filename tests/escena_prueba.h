// Test helpers for the world: direct access to whole object cells and the
// animation counters, and a small scene on a cleared, loaded stage.
#ifndef MOFLOS_ESCENA_PRUEBA_H
#define MOFLOS_ESCENA_PRUEBA_H

#include <memory>

#include "inventario.h"
#include "pantalla.h"

struct AccesoPruebasPantalla {
    static int& objeto(Pantalla& p, int pantalla, int n, int f, int c)
    {
        return p.objetos[pantalla][n][f][c];
    }
    static int& bloque(Pantalla& p, int pantalla, int n, int f, int c)
    {
        return p.bloques[pantalla][n][f][c];
    }
    static int& fondo(Pantalla& p, int pantalla, int f, int c) { return p.fondos[pantalla][f][c]; }
    static int delayFondo(const Pantalla& p) { return p.delay_fondo; }
    static int delay(const Pantalla& p) { return p.delay; }
    static int delay2(const Pantalla& p) { return p.delay2; }
};

// A moflo as the stages create it, facing `direccion`.
inline int mofloHacia(int direccion)
{
    return (CELDA_MOFLO & ~MASCARA_DIRECCION) | direccion;
}

inline int bloqueDe(int tipo)
{
    return tipo | CELDA_BLOQUE_BASE;
}

// Stage 0, loaded and then emptied with the world's own operations, so that
// a test builds just the cells it needs. Counters are as after a load.
class Escena {
public:
    static constexpr int P = 0;

    Escena() : mundo(new Pantalla), inventario()
    {
        mundo->loadPantalla(P);
        for (int n = 0; n < NUMERO_NIVELES; n++) {
            for (int f = 0; f < NUMERO_FILAS; f++) {
                for (int c = 0; c < NUMERO_COLUMNAS; c++) {
                    mundo->borrarBloque(P, n, f, c);
                    objeto(n, f, c) = 0;
                }
            }
        }
    }

    void bloque(int n, int f, int c, int tipo = CUBO_VERDE) { mundo->crearBloque(P, n, f, c, bloqueDe(tipo)); }
    int& objeto(int n, int f, int c) { return AccesoPruebasPantalla::objeto(*mundo, P, n, f, c); }

    // One frame of a headless run: the walked-on rule, then the frame step.
    void frame()
    {
        mundo->pisarBloques(P);
        mundo->moverObjetos(P, &inventario, nullptr);
    }
    void frames(int cuantos)
    {
        for (int i = 0; i < cuantos; i++) {
            frame();
        }
    }

    std::unique_ptr<Pantalla> mundo;
    Inventario inventario;
};

#endif

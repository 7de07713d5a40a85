// The player's inventory: counters, stock, credits and the stage countdown.
#include "inventario.h"

#include "pantalla.h"

#include <chrono>

namespace {

// Keeps one game's numbers in plain fields that callers change; the countdown alone follows a
// clock, and moves only when getTiempo is polled. Each poll takes off at most one second, so a
// running countdown needs polling at least once a second. Resets leave it stopped until
// startTiempo, and the clock pointer is shared by every Inventario.
constexpr int MILISEGUNDOS_POR_SEGUNDO = 1000;

// Taken during static initialisation, before main: the process start.
const std::chrono::steady_clock::time_point inicioProceso = std::chrono::steady_clock::now();

RelojMilisegundos relojActual = relojProceso;

bool indiceValido(int indice)
{
    return indice >= 0 && indice < NUMERO_TIPOS_BLOQUES;
}

}  // namespace

long long relojProceso()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - inicioProceso)
        .count();
}

void setRelojInventario(RelojMilisegundos reloj)
{
    relojActual = reloj != nullptr ? reloj : relojProceso;
}

Inventario::Inventario()
{
    // The fields have no initialisers: these resets give each its first value.
    reiniciarTiempo();
    reiniciarBloques();
    reiniciarPuntos();
    reiniciarRovire();
    reiniciarCreditos();
}

Inventario::~Inventario() {}

int Inventario::tipoBloque2int(int tipoBloque)
{
    return tipoBloque >> DESPLAZAMIENTO_TIPO_BLOQUE;
}

int Inventario::int2TipoBloque(int tipoBloque)
{
    return tipoBloque << DESPLAZAMIENTO_TIPO_BLOQUE;
}

void Inventario::setPuntuacion(int ppuntuacion)
{
    puntuacion = ppuntuacion;
}

void Inventario::setTiempo(int ptiempo)
{
    tiempo = ptiempo;
}

// Indexes outside the table are ignored rather than written past its end.
void Inventario::setBloques(int tipoBloque, int cantidadBloques)
{
    if (indiceValido(tipoBloque)) {
        bloques[tipoBloque] = cantidadBloques;
    }
}

bool Inventario::setBloqueSeleccionado(int posicion)
{
    // A rejected index leaves the earlier selection in place, so the selection always stays inside
    // the table.
    if (!indiceValido(posicion)) {
        return false;
    }
    bloqueSeleccionado = posicion;
    return true;
}

void Inventario::aumentarBloque(int tipoBloque)
{
    if (indiceValido(tipoBloque)) {
        bloques[tipoBloque] += 1;
    }
}

void Inventario::decrementarBloque()
{
    // Needs no index check because the selection is kept valid. A stock of 0 gives -1 here and is
    // stored as 0.
    int cantidad = bloques[bloqueSeleccionado] - 1;
    setBloques(bloqueSeleccionado, cantidad > 0 ? cantidad : 0);
}

int Inventario::getBloqueSelccionado()
{
    return bloqueSeleccionado;
}

bool Inventario::seleccionarBloque(int columna)
{
    return setBloqueSeleccionado(tipoBloque2int(columna));
}

int Inventario::getTiempo()
{
    if (tiempoIniciado) {
        // Cut to whole seconds: 12999 becomes 12000, so ticks fall on the clock's second
        // boundaries, not a second after the start.
        clock_final = relojActual() / MILISEGUNDOS_POR_SEGUNDO * MILISEGUNDOS_POR_SEGUNDO;
        if (clock_final - clock_inicial > 0) {
            // Jumps to the current reading, so a gap of several seconds costs one.
            clock_inicial = clock_final;
            decrementarTiempo(1);
        }
    }
    if (tiempo == 0) {
        // Keeps later polls from going below 0. Adding time afterwards does not restart the
        // countdown; startTiempo does.
        stopTiempo();
    }
    return tiempo;
}

bool Inventario::startTiempo()
{
    tiempoIniciado = true;
    return true;
}

bool Inventario::stopTiempo()
{
    tiempoIniciado = false;
    return true;
}

void Inventario::reiniciarTiempo()
{
    stopTiempo();
    setTiempo(TIEMPO_INICIAL);
    clock_inicial = 0;
    clock_final = 0;
    tick_interval = TICK_INTERVAL_INICIAL;
}

void Inventario::reiniciarPuntos()
{
    setPuntuacion(0);
    // Score already turned into credits. If it outlived the score, a new game would earn none
    // until it passed the old mark.
    puntuacion_creditos = 0;
}

void Inventario::reiniciarBloques()
{
    bloqueSeleccionado = 0;
    for (int i = 0; i < NUMERO_TIPOS_BLOQUES; i++) {
        setBloques(i, 0);
    }
}

void Inventario::reiniciarRovire()
{
    rovire = 0;
    rovireMuertos = 0;
}

void Inventario::reiniciarCreditos()
{
    creditos = CREDITOS_INICIALES;
}

bool Inventario::incrementarTiempo(int incremento)
{
    tiempo += incremento;
    return true;
}

void Inventario::decrementarTiempo(int decremento)
{
    tiempo -= decremento;
}

int Inventario::incrementarCreditos()
{
    return ++creditos;
}

int Inventario::decrementarCreditos()
{
    // From 1, two calls reach SIN_CREDITOS (-1); 0 is not yet that state.
    return --creditos;
}

int Inventario::getPuntuacion()
{
    return puntuacion;
}

int Inventario::getNumeroTiposBloques()
{
    return NUMERO_TIPOS_BLOQUES;
}

int Inventario::getNumeroBloques(int tipoBloque)
{
    return indiceValido(tipoBloque) ? bloques[tipoBloque] : 0;
}

int Inventario::incrementarPuntuacion(int puntacion)
{
    puntuacion += puntacion;
    return puntuacion;
}

int Inventario::incrementarRovire()
{
    return ++rovire;
}

int Inventario::incrementarRovireMuertos()
{
    return ++rovireMuertos;
}

bool Inventario::chequearAumentoCreditosPorPuntuacion()
{
    // One credit per call: with 12000 points and the mark at 0, two calls return true (mark 5000,
    // then 10000) and the third false. The caller must add the credit itself.
    if (puntuacion - puntuacion_creditos >= PUNTOS_POR_CREDITO) {
        puntuacion_creditos += PUNTOS_POR_CREDITO;
        return true;
    }
    return false;
}

int Inventario::getRovire()
{
    return rovire;
}

int Inventario::getRovireMuertos()
{
    return rovireMuertos;
}

int Inventario::getCreditos()
{
    return creditos;
}

void Inventario::nuevaPartida()
{
    reiniciarCreditos();
    reiniciarTiempo();
    reiniciarBloques();
    reiniciarRovire();
    reiniciarPuntos();
}

// Score and credits carry over to the next stage; the speed does not, since reiniciarTiempo also
// restores the frame interval.
void Inventario::nuevaPantalla()
{
    reiniciarTiempo();
    reiniciarBloques();
    reiniciarRovire();
}

int Inventario::getVelocidad()
{
    return tick_interval;
}

void Inventario::aumentarVelocidad()
{
    // A shorter interval is faster play. There is no lower limit: four calls take 35 to -5, so
    // users of getVelocidad must cope with negative values.
    tick_interval -= PASO_VELOCIDAD;
}

void Inventario::disminuirVelocidad()
{
    tick_interval += PASO_VELOCIDAD;
}

// The player's inventory: score, credits, the stage countdown, moflos saved
// and lost, the stock of blocks taken out with the selected block type, and
// the frame interval that sets the speed of play. No SDL, no files: its only
// outside dependency is a monotonic millisecond clock.
#ifndef MOFLOS_INVENTARIO_H
#define MOFLOS_INVENTARIO_H

// Sizes and starting values.
constexpr int NUMERO_TIPOS_BLOQUES = 13;       // stock indexes 0..12
constexpr int TICK_INTERVAL_INICIAL = 35;      // ms per frame at a stage start
constexpr int PASO_VELOCIDAD = 10;             // ms a clock adds or takes off
constexpr int TIEMPO_INICIAL = 90;             // seconds of a stage countdown
constexpr int CREDITOS_INICIALES = 1;          // credits of a new game: the status bar shows one apple more
constexpr int PUNTOS_POR_CREDITO = 5000;       // score that earns one credit
constexpr int SIN_CREDITOS = -1;               // no credit left

// The clock the countdown reads: milliseconds since some fixed start.
using RelojMilisegundos = long long (*)();

// Milliseconds of wall-clock time since the process started (steady clock).
long long relojProceso();

// Replaces the countdown's clock; nullptr restores relojProceso. Tests drive
// the countdown with it.
void setRelojInventario(RelojMilisegundos reloj);

class Inventario {
public:
    Inventario();
    ~Inventario();

    void aumentarBloque(int tipoBloque);
    void decrementarBloque();
    int getBloqueSelccionado();
    bool seleccionarBloque(int columna);
    int getTiempo();
    bool startTiempo();
    bool stopTiempo();
    void reiniciarTiempo();
    void reiniciarPuntos();
    void reiniciarBloques();
    void reiniciarRovire();
    void reiniciarCreditos();
    bool incrementarTiempo(int incremento);
    void decrementarTiempo(int decremento);
    int incrementarCreditos();
    int decrementarCreditos();
    int getPuntuacion();
    int getNumeroTiposBloques();
    int getNumeroBloques(int tipoBloque);
    int incrementarPuntuacion(int puntacion);
    int incrementarRovire();
    int incrementarRovireMuertos();
    bool chequearAumentoCreditosPorPuntuacion();
    int getRovire();
    int getRovireMuertos();
    int getCreditos();
    void nuevaPartida();
    void nuevaPantalla();
    int getVelocidad();
    void aumentarVelocidad();
    void disminuirVelocidad();

private:
    int tipoBloque2int(int tipoBloque);
    int int2TipoBloque(int tipoBloque);
    void setPuntuacion(int ppuntuacion);
    void setTiempo(int ptiempo);
    void setBloques(int tipoBloque, int cantidadBloques);
    bool setBloqueSeleccionado(int posicion);

    int tick_interval;
    int puntuacion;
    int rovire;
    int rovireMuertos;
    int tiempo;
    int creditos;
    long long clock_inicial;   // wide: a process clock passes 2^31 ms after 24.9 days
    long long clock_final;
    int bloques[NUMERO_TIPOS_BLOQUES];
    int bloqueSeleccionado;
    int puntuacion_creditos;
    bool tiempoIniciado;
};

#endif

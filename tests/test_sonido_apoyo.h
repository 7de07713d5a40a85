// Helpers of the sound tests: the bank's files by slot and the RMS of a
// stretch of samples.
#ifndef MOFLOS_TEST_SONIDO_APOYO_H
#define MOFLOS_TEST_SONIDO_APOYO_H

#include "sonido.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace sonido_prueba {

// The position in the list is the slot, so the order matters. A name too few would still compile
// and leave a null pointer at the end.
const char* const MUSICAS[NUMERO_MUSICAS_SONIDO] = {
    "Inicio.wav", "fase.wav", "Continue.wav", "GameOver.wav", "fin_pantalla.wav",
    "musica juego.wav", "musica_1.wav", "bonus.wav", "musica_2.wav", "musica_3.wav",
};
const char* const EFECTOS[NUMERO_EFECTOS] = {
    "Construir.wav", "Destruir.wav", "oro.wav", "Pickup_Joya3.wav", "Pickup_Joya4.wav",
    "Pickup_Joya5.wav", "manzana_2.wav", "Start.wav", "Multiplicacion.wav", "meta.wav", "muerte.wav",
};
const std::string MUSICA = "recursos/sonido/musica/";
const std::string EFECTO = "recursos/sonido/efectos/";

// Takes the half-open range [desde, hasta), with hasta no greater than m.size(). An empty range
// gives 0 instead of dividing by zero. For 0.3 and -0.4 the mean square is 0.125 and the result
// about 0.354.
inline double rms(const std::vector<double>& m, size_t desde, size_t hasta)
{
    double suma = 0;
    for (size_t i = desde; i < hasta; ++i) {
        suma += m[i] * m[i];
    }
    return hasta > desde ? std::sqrt(suma / double(hasta - desde)) : 0.0;
}

}  // namespace sonido_prueba

#endif

// Integrated loudness as EBU R128 (ITU-R BS.1770) measures it, on mono
// samples in -1..1 at any rate: the K-weighting's two filters run sample by
// sample, 400 ms blocks every 100 ms, the absolute gate at -70 LUFS and the
// relative one 10 LU under the ungated level. A sound shorter than one block
// (a click of 0.2 s) is measured as one block of its own length, as the
// common meters read a short file.
#ifndef MOFLOS_TEST_SONORIDAD_APOYO_H
#define MOFLOS_TEST_SONORIDAD_APOYO_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sonoridad {

struct Biquad {
    double b0, b1, b2, a1, a2;
};

// The filters from their analog prototypes at this rate: a high shelf of
// about +4 dB from 1.7 kHz, then a high-pass at 38 Hz.
inline void kPonderacion(double frecuencia, Biquad& estante, Biquad& pasaAltos)
{
    const double pi = std::acos(-1.0);
    {
        const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(pi * f0 / frecuencia);
        const double vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        estante = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                   2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(pi * f0 / frecuencia);
        const double a0 = 1.0 + k / q + k * k;
        pasaAltos = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
}

inline void filtrar(const Biquad& f, std::vector<double>& x)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
        const double y = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        v = y;
    }
}

inline double lufs(double energia)
{
    return -0.691 + 10.0 * std::log10(energia);
}

inline double energiaDe(double lufs_)
{
    return std::pow(10.0, (lufs_ + 0.691) / 10.0);
}

// In LUFS, full scale = 1.0; minus infinity for silence.
inline double integrada(std::vector<double> x, int frecuencia)
{
    const size_t bloque = std::min(size_t(std::lround(0.4 * frecuencia)), x.size());
    const size_t paso = size_t(std::lround(0.1 * frecuencia));
    Biquad estante{}, pasaAltos{};
    kPonderacion(frecuencia, estante, pasaAltos);
    filtrar(estante, x);
    filtrar(pasaAltos, x);
    std::vector<double> acumulado(x.size() + 1, 0.0);
    for (size_t i = 0; i < x.size(); i++) {
        acumulado[i + 1] = acumulado[i] + x[i] * x[i];
    }
    std::vector<double> sonoros;
    for (size_t i = 0; i + bloque <= x.size(); i += paso) {
        const double e = (acumulado[i + bloque] - acumulado[i]) / double(bloque);
        if (e > energiaDe(-70.0)) {
            sonoros.push_back(e);
        }
    }
    if (sonoros.empty()) {
        return -std::numeric_limits<double>::infinity();
    }
    double suma = 0;
    for (double e : sonoros) {
        suma += e;
    }
    const double umbral = energiaDe(lufs(suma / double(sonoros.size())) - 10.0);
    double sobre = 0;
    size_t n = 0;
    for (double e : sonoros) {
        if (e > umbral) {
            sobre += e;
            n++;
        }
    }
    return lufs(sobre / double(n));
}

}  // namespace sonoridad

#endif

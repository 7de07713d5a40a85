"""Integrated loudness as EBU R128 (ITU-R BS.1770) measures it, for mono
samples at any rate: K-weighting, 400 ms blocks every 100 ms, the absolute
gate at -70 LUFS and the relative one 10 LU under the ungated level.

A sound shorter than one block (a click of 0.2 s) is measured as one
block of its own length, as the common meters read a short file.  The K-weighting's two filters are
applied as their impulse response (long enough for both to have died
out), convolved through the FFT, so that numpy alone does it fast."""

import math

import numpy as np

BLOQUE = 0.4        # seconds
PASO = 0.1
PUERTA_ABSOLUTA = -70.0
PUERTA_RELATIVA = -10.0
RESPUESTA = 0.5     # seconds of the filters' impulse response kept
# The K-weighting's analog prototypes: a high shelf of about +4 dB from
# 1.7 kHz (the head's effect) and a high-pass at 38 Hz.
ESTANTE = (1681.974450955533, 3.999843853973347, 0.7071752369554196)
PASA_ALTOS = (38.13547087602444, 0.5003270373238773)


def biquads(frecuencia):
    """The two filters' (b, a) coefficients at this rate."""
    f0, ganancia, q = ESTANTE
    k = math.tan(math.pi * f0 / frecuencia)
    vh = 10.0 ** (ganancia / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    estante = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    f0, q = PASA_ALTOS
    k = math.tan(math.pi * f0 / frecuencia)
    a0 = 1.0 + k / q + k * k
    pasa_altos = (1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return estante, pasa_altos


_respuestas = {}


def respuesta(frecuencia):
    """The impulse response of the two filters in a row."""
    if frecuencia not in _respuestas:
        n = int(RESPUESTA * frecuencia)
        x = [0.0] * n
        x[0] = 1.0
        for b0, b1, b2, a1, a2 in biquads(frecuencia):
            y = [0.0] * n
            x1 = x2 = y1 = y2 = 0.0
            for i in range(n):
                y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
                x2, x1 = x1, x[i]
                y2, y1 = y1, y[i]
            x = y
        _respuestas[frecuencia] = np.array(x)
    return _respuestas[frecuencia]


def ponderar(datos, frecuencia):
    h = respuesta(frecuencia)
    n = len(datos) + len(h) - 1
    tamano = 1 << (n - 1).bit_length()
    y = np.fft.irfft(np.fft.rfft(datos, tamano) * np.fft.rfft(h, tamano), tamano)
    return y[:len(datos)]


def lufs(energia):
    return -0.691 + 10.0 * math.log10(max(energia, 1e-30))


def integrada(datos, frecuencia):
    """The integrated loudness in LUFS (full scale = 1.0)."""
    bloque = int(round(BLOQUE * frecuencia))
    paso = int(round(PASO * frecuencia))
    datos = np.asarray(datos, dtype=float)
    bloque = min(bloque, len(datos))
    cuadrados = ponderar(datos, frecuencia) ** 2
    acumulado = np.concatenate([[0.0], np.cumsum(cuadrados)])
    inicios = np.arange(0, len(datos) - bloque + 1, paso)
    energias = (acumulado[inicios + bloque] - acumulado[inicios]) / bloque
    sonoras = energias[energias > 10.0 ** ((PUERTA_ABSOLUTA + 0.691) / 10.0)]
    if len(sonoras) == 0:
        return -math.inf
    umbral = lufs(sonoras.mean()) + PUERTA_RELATIVA
    return lufs(sonoras[sonoras > 10.0 ** ((umbral + 0.691) / 10.0)].mean())

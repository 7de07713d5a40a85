#!/usr/bin/python3
"""Writes every tune and effect of the game as 16-bit stereo PCM WAV files.

Usage: generar.py <root>   (writes <root>/recursos/sonido/musica/*.wav and
                             <root>/recursos/sonido/efectos/*.wav)

Tunes are levelled to one loudness and effects to a louder one, so that
no tune stands out and effects stay audible over the music. The output is
the same, byte for byte, on every run.
"""
import os
import sys
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from efectos import EFECTOS          # noqa: E402
from partituras import TEMAS         # noqa: E402
from sintetizador import FRECUENCIA  # noqa: E402

VOLUMEN_MUSICA = 0.13     # loudness (RMS of the busier half) of every tune
PICO_MUSICA = 0.70
VOLUMEN_EFECTO = 0.26
PICO_EFECTO = 0.95
VENTANA = 0.05            # seconds per loudness window


def sonoridad(datos):
    """RMS over the louder half of 50 ms windows: rests and tails don't count."""
    mono = datos.mean(axis=0)
    ventana = int(VENTANA * FRECUENCIA)
    piezas = max(1, len(mono) // ventana)
    energia = (mono[:piezas * ventana].reshape(piezas, -1) ** 2).mean(axis=1)
    energia.sort()
    return float(np.sqrt(energia[piezas // 2:].mean()))


def nivelar(datos, volumen, pico):
    escala = volumen / max(sonoridad(datos), 1e-9)
    escala = min(escala, pico / max(float(np.abs(datos).max()), 1e-9))
    return datos * escala


def escribir_wav(ruta, datos):
    """datos: 2 x n floats in -1..1."""
    enteros = np.clip(np.round(datos.T * 32767.0), -32768, 32767).astype("<i2")
    temporal = ruta + ".tmp"
    with wave.open(temporal, "wb") as wav:
        wav.setnchannels(2)
        wav.setsampwidth(2)
        wav.setframerate(FRECUENCIA)
        wav.writeframes(enteros.tobytes())
    os.replace(temporal, ruta)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    raiz = os.path.join(sys.argv[1], "recursos", "sonido")
    musica = os.path.join(raiz, "musica")
    efectos = os.path.join(raiz, "efectos")
    os.makedirs(musica, exist_ok=True)
    os.makedirs(efectos, exist_ok=True)
    for nombre, (hacer, _) in TEMAS.items():
        escribir_wav(os.path.join(musica, nombre), nivelar(hacer().sonido(), VOLUMEN_MUSICA, PICO_MUSICA))
    for nombre, hacer in EFECTOS.items():
        mono = hacer()
        escribir_wav(os.path.join(efectos, nombre),
                     nivelar(np.vstack([mono, mono]), VOLUMEN_EFECTO, PICO_EFECTO))


if __name__ == "__main__":
    main()

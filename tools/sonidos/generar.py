#!/usr/bin/python3
"""Writes every tune and effect of the game as 16-bit mono PCM WAV files at
the mixer's rate.

Usage: generar.py <root>   (writes <root>/recursos/sonido/musica/*.wav and
                             <root>/recursos/sonido/efectos/*.wav)

Mono, because the game's mixer gives every sound to both speakers alike;
16 bits, so that the mixer's own 8-bit rounding is the only one a sound
goes through. Every tune is levelled to one loudness and every effect to
one a little louder, so that no tune stands out and effects are heard over
the music without shouting; then all of them together are scaled so that
the loudest effect over the loudest tune stays below full scale. The
output is the same, byte for byte, on every run.
"""
import os
import sys
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from efectos import EFECTOS          # noqa: E402
from partituras import TEMAS         # noqa: E402
from sintetizador import FRECUENCIA  # noqa: E402

EFECTO_SOBRE_MUSICA_DB = 1.0   # how much louder an effect is than a tune
# The worst peak of one effect over one tune, both on unit volume in the
# mixer: 1 dB of room for the mixer's 8-bit rounding and for the overshoot
# of a compressed copy (the browser's).
TECHO_MEZCLA_DB = -1.0
VENTANA = 0.05            # seconds per loudness window


def decibelios(db):
    return 10.0 ** (db / 20.0)


def sonoridad(datos):
    """RMS over the louder half of 50 ms windows: rests and tails don't count."""
    ventana = int(VENTANA * FRECUENCIA)
    piezas = max(1, len(datos) // ventana)
    energia = (datos[:piezas * ventana].reshape(piezas, -1) ** 2).mean(axis=1)
    energia.sort()
    return float(np.sqrt(energia[piezas // 2:].mean()))


def a_sonoridad(datos, volumen):
    return datos * (volumen / max(sonoridad(datos), 1e-9))


def peor_suma(temas, efectos):
    """The largest magnitude one effect can add up to over one tune, when the
    effect's crest meets the tune's crest of the same sign."""
    arriba = max(t.max() for t in temas) + max(e.max() for e in efectos)
    abajo = min(t.min() for t in temas) + min(e.min() for e in efectos)
    return max(arriba, -abajo)


def nivelar(temas, efectos):
    """{name: samples} of tunes and effects, at their loudness and scaled
    together under the mix ceiling."""
    temas = {n: a_sonoridad(d, 1.0) for n, d in temas.items()}
    efectos = {n: a_sonoridad(d, decibelios(EFECTO_SOBRE_MUSICA_DB)) for n, d in efectos.items()}
    escala = decibelios(TECHO_MEZCLA_DB) / peor_suma(temas.values(), efectos.values())
    return ({n: d * escala for n, d in temas.items()},
            {n: d * escala for n, d in efectos.items()})


def escribir_wav(ruta, datos):
    """datos: floats in -1..1."""
    enteros = np.clip(np.round(datos * 32767.0), -32768, 32767).astype("<i2")
    temporal = ruta + ".tmp"
    with wave.open(temporal, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(FRECUENCIA)
        wav.writeframes(enteros.tobytes())
    os.replace(temporal, ruta)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    raiz = os.path.join(sys.argv[1], "recursos", "sonido")
    temas, efectos = nivelar({n: hacer().sonido() for n, (hacer, _) in TEMAS.items()},
                             {n: hacer() for n, hacer in EFECTOS.items()})
    for carpeta, sonidos in (("musica", temas), ("efectos", efectos)):
        os.makedirs(os.path.join(raiz, carpeta), exist_ok=True)
        for nombre, datos in sonidos.items():
            escribir_wav(os.path.join(raiz, carpeta, nombre), datos)


if __name__ == "__main__":
    main()

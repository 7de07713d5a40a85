#!/usr/bin/python3
"""Writes every tune and effect of the game as 16-bit mono PCM WAV files at
the mixer's rate.

Usage: generar.py <root>   (writes <root>/recursos/sonido/musica/*.wav and
                             <root>/recursos/sonido/efectos/*.wav)

Mono, because the game's mixer gives every sound to both speakers alike;
16 bits, so that the mixer's own 8-bit rounding is the only one a sound
goes through. Levels are integrated loudness (EBU R128): every tune is
levelled to one loudness; the effects that answer the player and tell a
moflo's fate (build, dig, apple or clock, goal, death) to 3 LU above it, so
that they stand out from any tune they play over, and the others (gold,
jewels, click, multiplier) to 1 LU above it, each with its sharpest
crests softly limited; then all of them together are scaled so that a tune
with two effects at once stays below full scale. The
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
from sonoridad import integrada      # noqa: E402

# How many LU each effect sits above the tunes: the middle of the 2-4 LU
# that lifts an answer or a fate out of the music without shouting.
SOBRE_MUSICA_LU = {
    "Construir.wav": 3.0, "Destruir.wav": 3.0, "manzana_2.wav": 3.0, "meta.wav": 3.0, "muerte.wav": 3.0,
}
OTROS_SOBRE_MUSICA_LU = 1.0
A_LA_VEZ = 2              # effects that may sound together over a tune
# The most an effect's peak may stand above its loudness (dBFS over LUFS):
# a sharper click would decide the level of the whole mix, so it is
# rounded off by a soft limiter (the music's own crests stay under 15 dB).
CRESTA_MAXIMA_DB = 12.0
# The worst peak of a tune and two effects at once, all on unit volume in
# the mixer: 1 dB of room for the mixer's 8-bit rounding and for the
# overshoot of a compressed copy (the browser's).
TECHO_MEZCLA_DB = -1.0


def decibelios(db):
    return 10.0 ** (db / 20.0)


def a_sonoridad(datos, lu):
    """The samples scaled to `lu` LU above a full-scale reference of 0 LUFS."""
    return datos * decibelios(lu - integrada(datos, FRECUENCIA))


def limitar(datos):
    """The effect with its peaks softly held to CRESTA_MAXIMA_DB above its
    loudness; the limiter takes a little loudness off, so it is measured again."""
    for _ in range(3):
        techo = decibelios(integrada(datos, FRECUENCIA) + CRESTA_MAXIMA_DB)
        if np.abs(datos).max() <= techo:
            break
        datos = techo * np.tanh(datos / techo)
    return datos


def peor_suma(temas, efectos):
    """The largest magnitude a tune and A_LA_VEZ effects can add up to, when
    their crests of the same sign meet (the same effect may sound on two
    channels at once)."""
    arriba = max(t.max() for t in temas) + A_LA_VEZ * max(e.max() for e in efectos)
    abajo = min(t.min() for t in temas) + A_LA_VEZ * min(e.min() for e in efectos)
    return max(arriba, -abajo)


def nivelar(temas, efectos):
    """{name: samples} of tunes and effects, at their loudness and scaled
    together under the mix ceiling."""
    temas = {n: a_sonoridad(d, 0.0) for n, d in temas.items()}
    efectos = {n: a_sonoridad(limitar(d), SOBRE_MUSICA_LU.get(n, OTROS_SOBRE_MUSICA_LU)) for n, d in efectos.items()}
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

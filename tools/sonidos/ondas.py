#!/usr/bin/python3
"""Looks at generated WAV files: prints length, peak, loudness and the loop
seam of each, and draws their waveforms, one strip each, into a PNG.

Usage: ondas.py <out.png> <file.wav>...
"""
import os
import sys
import wave

import numpy as np
from PIL import Image, ImageDraw

ANCHO, ALTO = 1200, 90


def leer(ruta):
    with wave.open(ruta, "rb") as wav:
        datos = np.frombuffer(wav.readframes(wav.getnframes()), dtype="<i2")
        canales, frecuencia = wav.getnchannels(), wav.getframerate()
    return datos.reshape(-1, canales).T / 32768.0, frecuencia


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    rutas = sys.argv[2:]
    imagen = Image.new("RGB", (ANCHO, ALTO * len(rutas)), (16, 20, 40))
    dibujo = ImageDraw.Draw(imagen)
    for i, ruta in enumerate(rutas):
        datos, frecuencia = leer(ruta)
        mono = datos.mean(axis=0)
        salto = np.abs(np.diff(mono))
        costura = abs(mono[-1] - mono[0])
        print(f"{os.path.basename(ruta):22s} {len(mono) / frecuencia:7.2f} s  peak {np.abs(datos).max():.3f}"
              f"  rms {np.sqrt((mono ** 2).mean()):.3f}  seam {costura:.4f}"
              f"  (p99.9 step {np.percentile(salto, 99.9):.4f})")
        y0 = i * ALTO
        columnas = np.array_split(mono, ANCHO)
        for x, trozo in enumerate(columnas):
            if len(trozo):
                alto, bajo = trozo.max(), trozo.min()
                dibujo.line([(x, y0 + ALTO / 2 - alto * ALTO / 2), (x, y0 + ALTO / 2 - bajo * ALTO / 2)],
                            fill=(120, 200, 255))
        dibujo.text((4, y0 + 2), f"{os.path.basename(ruta)} {len(mono) / frecuencia:.2f}s", fill=(255, 255, 255))
    imagen.save(sys.argv[1])


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The browser's copy of the game's pictures and sounds, compressed.

    recursos_web.py <recursos dir> <output dir>

Every BMP becomes a PNG of the same pixels (PIL, lossless) and every WAV an
Ogg Vorbis file (oggenc), under the same path with the new extension; the
browser decodes both. Files are only rewritten when their source is newer.
"""
import os
import subprocess
import sys

from PIL import Image

# Vorbis quality 2 (about 64 kbit/s at 44.1 kHz stereo, less at the game's
# rate): the chip tunes and effects keep their edges.
CALIDAD_OGG = "2"


def al_dia(fuente, destino):
    return os.path.exists(destino) and os.path.getmtime(destino) >= os.path.getmtime(fuente)


def a_png(fuente, destino):
    with Image.open(fuente) as imagen:
        imagen.convert("RGB").save(destino, optimize=True)


def a_ogg(fuente, destino):
    subprocess.run(["oggenc", "-Q", "-q", CALIDAD_OGG, "-o", destino, fuente], check=True)


CONVERSIONES = {".bmp": (".png", a_png), ".wav": (".ogg", a_ogg)}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    origen, salida = sys.argv[1], sys.argv[2]
    hechos = 0
    for carpeta, _, archivos in os.walk(origen):
        for archivo in sorted(archivos):
            base, extension = os.path.splitext(archivo)
            if extension.lower() not in CONVERSIONES:
                continue
            nueva, convertir = CONVERSIONES[extension.lower()]
            relativa = os.path.relpath(carpeta, origen)
            destino_dir = os.path.join(salida, relativa)
            os.makedirs(destino_dir, exist_ok=True)
            fuente = os.path.join(carpeta, archivo)
            destino = os.path.join(destino_dir, base + nueva)
            if not al_dia(fuente, destino):
                convertir(fuente, destino)
            hechos += 1
    if hechos == 0:
        sys.exit("recursos_web.py: no picture or sound under " + origen)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The browser's copy of the game's pictures and sounds, compressed.

    recursos_web.py <recursos dir> <output dir>

Every BMP becomes a PNG of the same pixels (PIL, lossless; a picture of at
most 256 colours, as all the game's are, as a palette of exactly its own
colours, about half the size of the same picture in RGB) and every WAV an
Ogg Vorbis file (oggenc), under the same path with the new extension; the
browser decodes both. Files are only rewritten when their source, or this
script, is newer.
"""
import os
import subprocess
import sys

from PIL import Image

# Vorbis quality 2 (about 64 kbit/s at 44.1 kHz stereo, less at the game's
# rate): the chip tunes and effects keep their edges.
CALIDAD_OGG = "2"


def al_dia(fuente, destino):
    # Newer than its source and than this script, whose conversion may have
    # changed.
    return os.path.exists(destino) and os.path.getmtime(destino) >= max(
        os.path.getmtime(fuente), os.path.getmtime(__file__))


# The most colours a PNG's palette holds.
COLORES_PALETA = 256


def a_png(fuente, destino):
    with Image.open(fuente) as original:
        imagen = original.convert("RGB")
    colores = imagen.getcolors(COLORES_PALETA)
    if colores is None:
        imagen.save(destino, optimize=True)
        return
    # Its own colours, each pixel its colour's index: no colour is
    # approximated, as a quantizer might.
    paleta = [color for _, color in colores]
    indices = {color: i for i, color in enumerate(paleta)}
    indexada = Image.new("P", imagen.size)
    indexada.putpalette([canal for color in paleta for canal in color])
    indexada.putdata([indices[color] for color in imagen.getdata()])
    indexada.save(destino, optimize=True)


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

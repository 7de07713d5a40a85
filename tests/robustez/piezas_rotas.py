#!/usr/bin/python3
"""Broken stand-ins for the start-up checks, written into DESTINO: pictures
of the wrong size (400x400 and 1x1) and a copy of the game's font whose
hhea table claims no horizontal metrics, so that no letter advances.

Usage: piezas_rotas.py FUENTE DESTINO
"""
import os
import struct
import sys

from fontTools.ttLib import TTFont
from PIL import Image

# numberOfHMetrics: the last field of the 36-byte hhea table.
DESPLAZAMIENTO_NUMERO_METRICAS = 34


def fuente_sin_avance(origen, destino):
    # Patched in place: saving through fontTools would write the metrics
    # count right again.
    tabla = TTFont(origen).reader.tables["hhea"]
    datos = bytearray(open(origen, "rb").read())
    struct.pack_into(">H", datos, tabla.offset + DESPLAZAMIENTO_NUMERO_METRICAS, 0)
    with open(destino, "wb") as f:
        f.write(datos)


def main():
    fuente, destino = sys.argv[1], sys.argv[2]
    os.makedirs(destino, exist_ok=True)
    Image.new("RGB", (400, 400), (200, 40, 160)).save(os.path.join(destino, "grande.bmp"))
    Image.new("RGB", (1, 1), (200, 40, 160)).save(os.path.join(destino, "diminuta.bmp"))
    fuente_sin_avance(fuente, os.path.join(destino, "ARCADE_N.ttf"))


if __name__ == "__main__":
    main()

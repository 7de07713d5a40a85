#!/usr/bin/python3
"""Broken stand-ins for the start-up checks, written into DESTINO: pictures
of the wrong size (400x400 and 1x1) and copies of the game's font that
break it: its hhea table claiming no horizontal metrics, so that no letter
advances (ARCADE_N.ttf); without "?" (sin_interrogacion/ARCADE_N.ttf);
with every code point left to .notdef (sin_letras/ARCADE_N.ttf); without
the space (sin_espacio/ARCADE_N.ttf); with the "A" drawing nothing
(letra_en_blanco/ARCADE_N.ttf); and with the "B" drawn three ems above its
line (letra_fuera/ARCADE_N.ttf), whole on its own but cut off any text;
and with the space drawing a speck in the top left corner of its cell
(espacio_con_mota/ARCADE_N.ttf), the first pixel of its line.

Usage: piezas_rotas.py FUENTE DESTINO
"""
import os
import struct
import sys

from fontTools.ttLib import TTFont
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._g_l_y_f import Glyph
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


def fuente_sin(origen, destino, quitar):
    """The font with the code points `quitar` (all, if None) taken out of
    every character map, so that they fall to .notdef."""
    fuente = TTFont(origen)
    for tabla in fuente["cmap"].tables:
        if quitar is None:
            tabla.cmap = {}
        else:
            for codigo in quitar:
                tabla.cmap.pop(codigo, None)
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    fuente.save(destino)


def fuente_con_glifo(origen, destino, letra, cambiar):
    """The font with the glyph of `letra` changed by cambiar(glyf, name, em)."""
    fuente = TTFont(origen)
    cambiar(fuente["glyf"], fuente.getBestCmap()[ord(letra)], fuente["head"].unitsPerEm)
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    fuente.save(destino)


def en_blanco(glifos, nombre, em):
    glifos[nombre] = Glyph()


def fuera_de_linea(glifos, nombre, em):
    glifo = glifos[nombre]
    glifo.coordinates.translate((0, 3 * em))
    glifo.recalcBounds(glifos)


def mota_arriba(glifos, nombre, em):
    # Smaller than a pixel at the largest size the game writes (40 px an em).
    lado = em // 42
    lapiz = TTGlyphPen(None)
    lapiz.moveTo((0, em - lado))
    lapiz.lineTo((0, em))
    lapiz.lineTo((lado, em))
    lapiz.lineTo((lado, em - lado))
    lapiz.closePath()
    glifos[nombre] = lapiz.glyph()


def main():
    fuente, destino = sys.argv[1], sys.argv[2]
    os.makedirs(destino, exist_ok=True)
    Image.new("RGB", (400, 400), (200, 40, 160)).save(os.path.join(destino, "grande.bmp"))
    Image.new("RGB", (1, 1), (200, 40, 160)).save(os.path.join(destino, "diminuta.bmp"))
    fuente_sin_avance(fuente, os.path.join(destino, "ARCADE_N.ttf"))
    fuente_sin(fuente, os.path.join(destino, "sin_interrogacion", "ARCADE_N.ttf"), [ord("?")])
    fuente_sin(fuente, os.path.join(destino, "sin_letras", "ARCADE_N.ttf"), None)
    fuente_sin(fuente, os.path.join(destino, "sin_espacio", "ARCADE_N.ttf"), [ord(" ")])
    fuente_con_glifo(fuente, os.path.join(destino, "letra_en_blanco", "ARCADE_N.ttf"), "A", en_blanco)
    fuente_con_glifo(fuente, os.path.join(destino, "letra_fuera", "ARCADE_N.ttf"), "B", fuera_de_linea)
    fuente_con_glifo(fuente, os.path.join(destino, "espacio_con_mota", "ARCADE_N.ttf"), " ", mota_arriba)


if __name__ == "__main__":
    main()

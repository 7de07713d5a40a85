#!/usr/bin/env python3
"""Draws the desktop icon of Moflos from the game's own generated pictures:
a moflo standing on a grass cube, placed as the playfield places them,
scaled with hard pixel edges. Pure green (0, 255, 0), the key colour of the
pictures, becomes transparent.

    iconos.py IMAGENES SALIDA STAMP VENTANA

IMAGENES is the generated recursos/imagenes directory; the icons go to
SALIDA/<n>x<n>/apps/moflos.png (hicolor layout) for every size in TAMANOS,
and the same picture at its own size to VENTANA, a BMP keyed like the
game's pictures, which the game gives its window.
When the pictures are not there (a tree without the image generator), it
says so, draws nothing and still writes STAMP, so the build goes on; the
packaging tests then report the missing icons.
"""
import os
import sys

from PIL import Image

CUBO = "bloques/cubo_verde.bmp"             # 40 x 60; reads best at 32 px
MOFLO = "objetos/heroe/DERABJ/bola_1.bmp"   # 20 x 20, faces the viewer
CLAVE = (0, 255, 0)

# The composition is drawn on a LADO x LADO canvas of game pixels: the cube
# centred, the moflo on its top face at (10, 10) from the cube's corner, as
# the playfield draws a moflo on its cell.
LADO = 64
CUBO_EN = (12, 2)
MOFLO_EN = (CUBO_EN[0] + 10, CUBO_EN[1] + 10)
TAMANOS = (32, 64, 128, 256)


def con_transparencia(ruta):
    """The picture with the key colour turned into full transparency."""
    rgb = Image.open(ruta).convert("RGB")
    rgba = rgb.convert("RGBA")
    datos = [(r, g, b, 0) if (r, g, b) == CLAVE else (r, g, b, 255)
             for (r, g, b) in rgb.getdata()]
    rgba.putdata(datos)
    return rgba


def componer(imagenes):
    lienzo = Image.new("RGBA", (LADO, LADO), (0, 0, 0, 0))
    cubo = con_transparencia(os.path.join(imagenes, CUBO))
    moflo = con_transparencia(os.path.join(imagenes, MOFLO))
    lienzo.alpha_composite(cubo, CUBO_EN)
    lienzo.alpha_composite(moflo, MOFLO_EN)
    return lienzo


def escalar(lienzo, tamano):
    # Whole-number enlargements keep every art pixel square; the one size
    # below the art's own is averaged, which keeps the outline visible where
    # dropping every other pixel would lose it.
    if tamano >= LADO:
        return lienzo.resize((tamano, tamano), Image.NEAREST)
    return lienzo.resize((tamano, tamano), Image.BOX)


def como_bmp(lienzo):
    """The picture as the game loads its pictures: RGB, transparent pixels
    in the key colour (the 64-px art has no partial transparency)."""
    bmp = Image.new("RGB", lienzo.size, CLAVE)
    bmp.paste(lienzo.convert("RGB"), mask=lienzo.getchannel("A").point(lambda a: 255 if a >= 128 else 0))
    return bmp


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    imagenes, salida, stamp, ventana = argv[1:]
    faltan = [r for r in (CUBO, MOFLO) if not os.path.isfile(os.path.join(imagenes, r))]
    if faltan:
        print("iconos.py: no icons drawn, pictures not generated: " + ", ".join(faltan))
    else:
        lienzo = componer(imagenes)
        for tamano in TAMANOS:
            carpeta = os.path.join(salida, "%dx%d" % (tamano, tamano), "apps")
            os.makedirs(carpeta, exist_ok=True)
            escalar(lienzo, tamano).save(os.path.join(carpeta, "moflos.png"), optimize=True)
        os.makedirs(os.path.dirname(ventana), exist_ok=True)
        como_bmp(lienzo).save(ventana)
    with open(stamp, "w") as marca:
        marca.write("drawn\n" if not faltan else "skipped\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

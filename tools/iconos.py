#!/usr/bin/env python3
"""Draws the desktop icons of Moflos: a moflo standing on a grass cube.

From 64 px up the icon is the game's own generated pictures, placed as the
playfield places them and enlarged by whole steps with hard pixel edges.
The small sizes (16, 32 and 48 px), where a scaled-down picture turns to
mush, are drawn pixel by pixel for their size in the same colours: the
moflo fills the icon, its eyes stay two clear white blocks, and the cube
shrinks to a slab of grass under it (at 16 px to nothing). Pure green
(0, 255, 0), the key colour of the pictures, becomes transparent.

    iconos.py IMAGENES SALIDA STAMP VENTANA

IMAGENES is the generated recursos/imagenes directory; the icons go to
SALIDA/<n>x<n>/apps/moflos.png (hicolor layout) for every size in TAMANOS,
and the icon of VENTANA_LADO px to VENTANA, a BMP keyed like the game's
pictures, which the game gives its window: the size window systems show
in a title bar and a task bar.
When the pictures are not there (a tree without the image generator), it
says so, draws nothing and still writes STAMP, so the build goes on; the
packaging tests then report the missing icons.
"""
import math
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagenes.cubos import VERDE_HIERBA  # noqa: E402
from imagenes.moflo import OJO, PUPILA, ROSA, cuerpo  # noqa: E402

CUBO = "bloques/cubo_verde.bmp"             # 40 x 60; reads best at 32 px
MOFLO = "objetos/heroe/DERABJ/bola_1.bmp"   # 20 x 20, faces the viewer
CLAVE = (0, 255, 0)

# The composition is drawn on a LADO x LADO canvas of game pixels: the cube
# centred, the moflo on its top face at (10, 10) from the cube's corner, as
# the playfield draws a moflo on its cell.
LADO = 64
CUBO_EN = (12, 2)
MOFLO_EN = (CUBO_EN[0] + 10, CUBO_EN[1] + 10)
TAMANOS = (16, 32, 48, 64, 128, 256)
VENTANA_LADO = 32

# The sizes drawn for themselves: the moflo's body (width, height, top), the
# side of one eye's white (its pupil half as wide, at the lower right, where
# a moflo facing the viewer looks), and the grass slab under it (the height
# of its top diamond and of its side band; 0 for none).
PEQUENOS = {
    16: {"cuerpo": (14, 13, 1), "ojo": (2, 4), "losa": (0, 0)},
    32: {"cuerpo": (22, 20, 2), "ojo": (4, 6), "losa": (14, 3)},
    48: {"cuerpo": (32, 29, 3), "ojo": (6, 9), "losa": (20, 5)},
}


def con_transparencia(ruta):
    """The picture with the key colour turned into full transparency."""
    return con_transparencia_de(Image.open(ruta).convert("RGB"))


def componer(imagenes):
    lienzo = Image.new("RGBA", (LADO, LADO), (0, 0, 0, 0))
    cubo = con_transparencia(os.path.join(imagenes, CUBO))
    moflo = con_transparencia(os.path.join(imagenes, MOFLO))
    lienzo.alpha_composite(cubo, CUBO_EN)
    lienzo.alpha_composite(moflo, MOFLO_EN)
    return lienzo


def escalar(lienzo, tamano):
    """Whole-number enlargements keep every art pixel square."""
    return lienzo.resize((tamano, tamano), Image.NEAREST)


def losa(img, lado, alto, lateral):
    """A grass slab at the bottom of the icon: a top diamond as wide as the
    icon over a band of earth, outlined, lit from the upper left."""
    px = img.load()
    e = VERDE_HIERBA
    arriba = lado - alto - lateral  # the diamond's top corner
    medio = lado / 2.0
    for y in range(arriba, lado):
        for x in range(lado):
            # how far inside the diamond, and below its lower edges
            d = abs(x + 0.5 - medio) / medio + abs(y + 0.5 - (arriba + alto / 2.0)) / (alto / 2.0)
            debajo = y + 0.5 - (arriba + alto / 2.0) - (alto / 2.0) * (1 - abs(x + 0.5 - medio) / medio)
            if d <= 1.0:
                luz = 1.0 - (y - arriba) / float(alto)
                tonos = e.cima
                c = tonos[min(len(tonos) - 1, int(luz * len(tonos)))]
            elif 0 < debajo <= lateral and 0 <= x < lado:
                tonos = e.izq if x < medio else e.der
                c = tonos[min(len(tonos) - 1, int((1 - debajo / (lateral + 1.0)) * len(tonos)))]
            else:
                continue
            px[x, y] = c + (255,)
    # the outline: every slab pixel beside a transparent one
    dentro = {(x, y) for y in range(lado) for x in range(lado) if px[x, y][3] == 255}
    for (x, y) in dentro:
        if any((x + dx, y + dy) not in dentro for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            px[x, y] = e.linea + (255,)


def pequeno(lado):
    """The icon drawn pixel by pixel at a small size."""
    m = PEQUENOS[lado]
    img = Image.new("RGBA", (lado, lado), (0, 0, 0, 0))
    if m["losa"][0]:
        losa(img, lado, *m["losa"])
    ancho, alto, arriba = m["cuerpo"]
    x0 = (lado - ancho) // 2
    bola = Image.new("RGB", (lado, lado), CLAVE)
    dentro = cuerpo(bola, x0, arriba, ROSA, alto=alto, ancho=ancho)
    # feet: two orange pads under the body, as wide as an eye
    lado_ojo, alto_ojo = m["ojo"]
    pies = set()
    for lado_pie in (-1, 1):
        cx = x0 + ancho // 2 + lado_pie * (ancho // 4) - (1 if lado_pie < 0 else 0)
        for dx in range(-(lado_ojo // 2), lado_ojo - lado_ojo // 2 + 1):
            pies.add((cx + dx, arriba + alto - 1))
            pies.add((cx + dx, arriba + alto))
    bp = bola.load()
    for (x, y) in pies:
        if 0 <= y < lado:
            bp[x, y] = ROSA["pie_linea"] if (x, y - 1) not in pies and (x, y) not in dentro and y == arriba + alto else ROSA["pie"]
    # eyes: two whites either side of the middle, a little above it, with
    # their pupils at the lower right
    cx = x0 + ancho / 2.0
    cy = arriba + alto * 0.42
    separacion = max(1, int(math.ceil(ancho / 14.0)))
    for lado_ojo_ in (-1, 1):
        ex = int(round(cx + (separacion if lado_ojo_ > 0 else -separacion - lado_ojo)))
        ey = int(round(cy - alto_ojo / 2.0))
        for y in range(ey, ey + alto_ojo):
            for x in range(ex, ex + lado_ojo):
                bp[x, y] = OJO
        pupila = max(1, lado_ojo // 2)
        for y in range(ey + alto_ojo - max(1, alto_ojo // 2), ey + alto_ojo):
            for x in range(ex + lado_ojo - pupila, ex + lado_ojo):
                bp[x, y] = PUPILA
    img.alpha_composite(con_transparencia_de(bola))
    return img


def con_transparencia_de(rgb):
    rgba = rgb.convert("RGBA")
    rgba.putdata([(r, g, b, 0) if (r, g, b) == CLAVE else (r, g, b, 255) for (r, g, b) in rgb.getdata()])
    return rgba


def icono(lienzo, tamano):
    return pequeno(tamano) if tamano in PEQUENOS else escalar(lienzo, tamano)


def como_bmp(lienzo):
    """The picture as the game loads its pictures: RGB, transparent pixels
    in the key colour (the icons have no partial transparency)."""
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
            icono(lienzo, tamano).save(os.path.join(carpeta, "moflos.png"), optimize=True)
        os.makedirs(os.path.dirname(ventana), exist_ok=True)
        como_bmp(icono(lienzo, VENTANA_LADO)).save(ventana)
    with open(stamp, "w") as marca:
        marca.write("drawn\n" if not faltan else "skipped\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

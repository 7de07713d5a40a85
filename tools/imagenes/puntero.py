"""The block pointer: the outline of the cube a click would place, pink-red
with a cross on its top where the player may not build, bright where the
player may.

On the floor the blocks in front of the pointer are drawn after it and
cover its side faces and the outermost pixels of its top's lower edges, so
the top carries a band of its own that runs just inside all four edges of
the diamond: what a player sees of the pointer on a flat field of level 0.  Each stroke is a bright core between
lines of a second ink: a light core edged in near-black, so that one of
the two stands out by its lightness on every surface, dark or light, also
for an eye that tells no red from green or no blue from yellow.  The
allowed pointer is white edged in navy black, the other a blush white
edged in red black with a bar across its top: a red light enough to stand
out from lava, ruby and the goal's red rim would be no red at all, so the
bar tells the two apart, for every eye."""

import math

from . import lienzo
from .cubos import DER, TOP, Forma

# (core, edge) of each pointer
PROHIBIDO = ((255, 250, 250), (16, 0, 0))
PERMITIDO = ((250, 255, 255), (0, 0, 24))
GROSOR = 2.2         # the bright band along the silhouette's other edges, in pixels
# The top's band, as distances inside the diamond along a row: a pixel from
# its upper edges, two from its lower ones, where the blocks in front cover
# the outermost row of pixels.
BANDA_CIMA = {"arriba": (0.5, 3.5), "abajo": (1.0, 4.0)}


def distancia_fuera(forma, x, y, alcance=4):
    """From a pixel of the silhouette to the nearest pixel outside it."""
    return min((math.hypot(dx, dy) for dx in range(-alcance, alcance + 1) for dy in range(-alcance, alcance + 1)
                if (x + dx, y + dy) not in forma.cara), default=alcance + 1.0)


def dentro_cima(s, x, y):
    """How far a pixel's centre lies inside the top diamond, counted along its
    row (or column): the same on all four edges."""
    return s - abs(x + 0.5 - s) - abs(y + 0.5 - s)


def trazos(s):
    """The pixels of the outline: the silhouette's rim and the bright band
    inside it.  On the top the band keeps clear of the diamond's edges,
    which are shared with the blocks around; on the sides it follows the
    silhouette and the ridge between the two faces."""
    f = Forma(s)
    borde, nucleo = set(), set()
    for (x, y), cara in f.cara.items():
        if cara == TOP:
            desde, hasta = BANDA_CIMA["arriba" if y + 0.5 < s else "abajo"]
            if desde < dentro_cima(s, x, y) <= hasta:
                nucleo.add((x, y))
            elif f.borde(x, y):
                borde.add((x, y))
            continue
        d = distancia_fuera(f, x, y)
        if d <= 1.0:
            borde.add((x, y))
        elif d <= GROSOR + 1.0 or (cara == DER and x in (s - 1, s)):
            nucleo.add((x, y))
    return f, borde, nucleo


def barra(s):
    """The "no" sign on the top: a bar across its middle.  Level with the
    screen, it crosses the edges of the cubes under it at two pixels only,
    where a mark along the diagonals would lie on them all along."""
    brazo = s * 3 // 10
    return {(x, y) for x in range(s - brazo - 1, s + brazo + 1) for y in (s - 1, s, s + 1)}


def punteros(s=20):
    f, borde, nucleo = trazos(s)
    vecinos = ((1, 0), (-1, 0), (0, 1), (0, -1))
    r = {}
    for nombre, (color, linea), trazo in (("cubo", PROHIBIDO, nucleo | barra(s)), ("cubo_2", PERMITIDO, nucleo)):
        oscuro = set(borde)
        for (x, y) in trazo:
            oscuro.update((x + dx, y + dy) for dx, dy in vecinos if (x + dx, y + dy) in f.cara)
        oscuro -= trazo
        # an edge pixel away from every bright one (the top's corners) would
        # be a line of the edge ink alone, which one surface or another hides
        cerca = {(x + dx, y + dy) for (x, y) in trazo for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        oscuro &= cerca
        # where strokes meet, a knot of the edge ink keeps one beside every bright pixel
        for (x, y) in sorted(trazo):
            if not any((x + dx, y + dy) in oscuro for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                oscuro.add((x, y))
        img = lienzo.nuevo(f.ancho, f.alto)
        px = img.load()
        for (x, y) in trazo | oscuro:
            px[x, y] = linea if (x, y) in oscuro else color
        r[nombre] = img
    return r

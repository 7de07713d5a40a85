"""The animated sea: 13 frames of a 40x40 tile that wraps in both
directions and in time.

The whole sea repeats one tile, so anything that appears or vanishes in a
frame does so in every tile at once and the screen blinks in a lattice.
Nothing here blinks: a slow swell of waves with a whole number of periods
across the tile and of cycles over the loop, and over it wavelets, small
fixed crests in two layers that only drift.  Over one loop each layer moves
by exactly one tile (the first to the right, the second down and to the
left), so the last frame runs into the first without a seam, and the two
layers slide past each other as currents do."""

import math

from . import lienzo
from .lienzo import rampa

LADO = 40
FRAMES = 13
TONOS = [(8, 20, 76), (12, 30, 100), (18, 42, 124), (26, 58, 148)]
CRESTA = (46, 84, 170)
ESPUMA = (94, 122, 224)

# slow swell: (periods along x, periods along y, cycles per loop, weight)
ONDAS = ((1, 1, 1, 1.0), (1, -1, -2, 0.5), (0, 1, 1, 0.35), (2, 1, 3, 0.2))

# wavelets of each layer: (x, y, half-width) at the start of the loop; a
# wavelet is a shallow arc, lit in the middle, darker towards its ends
ONDITAS = (
    ((6, 6, 3), (27, 17, 2), (14, 30, 3)),
    ((33, 3, 2), (9, 20, 2), (28, 33, 3)),
)
# how far each layer drifts over the whole loop: one tile
DERIVAS = ((LADO, 0), (-LADO, LADO))


def altura(x, y, t):
    h = 0.0
    for kx, ky, w, a in ONDAS:
        h += a * math.sin(2 * math.pi * (kx * x / LADO + ky * y / LADO - w * t / FRAMES))
    return h / sum(a for *_, a in ONDAS)


def onditas(px, t):
    for capa, deriva in zip(ONDITAS, DERIVAS):
        dx = round(deriva[0] * t / FRAMES)
        dy = round(deriva[1] * t / FRAMES)
        for x0, y0, medio in capa:
            for k in range(-medio, medio + 1):
                # the arc's ends sit a pixel lower than its middle
                y = y0 + (1 if abs(k) == medio else 0)
                color = ESPUMA if abs(k) < medio else CRESTA
                px[(x0 + dx + k) % LADO, (y + dy) % LADO] = color


def frame(t):
    img = lienzo.nuevo(LADO, LADO, TONOS[0])
    px = img.load()
    for y in range(LADO):
        for x in range(LADO):
            px[x, y] = rampa(TONOS, 0.5 + 0.45 * altura(x, y, t), x, y)
    onditas(px, t)
    return img


def frames():
    return {"fondo_%d" % (t + 1): frame(t) for t in range(FRAMES)}

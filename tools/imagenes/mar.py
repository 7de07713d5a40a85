"""The animated sea: 13 frames of a 40x40 tile that wraps in both
directions and in time.  Every wave has a whole number of periods across the
tile and a whole number of cycles over the 13 frames."""

import math

from . import lienzo
from .lienzo import rampa

LADO = 40
FRAMES = 13
TONOS = [(10, 20, 78), (14, 32, 104), (20, 46, 130), (30, 64, 156)]
CRESTA = (86, 138, 212)
ESPUMA = (190, 222, 255)

# (periods along x, periods along y, cycles per loop, weight)
ONDAS = ((1, 2, 1, 1.0), (2, -1, 2, 0.6), (3, 1, -1, 0.35), (1, -3, 3, 0.25))


def altura(x, y, t):
    h = 0.0
    for kx, ky, w, a in ONDAS:
        h += a * math.sin(2 * math.pi * (kx * x / LADO + ky * y / LADO - w * t / FRAMES))
    return h / sum(a for *_, a in ONDAS)


def frame(t):
    img = lienzo.nuevo(LADO, LADO, TONOS[0])
    px = img.load()
    for y in range(LADO):
        for x in range(LADO):
            h = altura(x, y, t)
            # crests are the tops of the waves seen with a lit front slope
            frente = h - altura(x, (y + 1) % LADO, t)
            if h > 0.8 and frente > 0.03:
                c = ESPUMA
            elif h > 0.62 and frente > 0.01:
                c = CRESTA
            else:
                c = rampa(TONOS, 0.5 + 0.6 * h, x, y)
            px[x, y] = c
    return img


def frames():
    return {"fondo_%d" % (t + 1): frame(t) for t in range(FRAMES)}

"""The animated sea: 13 frames of a 40x40 tile that wraps in both
directions and in time.  Every wave has a whole number of periods across the
tile and a whole number of cycles over the 13 frames; small glints come and
go on a 13-frame cycle of their own."""

import math

from . import lienzo
from .lienzo import rampa

LADO = 40
FRAMES = 13
TONOS = [(8, 20, 76), (12, 30, 100), (18, 42, 124), (26, 58, 148)]
CRESTA = (70, 120, 200)
ESPUMA = (180, 216, 255)

# slow swell: (periods along x, periods along y, cycles per loop, weight)
ONDAS = ((1, 1, 1, 1.0), (1, -1, -2, 0.5), (0, 1, 1, 0.35), (2, 1, 3, 0.2))

# glints: (x, y, first frame, length of the dash)
DESTELLOS = ((5, 6, 0, 4), (26, 13, 4, 3), (14, 29, 8, 5), (33, 35, 11, 3), (2, 21, 6, 3))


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
            frente = h - altura(x, (y + 1) % LADO, t)
            if h > 0.7 and frente > 0.045:
                c = CRESTA
            else:
                c = rampa(TONOS, 0.5 + 0.45 * h, x, y)
            px[x, y] = c
    # each glint lives four frames: it grows, shines, shrinks and goes
    for gx, gy, inicio, largo in DESTELLOS:
        edad = (t - inicio) % FRAMES
        if edad > 3:
            continue
        medio = largo if edad in (1, 2) else max(1, largo - 2)
        color = ESPUMA if edad == 1 else CRESTA
        deriva = edad  # it drifts with the swell
        for k in range(medio):
            px[(gx + deriva + k - medio // 2) % LADO, gy % LADO] = color
        if edad == 1:
            px[(gx + deriva) % LADO, (gy - 1) % LADO] = CRESTA
    return img


def frames():
    return {"fondo_%d" % (t + 1): frame(t) for t in range(FRAMES)}

"""The moflo: a round pink ball with big eyes that look where it goes and
tiny feet.  Walking on the spot, the hops between cubes, the rising soul of
a lost moflo and the little icons of the status bar.

It must stand out from every cube it can stand on for every eye, also for
one that sees its pink as grey: so a near-black line runs all round it, feet
included, and the body inside that line is a light pastel.  On a light top
the line stands out, on a dark one the body does."""

import math

from . import lienzo
from .lienzo import tramado

DIRECCIONES = ("DERARR", "DERABJ", "IZQABJ", "IZQARR")

# where each direction looks: (right?, down?)
MIRADA = {"DERARR": (1, -1), "DERABJ": (1, 1), "IZQABJ": (-1, 1), "IZQARR": (-1, -1)}

ROSA = {
    "linea": (12, 0, 8),
    "sombra": (250, 160, 204),
    "medio": (255, 186, 220),
    "luz": (255, 210, 232),
    "brillo": (255, 240, 248),
    "pie": (255, 190, 120),
    "pie_linea": (12, 0, 8),
}
GRIS = {
    "linea": (22, 22, 30),
    "sombra": (110, 110, 124),
    "medio": (150, 150, 164),
    "luz": (186, 186, 198),
    "brillo": (226, 226, 232),
    "pie": (120, 120, 130),
    "pie_linea": (50, 50, 60),
}
FANTASMA = {
    "linea": (150, 160, 230),
    "sombra": (200, 206, 250),
    "medio": (226, 230, 255),
    "luz": (244, 246, 255),
    "brillo": (255, 255, 255),
}
OJO = (255, 255, 255)
PUPILA = (20, 20, 60)


def cuerpo(img, ox, oy, colores, alto=15, ancho=15):
    """A shaded ball whose bounding box starts at (ox, oy)."""
    px = img.load()
    cx = ox + ancho / 2.0
    cy = oy + alto / 2.0
    rx, ry = ancho / 2.0, alto / 2.0
    dentro = set()
    for y in range(oy, oy + alto):
        for x in range(ox, ox + ancho):
            nx = (x + 0.5 - cx) / rx
            ny = (y + 0.5 - cy) / ry
            if nx * nx + ny * ny <= 1.0:
                dentro.add((x, y))
    for (x, y) in sorted(dentro):
        nx = (x + 0.5 - cx) / rx
        ny = (y + 0.5 - cy) / ry
        # light from the upper left and a little from the front
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        luz = -0.5 * nx - 0.55 * ny + 0.67 * nz
        if luz > 0.9:
            c = colores["brillo"]
        elif luz > 0.62:
            c = colores["luz"] if (luz > 0.68 or tramado(x, y, 0.5)) else colores["medio"]
        elif luz > 0.18:
            c = colores["medio"] if (luz > 0.24 or tramado(x, y, 0.5)) else colores["sombra"]
        else:
            c = colores["sombra"]
        px[x, y] = c
    for (x, y) in sorted(dentro):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in dentro:
                px[x, y] = colores["linea"]
                break
    return dentro


def ojos(img, cx, cy, direccion, estilo="abiertos"):
    """Two big eyes round (cx, cy), turned toward `direccion`."""
    d = lienzo.dibujo(img)
    hx, hy = MIRADA[direccion]
    ex = cx + hx * 2
    ey = cy + (1 if hy > 0 else -2)
    for lado in (-1, 1):
        x0 = ex - 4 if lado < 0 else ex + 1
        y0 = ey
        if estilo == "abiertos":
            d.rectangle([x0, y0, x0 + 2, y0 + 3], fill=OJO)
            # pupils in the corner of the eye that faces the way ahead
            px0 = x0 + (1 if hx > 0 else 0)
            py0 = y0 + (2 if hy > 0 else 0)
            d.rectangle([px0, py0, px0 + 1, py0 + 1], fill=PUPILA)
        elif estilo == "cruz":
            d.point([(x0, y0), (x0 + 2, y0), (x0 + 1, y0 + 1), (x0, y0 + 2), (x0 + 2, y0 + 2)], fill=PUPILA)
        elif estilo == "felices":
            d.point([(x0, y0 + 2), (x0 + 1, y0 + 1), (x0 + 2, y0 + 2)], fill=PUPILA)
        elif estilo == "cerrados":
            d.line([(x0, y0 + 2), (x0 + 2, y0 + 2)], fill=(120, 120, 190))
        elif estilo == "dormidos":
            # lids shut: a dark arc hanging under where the eye would open
            d.point([(x0, y0 + 1), (x0 + 1, y0 + 2), (x0 + 2, y0 + 1)], fill=PUPILA)


def pies(img, ox, oy, direccion, paso, colores):
    """Two small feet under the body, each outlined like the body."""
    d = lienzo.dibujo(img)
    hx, _ = MIRADA[direccion]
    for i, lado in enumerate((-1, 1)):
        x = ox + 7 + lado * 4 + hx
        y = oy + (1 if (paso and i == 0) else 0)
        # a rounded outline: every pixel of it touches two of the foot's
        d.line([(x - 2, y - 1), (x + 1, y - 1)], fill=colores["pie_linea"])
        d.line([(x - 2, y + 2), (x + 1, y + 2)], fill=colores["pie_linea"])
        d.line([(x - 3, y), (x - 3, y + 1)], fill=colores["pie_linea"])
        d.line([(x + 2, y), (x + 2, y + 1)], fill=colores["pie_linea"])
        d.rectangle([x - 2, y, x + 1, y + 1], fill=colores["pie"])


def moflo(direccion, paso=0, colores=ROSA, estilo="abiertos", en_salto=False, boca=False):
    """One 20x20 moflo.  `paso` 1 lifts the body by a pixel and one foot."""
    img = lienzo.nuevo(20, 20)
    pintar_moflo(img, 0, 0, direccion, paso, colores, estilo, en_salto, boca)
    return img


def pintar_moflo(img, ox, oy, direccion, paso=0, colores=ROSA, estilo="abiertos", en_salto=False, boca=False):
    cima = oy + 2 - paso
    cuerpo(img, ox + 2, cima, colores, alto=15, ancho=16)
    if not en_salto:
        pies(img, ox + 2, oy + 16, direccion, paso, colores)
    ojos(img, ox + 10, cima + 6, direccion, estilo)
    if boca:
        d = lienzo.dibujo(img)
        hx, _ = MIRADA[direccion]
        bx = ox + 10 + hx * 2
        by = cima + 11
        d.point([(bx - 2, by), (bx - 1, by + 1), (bx, by + 1), (bx + 1, by), ], fill=colores["linea"])


def caminando():
    """heroe/<DIR>/bola_1 and bola_2 for every direction."""
    r = {}
    for dr in DIRECCIONES:
        r["%s/bola_1" % dr] = moflo(dr, 0)
        r["%s/bola_2" % dr] = moflo(dr, 1)
    return r


# end of the body in the 50x110 hop image, by direction and kind of hop
DESTINOS = {
    "DERABJ": {"mismo nivel": (20, 70), "nivel superior": (20, 50), "nivel inferior": (20, 90)},
    "DERARR": {"mismo nivel": (20, 30), "nivel superior": (20, 10), "nivel inferior": (20, 50)},
    "IZQABJ": {"mismo nivel": (10, 70), "nivel superior": (10, 50), "nivel inferior": (10, 90)},
    "IZQARR": {"mismo nivel": (10, 30), "nivel superior": (10, 10), "nivel inferior": (10, 50)},
}
ANCHO_SALTO, ALTO_SALTO = 50, 110
ELEVACION = 12  # how far the arc climbs above the higher end


def arco(inicio, fin, imagenes=11):
    """Body positions of one hop: a parabola through both ends whose top lies
    ELEVACION px above the higher end, never above the picture's top."""
    (x0, y0), (x1, y1) = inicio, fin
    cumbre = max(0, min(y0, y1) - ELEVACION)
    # y(t) = y0 + a t - 4 h t (1 - t) with a = y1 - y0 has its minimum
    # y0 - (4h - a)^2 / 16h; solve for the h that puts it at `cumbre`
    a = y1 - y0
    dd = y0 - cumbre
    b = 8 * a + 16 * dd
    h = (b + math.sqrt(b * b - 64 * a * a)) / 32
    puntos = []
    for i in range(imagenes):
        t = i / (imagenes - 1)
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t - 4 * h * t * (1 - t)
        puntos.append((int(round(x)), int(round(y))))
    return puntos


def saltos():
    """heroe/<DIR>/Saltando/<kind>/bola_saltando_1..11."""
    r = {}
    for dr in DIRECCIONES:
        inicio = (0, 50) if dr.startswith("DER") else (30, 50)
        for tipo, fin in DESTINOS[dr].items():
            for i, (x, y) in enumerate(arco(inicio, fin), start=1):
                img = lienzo.nuevo(ANCHO_SALTO, ALTO_SALTO)
                en_aire = 1 < i < 11
                pintar_moflo(img, x, y, dr, 0, en_salto=en_aire)
                if en_aire:
                    # feet tucked under the body while in the air
                    d = lienzo.dibujo(img)
                    for pie in (x + 6, x + 12):
                        d.rectangle([pie - 1, y + 16, pie + 3, y + 18], fill=ROSA["pie_linea"])
                        d.line([(pie, y + 17), (pie + 2, y + 17)], fill=ROSA["pie"])
                r["%s/Saltando/%s/bola_saltando_%d" % (dr, tipo, i)] = img
    return r


ALTO_MURIENDO = 278


def muriendo():
    """heroe/MURIENDO/bola_1..11: the moflo stops with crossed eyes, then its
    pale ghost rises from y 258 to the top of the picture."""
    r = {}
    for i in range(1, 12):
        img = lienzo.nuevo(20, ALTO_MURIENDO)
        if i == 1:
            pintar_moflo(img, 0, ALTO_MURIENDO - 20, "DERABJ", 0, GRIS, "cruz")
        else:
            y = int(round((ALTO_MURIENDO - 20) * (1 - (i - 1) / 10.0)))
            # the soul sways a pixel either way as it rises
            fantasma(img, (0, 1, 0, -1)[i % 4], y, i)
            if i <= 3:
                polvo(img, ALTO_MURIENDO - 20, i)
        r["MURIENDO/bola_%d" % i] = img
    return r


def fantasma(img, ox, oy, i):
    cuerpo(img, ox + 2, oy + 1, FANTASMA, alto=14, ancho=16)
    d = lienzo.dibujo(img)
    # a wavy tail under the ghost
    for k in range(5):
        x = ox + 3 + k * 3
        largo = 3 + ((k + i) % 2) * 2
        d.line([(x, oy + 14), (x + (1 if (k + i) % 2 else 0), oy + 14 + largo)], fill=FANTASMA["sombra"])
        d.point((x, oy + 14 + largo), fill=FANTASMA["linea"])
    ojos(img, ox + 10, oy + 7, "DERABJ", "cerrados")
    # a small halo
    d.line([(ox + 6, oy), (ox + 14, oy)], fill=(255, 236, 120))


def polvo(img, oy, i):
    d = lienzo.dibujo(img)
    r = 3 + i * 2
    for k in range(8):
        a = k * math.pi / 4
        x = 10 + r * math.cos(a)
        y = oy + 12 + r * 0.6 * math.sin(a)
        d.point((int(round(x)), int(round(y))), fill=(240, 240, 255))


def muerto():
    return {"MUERTO/bola_1": moflo("DERABJ", 0, GRIS, "cruz")}


def iconos_vidas():
    """Status bar: saved (smiling), under way (plain), lost (grey, crossed)."""
    salvado = moflo("DERABJ", 0, ROSA, "felices", boca=True)
    d = lienzo.dibujo(salvado)
    d.point([(17, 1), (16, 2), (18, 2), (17, 3), (17, 2)], fill=(255, 230, 80))
    return {
        "bola_1": salvado,
        "bola_2": moflo("DERABJ", 0),
        "bola_3": moflo("DERABJ", 0, GRIS, "cruz"),
    }

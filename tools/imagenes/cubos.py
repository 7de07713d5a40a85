"""The cubes: one silhouette shared by every block kind (a 40x40 top
diamond over two 20-px side faces), the faces painted per kind, and the
level shades and status-bar icons cut from the same outline."""

import math
import random

from . import lienzo
from .lienzo import aclarar, mezclar, rampa, tramado

TOP, IZQ, DER = "T", "L", "R"


def en_cima(x, y, s):
    """Inside the top diamond of a cube of half-width s: a pixel on a shared
    edge belongs to the diamond whose upper edge it lies on, so a flat field
    of cubes tiles without gaps or double rows."""
    dx = x + 0.5 - s
    dy = y + 0.5 - s
    d = abs(dx) + abs(dy)
    return d < s or (d == s and dy < 0)


class Forma:
    """Which face each pixel of a cube picture belongs to, plus face-local
    coordinates: for the top (u, v) along the two diamond axes in 0..1, for
    the sides the column and the depth below the top edge."""

    def __init__(self, s):
        self.s = s
        self.ancho, self.alto = 2 * s, 3 * s
        self.cara = {}
        fondo_cima = {}
        for x in range(self.ancho):
            filas = [y for y in range(2 * s) if en_cima(x, y, s)]
            fondo_cima[x] = max(filas)
            for y in filas:
                self.cara[(x, y)] = TOP
            for y in range(fondo_cima[x] + 1, fondo_cima[x] + s + 1):
                self.cara[(x, y)] = IZQ if x < s else DER
        self.fondo_cima = fondo_cima

    def pixeles(self):
        return sorted(self.cara.items(), key=lambda e: (e[0][1], e[0][0]))

    def borde(self, x, y):
        """On the silhouette's outline (a 4-neighbour outside it)."""
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in self.cara:
                return True
        return False

    def borde_cima(self, x, y):
        """A top pixel whose lower neighbour is a side face: the front rim."""
        return self.cara.get((x, y)) == TOP and self.cara.get((x, y + 1)) in (IZQ, DER)

    def uv(self, x, y):
        s = self.s
        dx = x + 0.5 - s
        dy = y + 0.5 - s
        # u grows towards the right corner-down edge, v towards the left one
        u = (dx + dy + s) / (2 * s)
        v = (dy - dx + s) / (2 * s)
        return u, v

    def profundidad(self, x, y):
        return y - self.fondo_cima[x]


class Estilo:
    """Tones of one kind: three per face and the outline."""

    def __init__(self, cima, izq, der, linea):
        self.cima, self.izq, self.der, self.linea = cima, izq, der, linea


def cubo(forma, estilo, pintor=None, brillo=True, semilla=0):
    """Paints a cube.  `pintor(cara, x, y, forma, rng)` may return a colour to
    override the plain face ramp for a pixel."""
    rng = random.Random(semilla)
    s = forma.s
    img = lienzo.nuevo(forma.ancho, forma.alto)
    px = img.load()
    for (x, y), cara in forma.pixeles():
        c = pintor(cara, x, y, forma, rng) if pintor else None
        if c is None:
            if cara == TOP:
                u, v = forma.uv(x, y)
                c = rampa(estilo.cima, 1.0 - 0.5 * (u + v) * 0.9, x, y)
            elif cara == IZQ:
                c = rampa(estilo.izq, 1.0 - forma.profundidad(x, y) / (s + 1.0), x, y)
            else:
                c = rampa(estilo.der, 1.0 - forma.profundidad(x, y) / (s + 1.0), x, y)
        px[x, y] = c
    rematar(img, forma, estilo, brillo)
    return img


def rematar(img, forma, estilo, brillo=True):
    """Outline, the ridge between the side faces, and on a lit cube the lit
    front rim of the top and a few highlight pixels on the top's back edges.
    Lava and spikes take no light of their own: a bright rim beside the dark
    outline would make a striped edge that hides the block pointer's lines."""
    s = forma.s
    px = img.load()
    for (x, y), cara in forma.cara.items():
        if forma.borde(x, y):
            px[x, y] = estilo.linea
        elif brillo and forma.borde_cima(x, y):
            px[x, y] = aclarar(estilo.cima[-1], 0.35)
        elif cara == DER and x == s:
            px[x, y] = mezclar(estilo.der[0], estilo.linea, 0.5)
    if brillo:
        for i in range(2, s // 2, 2):
            x, y = s - 1 - i, i - 1
            if forma.cara.get((x, y + 1)) == TOP:
                px[x, y + 1] = aclarar(estilo.cima[-1], 0.7)
        for i in range(3, s // 3 + 3, 3):
            x, y = s + i, i
            if forma.cara.get((x, y)) == TOP:
                px[x, y] = aclarar(estilo.cima[-1], 0.5)


def silueta(forma, color):
    img = lienzo.nuevo(forma.ancho, forma.alto)
    px = img.load()
    for (x, y) in forma.cara:
        px[x, y] = color
    return img


# ---- the kinds ---------------------------------------------------------

ROJO = Estilo([(150, 26, 30), (200, 40, 40), (236, 70, 58), (252, 112, 90)],
              [(120, 20, 26), (160, 30, 34), (186, 42, 42)],
              [(84, 12, 22), (110, 20, 28), (132, 28, 32)], (56, 6, 16))
VERDE_HIERBA = Estilo([(40, 130, 50), (64, 170, 60), (96, 200, 72), (140, 228, 96)],
                      [(120, 78, 40), (150, 100, 52), (170, 118, 62)],
                      [(86, 54, 30), (108, 70, 38), (124, 82, 44)], (30, 40, 20))
# The walked-on stone is a mid grey, darker than the moflo's pale body, so
# that a moflo stands out from it by its body and not by its outline alone.
GRIS = Estilo([(100, 102, 116), (124, 126, 140), (148, 150, 162), (178, 180, 190)],
              [(96, 98, 112), (118, 120, 134), (134, 136, 150)],
              [(66, 68, 82), (82, 84, 98), (96, 98, 112)], (36, 36, 48))
ORO = Estilo([(206, 140, 20), (240, 186, 36), (255, 216, 64), (255, 240, 140)],
             [(186, 118, 14), (214, 150, 24), (232, 172, 36)],
             [(134, 78, 8), (160, 100, 14), (180, 118, 20)], (90, 46, 6))
ZAFIRO = Estilo([(20, 50, 170), (40, 90, 230), (90, 150, 255), (170, 210, 255)],
                [(16, 40, 150), (30, 70, 200), (60, 110, 240)],
                [(10, 24, 110), (20, 46, 150), (36, 70, 190)], (8, 12, 70))
ESMERALDA = Estilo([(0, 120, 100), (0, 176, 140), (40, 220, 180), (150, 255, 220)],
                   [(0, 100, 86), (0, 146, 120), (20, 186, 150)],
                   [(0, 66, 60), (0, 98, 84), (0, 130, 108)], (0, 44, 40))
RUBI = Estilo([(130, 0, 40), (190, 10, 60), (236, 40, 90), (255, 130, 170)],
              [(110, 0, 36), (160, 6, 52), (200, 20, 70)],
              [(72, 0, 26), (106, 0, 38), (140, 8, 50)], (50, 0, 20))
DIAMANTE = Estilo([(70, 200, 240), (124, 228, 252), (184, 246, 255), (236, 255, 255)],
                  [(72, 172, 218), (112, 202, 238), (156, 228, 250)],
                  [(40, 120, 182), (70, 152, 208), (104, 184, 228)], (20, 58, 100))
OBJETIVO = Estilo([(250, 196, 64), (255, 224, 104), (255, 242, 156), (255, 252, 208)],
                  [(236, 236, 236), (250, 250, 250), (255, 255, 255)],
                  [(190, 190, 200), (210, 210, 220), (224, 224, 232)], (60, 30, 20))
PINCHOS = Estilo([(40, 20, 58), (52, 28, 72), (64, 36, 86), (78, 46, 102)],
                 [(36, 18, 52), (46, 24, 64), (54, 30, 74)],
                 [(22, 10, 34), (30, 14, 44), (38, 20, 54)], (10, 4, 16))
TIERRA = Estilo([(104, 64, 30), (132, 84, 40), (158, 104, 52), (184, 128, 70)],
                [(96, 58, 28), (120, 76, 38), (138, 90, 46)],
                [(66, 38, 18), (84, 50, 24), (100, 62, 30)], (40, 22, 10))
LABA = Estilo([(170, 30, 10), (220, 70, 16), (250, 130, 30), (255, 210, 80)],
              [(90, 26, 16), (110, 34, 20), (126, 42, 24)],
              [(60, 16, 12), (76, 22, 14), (90, 28, 18)], (36, 8, 6))


def pintor_rojo(cara, x, y, forma, rng):
    # a soft brick bond on the sides
    if cara == TOP:
        return None
    d = forma.profundidad(x, y)
    est = ROJO.izq if cara == IZQ else ROJO.der
    if d % 7 == 0:
        return est[0]
    return None


def pintor_verde(cara, x, y, forma, rng):
    s = forma.s
    if cara == TOP:
        u, v = forma.uv(x, y)
        return rampa(VERDE_HIERBA.cima[1:], 0.95 - 0.45 * (u + v), x, y)
    d = forma.profundidad(x, y)
    # grass hangs over the top of the sides in uneven drips
    colgante = 2 + ((x * 7) % 5 == 0) * 2 + ((x * 3) % 4 == 0)
    if d <= colgante * s // 20 + (1 if s >= 20 else 0):
        return VERDE_HIERBA.cima[1] if cara == IZQ else VERDE_HIERBA.cima[0]
    est = VERDE_HIERBA.izq if cara == IZQ else VERDE_HIERBA.der
    if (x * 5 + d * 7) % 17 == 0:
        return est[0]
    if (x * 11 + d * 3) % 19 == 0:
        return aclarar(est[-1], 0.2)
    return None


def decorar_hierba(img, forma, semilla=7):
    """Grass tufts: little bright blades with a dark root, scattered over the
    top but kept off its outline."""
    import random as _r
    rng = _r.Random(semilla)
    s = forma.s
    px = img.load()
    claro, oscuro = (176, 240, 120), VERDE_HIERBA.cima[0]
    puestos = 0
    for _ in range(200):
        if puestos >= s:
            break
        x, y = rng.randrange(2, 2 * s - 2), rng.randrange(2, 2 * s - 3)
        celdas = [(x, y), (x - 1, y + 1), (x + 1, y + 1), (x, y + 1)]
        if all(forma.cara.get(c) == "T" and not forma.borde(*c) and not forma.borde_cima(*c) for c in celdas):
            px[x, y] = claro
            px[x - 1, y + 1] = claro
            px[x + 1, y + 1] = VERDE_HIERBA.cima[2]
            px[x, y + 1] = oscuro
            puestos += 1


def pintor_gris(cara, x, y, forma, rng):
    s = forma.s
    if cara == TOP:
        u, v = forma.uv(x, y)
        # four flagstones with dark joints
        if abs(u - 0.5) < 0.03 or abs(v - 0.5) < 0.03:
            return GRIS.cima[0]
        if (x * 7 + y * 5) % 23 == 0:
            return GRIS.cima[1]
        return None
    d = forma.profundidad(x, y)
    est = GRIS.izq if cara == IZQ else GRIS.der
    fila = (d - 1) // (s // 2 if s >= 10 else 5)
    if (d - 1) % (s // 2) == s // 2 - 1:
        return est[0]
    desfase = (fila % 2) * (s // 2)
    if (x + desfase) % s == 0:
        return est[0]
    return None


def chispa(px, forma, x, y, color, brazo=1):
    for dx, dy in [(0, 0)] + [(i, 0) for i in range(-brazo, brazo + 1) if i] + [(0, i) for i in range(-brazo, brazo + 1) if i]:
        if (x + dx, y + dy) in forma.cara and not forma.borde(x + dx, y + dy):
            px[x + dx, y + dy] = color


def pintor_oro(cara, x, y, forma, rng):
    if cara == TOP:
        u, v = forma.uv(x, y)
        # a raised ingot: lighter inner diamond
        if 0.2 < u < 0.8 and 0.2 < v < 0.8:
            if abs(u - 0.2) < 0.04 or abs(v - 0.2) < 0.04:
                return ORO.cima[-1]
            if abs(u - 0.8) < 0.04 or abs(v - 0.8) < 0.04:
                return ORO.cima[0]
            return rampa(ORO.cima[1:], 1.0 - 0.5 * (u + v) * 0.8, x, y)
        return rampa(ORO.cima[:3], 1.0 - 0.5 * (u + v), x, y)
    return None


# ---- the gems: one cut each ---------------------------------------------
#
# The four gems share one silhouette and, in a greyscale view or to an eye
# that mixes their hues, could share their lightness too; what keeps them
# apart at a glance is the shape of their cut:
#   ruby      a point cut, a pyramid of eight big facets lit from the upper
#             left, its sides split by one slanted edge;
#   emerald   a step cut, a long flat table framed by steps that run parallel
#             to its rim, and steps across its sides;
#   sapphire  a cabochon, a smooth round dome with one bright gleam, smooth
#             sides;
#   diamond   a brilliant, a small bright octagonal table in a star of
#             facets, light and dark by turns, its sides fanning to the point.
# Gold keeps its plain raised ingot.

def _desde_centro(x, y, s):
    return x + 0.5 - s, y + 0.5 - s


def _luz(dx, dy):
    """How much a facet facing (dx, dy) on the screen turns to the light
    of the upper left: 1 facing it, -1 facing away."""
    n = math.hypot(dx, dy)
    return 0.0 if n == 0 else -(dx + dy) / (n * math.sqrt(2))


def _tonos(estilo):
    """Five tones of a gem's top, darkest first."""
    return list(estilo.cima) + [aclarar(estilo.cima[-1], 0.5)]


def _tono(tonos, valor):
    return tonos[max(0, min(len(tonos) - 1, int(round(valor))))]


def talla_punta(estilo):
    """The ruby's point cut: the top rises to a point, its eight facets cut
    by the top's axes and diagonals; each pair that faces the same way is
    split into a lighter and a darker half, so that every ridge shows."""
    tonos = _tonos(estilo)

    def pintor(cara, x, y, forma, rng):
        s = forma.s
        if cara == TOP:
            dx, dy = _desde_centro(x, y, s)
            sector = int((math.atan2(dy, dx) + math.pi) / (math.pi / 4)) % 8
            medio = -math.pi + (sector + 0.5) * math.pi / 4
            valor = 2 + 1.6 * _luz(math.cos(medio), math.sin(medio)) + (0.6 if sector % 2 else -0.6)
            return _tono(tonos, valor)
        d = forma.profundidad(x, y)
        if cara == IZQ:
            est, corte = estilo.izq, x  # the slanted edge from the left corner down
            if d == corte:
                return aclarar(est[2], 0.3)
            return est[2] if d < corte else est[1]
        est, corte = estilo.der, s - (x - s)
        if d == corte:
            return est[2]
        return est[1] if d < corte else est[0]
    return pintor


# The emerald's table and steps, as half-extents along the top's two axes
# (u, v in 0..1): long along u, short along v; corners cut.
ESCALONES = 3
TABLA_ESMERALDA = (0.24, 0.10)


def talla_escalones(estilo):
    """The emerald's step cut: a flat table, long and narrow, framed by steps
    parallel to its rim; each step faces the side of the rim it runs along,
    so the steps on the upper left catch the light, those on the lower right
    lie in shade, and each step is a tone apart from the next."""
    tonos = _tonos(estilo)

    def marco(k):
        t = k / ESCALONES
        return (0.5 + (TABLA_ESMERALDA[0] - 0.5) * t, 0.5 + (TABLA_ESMERALDA[1] - 0.5) * t)

    def dentro(du, dv, k):
        hu, hv = marco(k)
        return abs(du) < hu and abs(dv) < hv and abs(du) + abs(dv) < hu + hv - 0.12

    def pintor(cara, x, y, forma, rng):
        s = forma.s
        if cara == TOP:
            u, v = forma.uv(x, y)
            du, dv = u - 0.5, v - 0.5
            k = 0
            while k < ESCALONES and dentro(du, dv, k + 1):
                k += 1
            if k == ESCALONES:
                return tonos[3] if not tramado(x, y, 0.25) else tonos[4]
            hu, hv = marco(k)
            if hu - abs(du) < hv - abs(dv):
                lado = -1 if du < 0 else 1      # the upper-left and lower-right rims
                valor = 2 - 1.6 * lado
            else:
                lado = -1 if dv < 0 else 1      # the upper-right and lower-left rims
                valor = 2 - 0.6 * lado
            return _tono(tonos, valor + (0.5 if k % 2 else -0.5))
        d = forma.profundidad(x, y)
        est = estilo.izq if cara == IZQ else estilo.der
        alto = max(2, s // 4)
        paso = (d - 1) // alto
        if (d - 1) % alto == 0 and d > 1:
            return aclarar(est[2], 0.3) if cara == IZQ else est[2]
        return est[2] if paso % 2 == 0 else est[1]
    return pintor


RADIO_CABUJON = 0.56   # of the half-width: the dome inside the top


def talla_cabujon(estilo):
    """The sapphire's cabochon: a smooth dome lit from the upper left, set in
    a light rim, one bright gleam near its top; the sides are polished
    smooth, darkening downwards."""
    tonos = [estilo.linea] + _tonos(estilo)
    luz = (-0.5, -0.5, 0.707)

    def pintor(cara, x, y, forma, rng):
        s = forma.s
        if cara == TOP:
            dx, dy = _desde_centro(x, y, s)
            r = RADIO_CABUJON * s
            rho = math.hypot(dx, dy) / r
            if rho > 1.0:
                # the setting round the dome: light, so that the dark lines
                # of a pointer over it stand out
                return rampa(tonos[2:5], 0.75 - 0.25 * (dx + dy) / s, x, y)
            if rho > 1.0 - 1.2 / r:
                # the dome's foot: in shade on the lower right, catching the
                # light on the upper left
                return tonos[0] if dx + dy > -0.3 * s else tonos[5]
            a, b = dx / r, dy / r
            z = math.sqrt(max(0.0, 1 - a * a - b * b))
            brillo_ = a * luz[0] + b * luz[1] + z * luz[2]
            gx, gy = dx / r + 0.38, dy / r + 0.38
            if gx * gx + gy * gy < (1.6 / r) ** 2 + 0.02:
                return (255, 255, 255)
            return rampa(tonos[1:], 0.15 + 0.85 * brillo_, x, y)
        d = forma.profundidad(x, y)
        est = estilo.izq if cara == IZQ else estilo.der
        return rampa(est, 1.0 - d / (s + 1.0), x, y)
    return pintor


TABLA_BRILLANTE = 0.36     # of the half-width: the radius of the table's corners
ESTRELLA_BRILLANTE = 0.78  # how far to the rim the star's points reach


def talla_brillante(estilo):
    """The diamond's brilliant cut: a bright octagonal table, the eight points
    of the star facets round it, and between the points the bezel facets,
    each split in a light and a dark half, as a brilliant sparkles whichever
    way it is turned; the sides fan out in facets from the bottom point."""
    # the dark halves of the facets between the top's darkest cyan and the
    # blue of the side in shade
    tonos = [mezclar(estilo.cima[0], estilo.der[0], 0.4)] + _tonos(estilo)[1:]
    octavo = math.pi / 4

    def pintor(cara, x, y, forma, rng):
        s = forma.s
        if cara == TOP:
            dx, dy = _desde_centro(x, y, s)
            ang = math.atan2(dy, dx) % (2 * math.pi)
            r = math.hypot(dx, dy)
            # the star's points face the top's corners and edge middles; the
            # table's corners lie between them
            punta = round(ang / octavo)
            fi = ang - punta * octavo
            mesa = TABLA_BRILLANTE * s * math.cos(octavo / 2) / math.cos(fi)
            if r < mesa - 1:
                return tonos[4] if not tramado(x, y, 0.25) else tonos[3]
            if r < mesa:
                return tonos[2]
            borde = s / (abs(math.cos(ang)) + abs(math.sin(ang)))
            base = TABLA_BRILLANTE * s
            estrella = base + (ESTRELLA_BRILLANTE * borde - base) * (1 - abs(fi) / (octavo / 2))
            if r < estrella:
                return tonos[3] if fi < 0 else tonos[1]
            return tonos[4] if fi < 0 else tonos[0]
        est = estilo.izq if cara == IZQ else estilo.der
        # facets fanning from the cube's bottom corner
        ang = math.atan2(3 * s - y, x + 0.5 - s)
        faceta = int(ang / (math.pi / 10))
        return est[2] if faceta % 2 else est[0]
    return pintor


def decorar_rubi(img, forma, estilo):
    s = forma.s
    chispa(img.load(), forma, s - s // 3, s // 2 + 1, (255, 255, 255), brazo=max(1, s // 10))


def decorar_esmeralda(img, forma, estilo):
    s = forma.s
    chispa(img.load(), forma, s // 3, s + s // 2 + s // 4, aclarar(estilo.izq[-1], 0.6), brazo=1)


def decorar_diamante(img, forma, estilo):
    s = forma.s
    px = img.load()
    chispa(px, forma, s - s // 3, s // 2 + 1, (255, 255, 255), brazo=max(1, s // 10))
    chispa(px, forma, s + s // 2, s + s // 5, (255, 255, 255), brazo=1)
    chispa(px, forma, s // 3, s + s // 2 + s // 4, (255, 255, 255), brazo=1)
    chispa(px, forma, s + s // 2, 2 * s + s // 3, aclarar(estilo.der[-1], 0.6), brazo=1)


# (file, tones, cut, sparkles); the cabochon's gleam is part of its dome
GEMAS = (
    ("cubo_rubi", RUBI, talla_punta, decorar_rubi),
    ("cubo_esmeralda", ESMERALDA, talla_escalones, decorar_esmeralda),
    ("cubo_zafiro", ZAFIRO, talla_cabujon, None),
    ("cubo_diamante", DIAMANTE, talla_brillante, decorar_diamante),
)


def decorar_oro(img, forma):
    s = forma.s
    px = img.load()
    chispa(px, forma, s - 4 * s // 10, s // 2 + 2, (255, 255, 255), brazo=max(1, s // 10))
    chispa(px, forma, s + s // 3, s + s // 5, (255, 250, 210), brazo=1)
    chispa(px, forma, s // 3, s + s * 2 // 3, (255, 236, 150), brazo=1)
    chispa(px, forma, s + s // 2, s * 2, (255, 220, 120), brazo=1)


def pintor_objetivo(cara, x, y, forma, rng):
    s = forma.s
    if cara == TOP:
        dx = x + 0.5 - s
        dy = y + 0.5 - s
        d = abs(dx) + abs(dy)
        # a chequered rim round a golden pad
        if d > s * 0.72:
            return (236, 40, 50) if ((x // 3 + y // 3) % 2) else (255, 255, 255)
        return None
    d = forma.profundidad(x, y)
    xl = x if cara == IZQ else x - s
    celda = max(2, s // 4)
    oscuro = ((xl // celda) + ((d - 1 - (xl // 2 if cara == DER else -xl // 2)) // celda)) % 2
    if cara == IZQ:
        return (40, 40, 52) if oscuro else (236, 236, 240)
    return (24, 24, 34) if oscuro else (190, 190, 200)


def estrella(img, cx, cy, r_ext, r_int, color, borde, forma):
    """A five-pointed star filled and outlined inside the cube's top."""
    puntos = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_ext if i % 2 == 0 else r_int
        puntos.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.8))
    d = lienzo.dibujo(img)
    d.polygon(puntos, fill=color, outline=borde)


def pintor_pinchos(cara, x, y, forma, rng):
    if cara == TOP:
        u, v = forma.uv(x, y)
        return rampa(PINCHOS.cima, 1.0 - 0.5 * (u + v), x, y)
    return None


def decorar_pinchos(img, forma):
    s = forma.s
    d = lienzo.dibujo(img)
    pinchos = [(s, s // 2 + 4), (s - s // 2 + 1, s + 2), (s + s // 2 - 1, s + 2), (s, s + s // 2 + 2)]
    alto = max(5, s * 13 // 20)
    semi = max(2, s * 5 // 20)
    for bx, by in sorted(pinchos, key=lambda p: p[1]):
        tip = (bx, by - alto)
        # lit left half, shaded right half, a white tip
        d.polygon([(bx - semi, by), tip, (bx, by)], fill=(196, 198, 210))
        d.polygon([(bx, by), tip, (bx + semi, by)], fill=(120, 122, 136))
        d.line([(bx - semi, by), tip], fill=(60, 60, 72))
        d.line([tip, (bx + semi, by)], fill=(60, 60, 72))
        d.line([(bx - semi, by), (bx + semi, by)], fill=(40, 40, 50))
        d.point(tip, fill=(255, 255, 255))


def pintor_tierra(brillo_fase=None):
    """Brown soil with a few grass tufts; with a phase, a band of light sweeps
    over the top (the shimmer of earth on the lowest level)."""
    def pintor(cara, x, y, forma, rng):
        if cara == TOP:
            u, v = forma.uv(x, y)
            # grass tufts in fixed spots
            for (tu, tv) in ((0.25, 0.3), (0.7, 0.22), (0.55, 0.7), (0.2, 0.75)):
                du, dv = u - tu, v - tv
                if abs(du) < 0.05 and abs(dv) < 0.09 - abs(du):
                    return (88, 176, 60) if dv < 0 else (56, 134, 44)
            c = rampa(TIERRA.cima, 1.0 - 0.5 * (u + v) * 0.9, x, y)
            if (x * 5 + y * 9) % 17 == 0:
                c = TIERRA.cima[0]
            if (x * 9 + y * 4) % 23 == 0:
                c = TIERRA.cima[-1]
            if brillo_fase is not None:
                banda = (u - v + 1.0) / 2.0
                dist = abs(banda - brillo_fase)
                if dist < 0.06:
                    c = aclarar(c, 0.35)
                elif dist < 0.12 and tramado(x, y, 0.5):
                    c = aclarar(c, 0.2)
            return c
        d = forma.profundidad(x, y)
        est = TIERRA.izq if cara == IZQ else TIERRA.der
        if (x * 7 + d * 5) % 13 == 0:
            return est[0]
        if (x * 3 + d * 11) % 29 == 0:
            return (130, 130, 140) if cara == IZQ else (96, 96, 106)
        if d == 1 and x % 3 == 0:
            return (72, 150, 52)
        return None
    return pintor


def pintor_laba(fase):
    """Flowing lava: hot stripes move across the top; cracks in the dark
    crust of the sides glow brighter and dimmer."""
    calor = [(184, 30, 6), (232, 72, 10), (254, 124, 16), (255, 180, 36), (255, 236, 116)]

    def pintor(cara, x, y, forma, rng):
        s = forma.s
        if cara == TOP:
            u, v = forma.uv(x, y)
            onda = u * 3.0 + 0.18 * math.sin(v * 2 * math.pi * 2 + fase * math.pi / 2) - fase * 0.75
            t = 0.5 + 0.5 * math.sin(onda * 2 * math.pi)
            t = t ** 1.4
            return rampa(calor, t, x, y)
        d = forma.profundidad(x, y)
        xl = x if cara == IZQ else x - s
        grieta = (abs(((xl * 2 + d * 3) % 14) - 7) < 1) and d > 2
        grieta2 = d == s // 2 + (xl % 5) // 2
        if grieta or grieta2:
            pulso = 0.5 + 0.5 * math.sin((fase + (xl + d) / 8.0) * math.pi / 2)
            return rampa(calor[1:], pulso, x, y)
        if d <= 2:
            return calor[1] if (x + fase) % 3 else calor[2]
        return None
    return pintor


def bloques(s=20):
    """Every block picture of the catalogue at half-width s, by file."""
    f = Forma(s)
    r = {}
    r["cubo_rojo"] = cubo(f, ROJO, pintor_rojo)
    img = cubo(f, VERDE_HIERBA, pintor_verde)
    decorar_hierba(img, f)
    r["cubo_verde"] = img
    r["cubo_gris"] = cubo(f, GRIS, pintor_gris)
    img = cubo(f, ORO, pintor_oro)
    decorar_oro(img, f)
    r["cubo_oro"] = img
    for nombre, est, talla, decorar in GEMAS:
        img = cubo(f, est, talla(est))
        if decorar:
            decorar(img, f, est)
        r[nombre] = img
    img = cubo(f, OBJETIVO, pintor_objetivo)
    estrella(img, s, s, s * 0.55, s * 0.23, (255, 255, 255), (200, 30, 40), f)
    r["cubo_objetivo"] = img
    img = cubo(f, PINCHOS, pintor_pinchos, brillo=False)
    decorar_pinchos(img, f)
    r["cubo_pinchos"] = img
    r["Tierra/cubo_tierra"] = cubo(f, TIERRA, pintor_tierra())
    for i in range(1, 5):
        r["Tierra/cubo_tierra_%d" % i] = cubo(f, TIERRA, pintor_tierra((i - 0.5) / 4.0))
    r["Laba/cubo_laba"] = cubo(f, LABA, pintor_laba(0), brillo=False)
    for i in range(1, 5):
        fase = i if i < 4 else 0.5
        r["Laba/cubo_laba_%d" % i] = cubo(f, LABA, pintor_laba(fase), brillo=False)
    return r


# The shine of high cubes, laid at alphas up to 150: the light from the
# upper left catches the back rims of the top, and every other pixel of the
# left face; the rest stays keyed, so that the middle of the top keeps the
# kind's own colour and no two kinds wash out to the same pale tint however
# high they stand.
BANDA_BRILLO_IZQ = 0.30   # of the top's depth, along its back-left rim
BANDA_BRILLO_DER = 0.16   # ... and along its back-right rim, further from the light


def brillo(forma, color=(255, 255, 255)):
    img = lienzo.nuevo(forma.ancho, forma.alto)
    px = img.load()
    for (x, y), cara in forma.cara.items():
        if cara == TOP:
            u, v = forma.uv(x, y)
            luz = u < BANDA_BRILLO_IZQ or v < BANDA_BRILLO_DER
        else:
            luz = cara == IZQ and (x + y) % 2 == 0
        if luz:
            px[x, y] = color
    return img


def sombras(s=20):
    f = Forma(s)
    return {"sombra": silueta(f, (0, 0, 0)), "brillo": brillo(f)}


def sombra_suelo(s=20):
    """The shadow a block casts on the sea: a dark-blue top diamond."""
    img = lienzo.nuevo(2 * s, 2 * s)
    px = img.load()
    for y in range(2 * s):
        for x in range(2 * s):
            if en_cima(x, y, s):
                px[x, y] = (6, 10, 56)
    return img


def iconos_barra():
    """Small cubes of the status bar (20x30)."""
    f = Forma(10)
    rojo = cubo(f, ROJO)
    tierra = cubo(f, TIERRA, pintor_tierra())
    return {"cubo_rojo": rojo, "cubo_tierra": tierra}


_cache_pequenos = {}


def bloques_pequenos(s):
    """Every block picture at half-width s, drawn once and shared."""
    if s not in _cache_pequenos:
        _cache_pequenos[s] = bloques(s)
    return _cache_pequenos[s]

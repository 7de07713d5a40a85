"""Helpers for drawing a stage in ground coordinates and writing its file.

Ground coordinates: x = column, y = row + level (where a cube stands on the
floor), h = level.  A cube (x, y, h) is the cell (h, y - h, x) of the stage
file; cubes sit where x + y is odd.  A moflo walking right-down goes to
(x + 1, y + 1), left-down (x - 1, y + 1), right-up (x + 1, y - 1), left-up
(x - 1, y - 1), at the same height, one up or one down.
"""

import collections
import sys

ORDEN = 'GVOZERDPTL'
NOMBRES = {'G': 'goal', 'V': 'verde', 'O': 'oro', 'Z': 'zafiro', 'E': 'esmeralda',
           'R': 'rubi', 'D': 'diamante', 'P': 'pinchos', 'T': 'tierra', 'L': 'laba'}


# Every stage's note ends with the way out of a stage gone wrong.
NOTA_REINICIO = """If the stage can no longer be won, Escape -> RESTART STAGE starts it
afresh; it costs an apple."""


class Etapa:
    def __init__(self):
        self.b = {}   # (n, f, c) -> kind
        self.o = {}   # (n, f, c) -> object

    # ground helpers
    def pon(self, x, y, h, k, pisa=False):
        n, f, c = h, y - h, x
        assert pisa or (n, f, c) not in self.b or k == '.', ('ocupado', x, y, h, self.b.get((n, f, c)))
        assert (n + f + c) % 2 == 1, ('lattice', x, y, h)
        assert 0 <= f < 22 and 0 <= c < 32 and 0 <= n < 22, ('fuera', x, y, h)
        if k == '.':
            self.b.pop((n, f, c), None)
        else:
            self.b[(n, f, c)] = k

    def pila(self, x, y, kinds, h0=0):
        for i, k in enumerate(kinds):
            if k != ' ':
                self.pon(x, y, h0 + i, k)

    def quita(self, x, y, h):
        self.b.pop((h, y - h, x), None)

    def obj(self, x, y, h, s):
        n, f, c = h, y - h, x
        assert (n, f, c) in self.b, ('sin bloque', x, y, h)
        self.o[(n, f, c)] = s

    def hay(self, x, y, h):
        return (h, y - h, x) in self.b

    def cima(self, x, y):
        hs = [n for (n, f, c) in self.b if c == x and f + n == y]
        return max(hs) if hs else None

    def mapa(self, texto, h=0, x0=0, y0=0):
        """Place cubes from a ground map: one character per x, one line per y."""
        for dy, linea in enumerate(texto.strip('\n').split('\n')):
            for dx, k in enumerate(linea):
                if k not in ' .':
                    self.pon(x0 + dx, y0 + dy, h, k)

    # checks and output
    def cuenta(self):
        return collections.Counter(self.b.values())

    def niveles(self):
        return max(n for n, f, c in self.b) + 1

    def comprobar(self, esperado, objetos_esperados=None):
        cnt = self.cuenta()
        ok = True
        for k in ORDEN:
            if cnt.get(k, 0) != esperado.get(k, 0):
                print('  %s: %d, esperado %d' % (NOMBRES[k], cnt.get(k, 0), esperado.get(k, 0)))
                ok = False
        if objetos_esperados:
            oc = collections.Counter(self.o.values())
            for k, v in objetos_esperados.items():
                if oc.get(k, 0) != v:
                    print('  objeto %s: %d, esperado %d' % (k, oc.get(k, 0), v))
                    ok = False
        return ok

    def vista(self):
        """Ground view: top kind and height of every stack."""
        ys = [f + n for n, f, c in self.b]
        out = []
        out.append('    ' + ''.join('%-2d' % (x % 100) if x % 2 == 0 else '  ' for x in range(32)))
        for y in range(0, max(ys) + 1):
            fila = []
            for x in range(32):
                h = self.cima(x, y)
                if h is None:
                    fila.append('  ')
                else:
                    k = self.b[(h, y - h, x)]
                    ob = [self.o.get((n, y - n, x)) for n in range(h + 1)]
                    ob = [q for q in ob if q]
                    fila.append((ob[0] if ob else k) + str(h))
            out.append('%2d  ' % y + ''.join(fila))
        return '\n'.join(out)

    def desplazar(self, df, dc, mover=()):
        """Moves the whole stage df rows down and dc columns right (df + dc
        even keeps the lattice), then moves the cells of `mover`, pairs of
        cells (n, f, c) after the shift, from the first to the second."""
        assert (df + dc) % 2 == 0, ('lattice', df, dc)
        for tabla in (self.b, self.o):
            movidas = {(n, f + df, c + dc): k for (n, f, c), k in tabla.items()}
            tabla.clear()
            tabla.update(movidas)
        for desde, hasta in mover:
            assert hasta not in self.b, ('ocupado', hasta)
            self.b[hasta] = self.b.pop(desde)
        fuera = [k for k in list(self.b) + list(self.o) if not (0 <= k[1] < 22 and 0 <= k[2] < 32)]
        assert not fuera, ('fuera', fuera)

    def escribir(self, ruta, cabecera, niveles_objetos):
        n_niv = self.niveles()
        if 'RESTART STAGE' not in cabecera:
            cabecera = cabecera.rstrip('\n') + '\n\n' + NOTA_REINICIO
        lineas = ['# ' + l if l else '#' for l in cabecera.strip('\n').split('\n')]
        lineas.append('')
        regla = ['   ' + ''.join(str(c // 10) for c in range(32)),
                 '   ' + ''.join(str(c % 10) for c in range(32))]
        for n in range(n_niv):
            lineas.append('bloques %d' % n)
            lineas += regla
            for f in range(22):
                lineas.append('%02d ' % f + ''.join(self.b.get((n, f, c), '.') for c in range(32)))
            lineas.append('')
        for L in niveles_objetos:
            lineas.append('objetos %d' % L)
            lineas += regla
            for f in range(22):
                lineas.append('%02d ' % f + ''.join(self.o.get((L, f, c), '.') for c in range(32)))
            lineas.append('')
        extra = [k for k in self.o if k[0] not in niveles_objetos]
        assert not extra, ('objetos en niveles sin rejilla', extra)
        with open(ruta, 'w') as fh:
            fh.write('\n'.join(lineas).rstrip('\n') + '\n')


def linea(e, x, y, dx, dy, n, k, h=0):
    """n cubes from (x, y) stepping (dx, dy) on the ground at height h."""
    for i in range(n):
        e.pon(x + i * dx, y + i * dy, h, k)
    return (x + (n - 1) * dx, y + (n - 1) * dy)


def seguir(e, camino, x, y, dx, dy, n, k, h=0):
    """A road: `linea`, with its cells appended to `camino` (the cells the
    moflos walk, kept free of the filler cubes)."""
    for i in range(n):
        camino.append((x + i * dx, y + i * dy))
    return linea(e, x, y, dx, dy, n, k, h)


def fila_en_zigzag(e, camino, x, n, moflos, k='V'):
    """A row's start along the top: n cubes of k from (x, 2) to the right,
    on rows 2 and 1 in turn, with a moflo on each of the first `moflos`
    cubes of row 2. A moflo facing right-down on it walks it to the right
    (ahead, then left at every cube), so a whole row can start there; the
    cells right-down and left-down of its row-2 cubes must stay empty."""
    for i in range(n):
        camino.append((x + i, 2 - i % 2))
        e.pon(x + i, 2 - i % 2, 0, k)
    for i in range(moflos):
        e.obj(x + 2 * i, 2, 0, 'M')


def rellenar(e, k, cuantos, celdas, lejos=(), distancia=2, h=0):
    """Put `cuantos` cubes of kind k on free cells of `celdas` (in order),
    keeping away from the cells in `lejos` by at least `distancia` steps."""
    puestos = 0
    for x, y in celdas:
        if puestos == cuantos:
            break
        if (x + y + h) % 2 == 0 or e.hay(x, y, h):
            continue
        if any(max(abs(x - a), abs(y - b)) < distancia for a, b in lejos):
            continue
        e.pon(x, y, h, k)
        puestos += 1
    assert puestos == cuantos, ('faltan celdas', k, cuantos - puestos)


def leer(ruta):
    """A stage file read back: the stage, its opening note (without the
    '# ') and the levels of its object grids, so that a finished stage can
    be changed by a few cubes and written again."""
    e = Etapa()
    cabecera, niveles_objetos = [], []
    tabla, nivel, fila = None, 0, 0
    with open(ruta) as fh:
        for linea_ in fh:
            linea_ = linea_.rstrip('\n')
            if linea_.startswith('#'):
                if tabla is None:
                    cabecera.append(linea_[2:])
                continue
            partes = linea_.split()
            if not partes:
                continue
            if partes[0] in ('bloques', 'objetos'):
                tabla, nivel = (e.b if partes[0] == 'bloques' else e.o), int(partes[1])
                if partes[0] == 'objetos':
                    niveles_objetos.append(nivel)
                continue
            if len(partes) == 2 and partes[0].isdigit() and len(partes[1]) == 32:
                fila = int(partes[0])
                for c, k in enumerate(partes[1]):
                    if k != '.':
                        tabla[(nivel, fila, c)] = k
    return e, '\n'.join(cabecera), niveles_objetos


GEMAS = 'OZERD'


def gemas_adentro(e):
    """Moves every loose gem on the floor that the screen's edges would cut
    (row 0 or below 18, column 0 or beyond 29) to the nearest free cell in
    sight with nothing within two steps (or, where the field is full, one),
    where no moflo can come to it."""
    def aislada(f, c, radio):
        if (f + c) % 2 == 0 or not (1 <= f <= 18 and 1 <= c <= 29) or (f <= 3 and 12 <= c <= 18):
            return False
        return not any(abs(d - c) <= radio and abs(g + m - f) <= radio for m, g, d in list(e.b) + list(e.o))
    for n, f, c in sorted(e.b):
        if n == 0 and e.b[(n, f, c)] in GEMAS and not (1 <= f <= 18 and 1 <= c <= 29) \
                and (1, f - 1, c) not in e.b:
            libres = [(abs(g - f) + abs(d - c), g, d) for g in range(22) for d in range(32) if aislada(g, d, 2)] \
                or [(abs(g - f) + abs(d - c), g, d) for g in range(22) for d in range(32) if aislada(g, d, 1)]
            _, g, d = min(libres)
            e.b[(0, g, d)] = e.b.pop((n, f, c))

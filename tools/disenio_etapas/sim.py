#!/usr/bin/env python3
"""A quick model of the moflos' world for designing stages on paper.

It reads a stage file, applies the player's clicks (frame, button, x, y)
the way the input handler does, and moves the moflos by the game's rules,
so that a layout and its solution can be tried in a second.  The game's own
replay harness is the judge; this is only the designer's sketch pad.

    sim.py stages/etapa_14.txt [stages/soluciones/etapa_14.txt] [-v]
"""

import sys

NIVELES, FILAS, COLUMNAS = 22, 22, 32
DERARR, DERABJ, IZQABJ, IZQARR = 'DERARR', 'DERABJ', 'IZQABJ', 'IZQARR'
PASO = {DERARR: (1, -1), DERABJ: (1, 1), IZQABJ: (-1, 1), IZQARR: (-1, -1)}
DERECHA = {DERARR: DERABJ, DERABJ: IZQABJ, IZQABJ: IZQARR, IZQARR: DERARR}
IZQUIERDA = {v: k for k, v in DERECHA.items()}
REVES = {DERARR: IZQABJ, IZQABJ: DERARR, DERABJ: IZQARR, IZQARR: DERABJ}
REMOVIBLES = set('OZERDT')
MORTALES = set('PL')
MISMO, SUBE, BAJA = 'mismo', 'sube', 'baja'


def leer_etapa(ruta):
    bloques, objetos = {}, {}
    actual = None
    for linea in open(ruta):
        linea = linea.rstrip('\n')
        if not linea.strip() or linea.startswith('#'):
            continue
        if linea.startswith('   '):
            continue
        partes = linea.split()
        if partes[0] in ('bloques', 'objetos'):
            actual = (partes[0], int(partes[1]))
            continue
        if partes[0] == 'moflo_sin_bloque':
            continue
        fila = int(linea[:2])
        celdas = linea[3:]
        for c, s in enumerate(celdas):
            if s == '.':
                continue
            if actual[0] == 'bloques':
                bloques[(actual[1], fila, c)] = s
            else:
                objetos[(actual[1], fila, c)] = s
    return bloques, objetos


def leer_solucion(ruta):
    clics = []
    for linea in open(ruta):
        linea = linea.split('#')[0].strip()
        if not linea:
            continue
        campos = linea.replace(',', ' ').split()
        if len(campos) < 4:
            continue
        try:
            clics.append(tuple(int(x) for x in campos[:4]))
        except ValueError:
            continue
    return clics


class Mundo:
    def __init__(self, bloques, objetos):
        self.b = {k: [v, False] for k, v in bloques.items()}  # kind, locked
        self.o = {}
        for k, s in objetos.items():
            if s == 'M':
                self.o[k] = {'t': 'M', 'd': DERABJ, 'a': 'camina', 'fr': 0, 'm': False, 'id': len(self.o)}
            else:
                self.o[k] = {'t': s, 'a': None}
        self.moflos = sum(1 for s in objetos.values() if s == 'M')
        self.salvados = self.perdidos = 0
        self.intervalo = 35
        self.creditos = 0
        self.delay = 0
        self.llamadas = 0
        self.stock = 0
        self.sel = 0
        self.gemas = 0
        self.encontrado = False
        self.permitido = None
        self.registro = []

    # --- blocks
    def hay(self, n, f, c):
        return (n, f, c) in self.b

    def tipo(self, n, f, c):
        x = self.b.get((n, f, c))
        return x[0] if x else None

    # --- input
    def mover_raton(self, x, y):
        col, fil = x // 20, y // 20
        self.encontrado = False
        np_ = 22
        while np_ > 0 and not self.hay(np_ - 1, fil + 1, col):
            np_ -= 1
        if fil < 22 and np_ < 22 and (np_ != 0 or (fil + col) % 2 == 1):
            self.permitido = (np_, fil, col)
            self.encontrado = True

    def clic(self, boton, x, y):
        self.mover_raton(x, y)
        if boton == 1:
            if not self.encontrado or self.stock == 0 or self.sel != 11:
                return 'nada'
            k = self.permitido
            if k in self.b or k in self.o:
                return 'rechazado'
            self.b[k] = ['T', False]
            self.stock -= 1
            return 'puesto %s' % (k,)
        if boton == 3:
            if self.permitido is None:
                return 'nada'
            n, f, c = self.permitido
            i = 0
            while 0 <= n + i < 22 and 0 <= f - i < 22 and self.hay(n + i, f - i, c):
                i += 1
            k = (n + i - 1, f - i + 1, c)
            if k[0] < 0:
                return 'nada'
            t = self.tipo(*k)
            if t not in REMOVIBLES:
                return 'no removible %s %s' % (t, k)
            if self.b[k][1] or k in self.o:
                return 'rechazado %s %s' % (t, k)
            del self.b[k]
            if t == 'T':
                self.sel = 11
                self.stock += 1
            else:
                self.gemas += 1
            return 'quitado %s %s' % (t, k)
        return 'nada'

    # --- rules
    def disponible(self, n, f, c):
        if self.hay(n + 1, f - 1, c):
            return False
        if not self.hay(n, f, c):
            return False
        self.b[(n, f, c)][1] = True
        return True

    def buscar(self, n, f, c, d):
        dc, df = PASO[d]
        if self.disponible(n, f + df, c + dc):
            return MISMO
        if self.disponible(n + 1, f + df - 1, c + dc):
            return SUBE
        if n > 0 and self.disponible(n - 1, f + df + 1, c + dc):
            return BAJA
        return None

    def destino(self, n, f, c, d, a):
        dc, df = PASO[d]
        if a == MISMO:
            return (n, f + df, c + dc)
        if a == SUBE:
            return (n + 1, f + df - 1, c + dc)
        return (n - 1, f + df + 1, c + dc)

    def elegir(self, k, m):
        n, f, c = k
        for d in (m['d'], DERECHA[m['d']], IZQUIERDA[m['d']], REVES[m['d']]):
            a = self.buscar(n, f, c, d)
            if a:
                m['d'] = d
                m['a'] = a
                return

    def aterrizar(self, org, dst, m):
        del self.o[org]
        t = self.tipo(*dst)
        if t == 'G':
            self.salvados += 1
            self.registro.append((self.llamadas, m['id'], 'salvado', dst))
            return False
        if t in MORTALES:
            self.perdidos += 1
            self.registro.append((self.llamadas, m['id'], 'muere', dst))
            return False
        otro = self.o.get(dst)
        if otro:
            if otro['t'] == 'M':
                self.perdidos += 1
                self.registro.append((self.llamadas, otro['id'], 'aplastado', dst))
            elif otro['t'] == 'A':
                self.creditos += 1
            elif otro['t'] == 'g':
                self.intervalo += 10
            elif otro['t'] == 'r':
                self.intervalo -= 10
        self.o[dst] = m
        return True

    def pintar(self):
        # walked-on blocks turn grey
        for (n, f, c), m in self.o.items():
            if m['t'] == 'M' and m['a'] == 'camina':
                if (n, f, c) in self.b:
                    self.b[(n, f, c)][0] = 'g'
                else:
                    self.b[(n, f, c)] = ['g', False]

    def paso(self):
        self.llamadas += 1
        if self.delay != 1:
            self.delay += 1
            return
        self.delay = 0
        for k in sorted(self.o):
            m = self.o.get(k)
            if not m or m['t'] != 'M' or m['m']:
                continue
            if m['a'] == 'camina':
                m['fr'] = 0 if m['fr'] == 10 else m['fr'] + 1
                if m['fr'] == 0:
                    self.elegir(k, m)
                    if m['a'] != 'camina':
                        self.registro.append((self.llamadas, m['id'], 'elige', k, m['d'], m['a'],
                                              self.destino(*k, m['d'], m['a'])))
            else:
                m['fr'] = 0 if m['fr'] == 10 else m['fr'] + 1
                if m['fr'] != 0:
                    continue
                dst = self.destino(*k, m['d'], m['a'])
                if self.aterrizar(k, dst, m):
                    m['m'] = True
                    m['a'] = 'camina'
        for m in self.o.values():
            if m['t'] == 'M':
                m['m'] = False

    def ganado(self):
        return self.salvados >= 1 and self.salvados + self.perdidos == self.moflos

    def perdido(self):
        return self.perdidos == self.moflos


def jugar(bloques, objetos, clics, max_ms=80000, verbose=False, max_frames=20000):
    w = Mundo(bloques, objetos)
    clics = sorted(clics)
    i = 0
    ms = 0.0
    frame = -1
    ultimo = None
    notas = []
    while frame < max_frames:
        frame += 1   # frames count from 0, as in the replay harness
        while i < len(clics) and clics[i][0] == frame:
            fr, bt, x, y = clics[i]
            r = w.clic(bt, x, y)
            if ultimo is not None and (ms - ultimo) < 250:
                notas.append('clics demasiado juntos en frame %d' % fr)
            ultimo = ms
            notas.append('f%d %s (%d,%d) fila %d col %d: %s' % (fr, 'izq' if bt == 1 else 'der', x, y, y // 20, x // 20, r))
            i += 1
        w.pintar()
        w.paso()
        ms += w.intervalo / 2.0
        if w.ganado():
            return w, frame, ms, 'ganado', notas
        if w.perdido():
            return w, frame, ms, 'perdido', notas
        if ms > max_ms:
            return w, frame, ms, 'tiempo', notas
    return w, frame, ms, 'tiempo', notas


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('-')]
    verbose = '-v' in sys.argv
    bloques, objetos = leer_etapa(args[0])
    clics = leer_solucion(args[1]) if len(args) > 1 else []
    w, frame, ms, estado, notas = jugar(bloques, objetos, clics, verbose=verbose)
    for n in notas:
        print(n)
    if verbose:
        for r in w.registro:
            print(r)
    else:
        for r in w.registro:
            if r[2] != 'elige':
                print(r)
    print('%s en frame %d, %.1f s, salvados %d perdidos %d de %d, stock %d, gemas %d' % (
        estado, frame, ms / 1000, w.salvados, w.perdidos, w.moflos, w.stock, w.gemas))
    return 0 if estado == 'ganado' else 1


if __name__ == '__main__':
    sys.exit(main())

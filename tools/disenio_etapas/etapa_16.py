"""Stage 16: down a mountain from level 8: dig, take a cap off, bridge a gap."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
V, O, D, P, T, L, G = 'V', 'O', 'D', 'P', 'T', 'L', 'G'
col = e.pila

X = 4
# the start: two earth columns capped with green on the left of the top;
# the moflo walks up them to the top and turns there, down the mountain
col(X + 1, 10, 'T' * 8 + 'V'); e.obj(X + 1, 10, 8, 'M')
col(X + 2, 9, 'T' * 8 + 'V')
# a spur of three earth steps down from the start: the moflo walks down it
# first, turns back and climbs to the start again before the top
col(X + 2, 11, 'T' * 8)
col(X + 3, 12, 'T' * 7)
col(X + 2, 13, 'T' * 6)
col(X + 3, 8, 'V' * 9)
col(X + 4, 9, 'V' * 9)
col(X + 5, 10, 'V' * 8)
col(X + 6, 11, 'V' * 7)
col(X + 7, 12, 'V' * 7 + 'TT')        # an earth wall: dig it down to the road
col(X + 5, 12, 'V' * 5 + 'L')         # lava for a moflo turned away
col(X + 8, 13, 'V' * 7)
col(X + 9, 14, 'V' * 6)
col(X + 10, 15, 'V' * 5)
col(X + 11, 16, 'V' * 6 + 'O')        # a gold cap makes this a wall
col(X + 9, 16, 'VVVP')                # spikes for a moflo turned away
col(X + 12, 17, 'V' * 5)
col(X + 13, 18, 'V' * 4)
col(X + 14, 19, 'V' * 3)
col(X + 15, 20, 'V')                  # a stump: build it up to level 2
col(X + 13, 20, 'VL')                 # lava beside the gap
col(X + 16, 21, 'VVG')
ruta = [(c, n + f) for n, f, c in e.b]

cerca = ruta + [(X + 7, 12), (X + 6, 11), (X + 10, 15), (X + 14, 19)]
celdas = [(x, y) for y in range(22) for x in range(32)
          if (x + y) % 2 == 1 and not any(max(abs(x - a), abs(y - b)) < 2 for a, b in cerca)]
derecha = [p for p in celdas if p[0] >= 20 and p[1] >= 4]
izquierda = [p for p in celdas if p[0] < 20]
montes = sorted(derecha, key=lambda p: (p[0] - 26) ** 2 + (p[1] - 9) ** 2)[:11]
for i, (x, y) in enumerate(montes):
    if i in (0, 2, 3, 5, 7, 10):
        continue                      # their earth went into the spur
    col(x, y, 'TT' if i in (1, 4, 6, 9) else 'TTT')
    if i in (1, 4, 6, 9):
        e.pon(x, y, 2, O)
    if i == 8:
        e.pon(x, y, 3, D)
libres = [p for p in celdas if not e.hay(p[0], p[1], 0)]
libres.remove((X + 9, 10))                 # one loose earth cube below the top
col(X + 9, 10, 'T')
# a lava pool at the mountain's foot, a bed of spikes below the hills
def cerca_de(cx, cy):
    return lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2
for x, y in sorted(libres, key=cerca_de(4, 17))[:11]:
    e.pon(x, y, 0, L)
libres = [p for p in libres if not e.hay(p[0], p[1], 0)]
for x, y in sorted(libres, key=cerca_de(27, 15))[:7]:
    e.pon(x, y, 0, P)
libres = [p for p in libres if not e.hay(p[0], p[1], 0)]
for x, y in sorted(libres, key=cerca_de(1, 3))[:3]:
    e.pon(x, y, 0, V)
# the summit's green cube down onto the island: a moflo that climbs to the
# top stays clear of the screen's top edge
e.desplazar(0, 0, mover=[((8, 0, 7), (1, 2, 2))])
print(e.vista())
if e.comprobar({'G': 1, 'V': 93, 'O': 5, 'D': 1, 'P': 8, 'T': 51, 'L': 13}, {'M': 1}):
    e.escribir('stages/etapa_16.txt', '''
Stage 16: down a mountain from level 8 to the goal near the sea. An earth
wall must be dug down to the road, a gold cap taken off a wall so that the
moflo climbs it, and the earth dug out built into a gap further down; every
wrong turn ends in lava or on spikes. The earth hills on the right hold
more earth and a little treasure.
''', [8])
    print('escrito')

"""Stage 22: a row of four moflos and one waiting moflo who must join behind."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar

e = Etapa()
V, O, Z, E, P, T, L, G = 'V', 'O', 'Z', 'E', 'P', 'T', 'L', 'G'
camino = []
def tramo(x, y, dx, dy, n, k=V, h=0):
    return seguir(e, camino, x, y, dx, dy, n, k, h)

tramo(1, 2, 1, 1, 13)                    # the row's road, right-down to (13, 14)
for i in range(4):
    e.obj(1 + 2 * i, 2 + 2 * i, 0, 'M')
for x, y in ((14, 15), (15, 16)):        # a hump on level 1
    e.pon(x, y, 0, V); e.pon(x, y, 1, V); camino.append((x, y))
tramo(16, 17, 1, 1, 1)
e.pon(17, 18, 0, T)                      # an earth gate before the lava
tramo(17, 16, 1, -1, 5)                  # right-up to (21, 12)
e.pon(22, 13, 0, L)                      # lava beside the gap (22, 11)
tramo(23, 10, 1, -1, 1)
e.pon(24, 9, 0, G)
# the waiting moflo: a short strip below the crossing, cut off from it
tramo(7, 16, 1, -1, 3)                   # (7, 16) .. (9, 14); the gap is (10, 13)
e.obj(8, 15, 0, 'M')
e.pon(18, 19, 0, L)
vitales = camino + [(10, 13), (22, 11), (15, 18), (24, 9), (9, 16), (10, 15), (8, 13), (6, 17), (6, 15), (8, 17), (12, 11)]
# two columns right, and the row set back on a lead-in up-right to the
# road's head: the row walks it, turns right-down at the head and comes to
# the gate two cubes later, time to read the stage first
e.desplazar(0, 2)
camino[:] = [(x + 2, y) for x, y in camino]
vitales = [(x + 2, y) for x, y in vitales]
e.o.clear()
tramo(1, 4, 1, -1, 2)                    # (1, 4), (2, 3); the head is (3, 2)
vitales += [(2, 5), (0, 5), (4, 1)]      # nothing where the row looks before it turns
for i in range(4):
    e.obj(*[(1, 4), (3, 2), (5, 4), (7, 6)][i], 0, 'M')
e.obj(10, 15, 0, 'M')                    # the waiting moflo
def libre(x, y, d=2):
    return (x + y) % 2 == 1 and not e.hay(x, y, 0) and not any(
        max(abs(x - a), abs(y - b)) < d for a, b in vitales)
lago = sorted([(x, y) for y in range(22) for x in range(32) if libre(x, y)],
              key=lambda p: max(abs(p[0] - 19), abs(p[1] - 18)))
for x, y in lago[:11]:
    e.pon(x, y, 0, L)
# the treasure on the upper right, earth hills on the left, a spike among the gems
tesoro = [(x, y) for y in range(1, 9) for x in range(14, 30) if libre(x, y) and not (x <= 18 and y <= 3)]  # clear of the countdown
for k, n in ((O, 12), (Z, 4), (E, 12), (P, 1)):
    for x, y in tesoro[:n]:
        e.pon(x, y, 0, k)
    tesoro = tesoro[n:]
montes = [(x, y) for y in range(14, 22) for x in range(0, 6) if libre(x, y)][:3]
for x, y in montes:
    e.pon(x, y, 0, T); e.pon(x, y, 1, T)
e.pon(*[p for p in [(x, y) for y in range(14, 22) for x in range(0, 8)] if libre(*p)][0], 0, T)
prado = [(x, y) for y in range(21, -1, -1) for x in range(31, -1, -1) if libre(x, y)]
for x, y in prado[:73 - 29]:
    e.pon(x, y, 0, V)
print(e.vista())
if e.comprobar({'G': 1, 'V': 73, 'O': 12, 'Z': 4, 'E': 12, 'P': 1, 'T': 8, 'L': 13}, {'M': 5}):
    e.escribir('stages/etapa_22.txt', '''
Stage 22: four moflos walk a road in a row; a fifth waits on a strip below
the crossing, cut off by a gap. Open the earth gate before the lava, bridge
the gap before the goal, and let the waiting moflo in only once the row has
gone by, or it lands on one of them. Earth hills on the left give the earth
for the bridges; gems lie on the upper right.
''', [0])
    print('escrito')

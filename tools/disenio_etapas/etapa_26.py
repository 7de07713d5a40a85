"""Stage 26: earthworks - corridors between earth walls, lava on the floor."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar

e = Etapa()
V, R, D, P, T, L, G = 'V', 'R', 'D', 'P', 'T', 'L', 'G'
col = e.pila
camino = []
def tramo(x, y, dx, dy, n, k=V):
    return seguir(e, camino, x, y, dx, dy, n, k)

tramo(0, 1, 1, 1, 10)                     # C1, the row of three, to (9, 10):
for i in range(3):                        # from the corner, five cubes before the wall
    e.obj(2 * i, 1 + 2 * i, 0, 'M')
col(10, 11, 'TTT'); camino.append((10, 11))   # the wall to dig through
tramo(8, 11, -1, 1, 2)                    # a side corridor ...
e.pon(6, 13, 0, P)                        # ... to spikes
tramo(11, 12, 1, 1, 3)                    # C2 to (13, 14)
e.pon(14, 15, 0, L); e.pon(15, 16, 0, L)  # lava on the floor: cover it with earth
camino += [(14, 15), (15, 16)]
tramo(16, 17, 1, 1, 2)                    # to (17, 18), where it turns left
tramo(18, 17, 1, -1, 2)                   # C3 right-up to (19, 16)
col(20, 15, 'VVR')                        # the first stair, a ruby on top
col(21, 14, 'VVV')
col(22, 13, 'VVVV')
col(23, 12, 'VVVVG')
camino += [(20, 15), (21, 14), (22, 13), (23, 12)]
e.pon(20, 17, 0, P)                       # spikes beside the stairs
trampas = [(8, 11), (7, 12), (6, 13), (20, 17)]

ocupadas = {(c, n + f) for n, f, c in e.b}
def cerca(x, y, d):
    return any(max(abs(x - a), abs(y - b)) <= d for a, b in camino + trampas)
muro = [(x, y) for y in range(1, 22) for x in range(32)
        if (x + y) % 2 == 1 and (x, y) not in ocupadas and cerca(x, y, 1) and y >= 2]
muro += [(x, y) for y in range(1, 22) for x in range(32)
        if (x + y) % 2 == 1 and (x, y) not in ocupadas and cerca(x, y, 2) and not cerca(x, y, 1) and y >= 2]
print(len(muro), 'celdas de muro')
n1 = sum(1 for x, y in muro if cerca(x, y, 1))
n2 = len(muro) - n1
# the walls in front of the lava are lower, so that the lava can be reached
bajos = {(14, 17), (15, 18)}
# the walls in front of the row's start are one cube high, so that the three
# moflos are in sight when the stage opens
inicio = [(x, y) for x, y in camino[:6]]
abiertos = {(x, y) for x, y in muro[:n1] if any(y > b and abs(x - a) <= 1 and abs(y - b) <= 1 for a, b in inicio)}
resto = 249 - 3 - 3 * n1 + len(bajos) + 2 * len(abiertos)
print(n1, n2, resto)
alturas = [2 if p in bajos else 1 if p in abiertos else 3 for p in muro[:n1]] + [resto // n2 + (1 if i < resto % n2 else 0) for i in range(n2)]
for (x, y), a in zip(muro, alturas):
    col(x, y, 'T' * a)
alto = [(x, y) for (x, y), a in zip(muro, alturas) if x > 22 and not cerca(x, y, 1)][0]
h = max(h for h in range(5) if e.hay(alto[0], alto[1], h))
e.pon(alto[0], alto[1], h + 1, D)
libres = [(x, y) for y in range(22) for x in range(32)
          if (x + y) % 2 == 1 and not any(e.hay(x, y, h) for h in range(5)) and not cerca(x, y, 2)]
for x, y in libres[-25:]:
    e.pon(x, y, 0, L)
for x, y in libres[:20]:
    e.pon(x, y, 0, V)
for x, y in libres[20:22]:
    e.pon(x, y, 0, P)
# two columns right: the first moflo clear of the screen's left edge; the
# three border cubes pushed off the right edge close the borders on the left
e.desplazar(0, 2, mover=[((0, 0, 33), (0, 20, 1)), ((0, 20, 33), (0, 20, 9)), ((0, 21, 32), (0, 21, 0))])
print(e.vista())
if e.comprobar({'G': 1, 'V': 52, 'R': 1, 'D': 1, 'P': 4, 'T': 249, 'L': 27}, {'M': 3}):
    e.escribir('stages/etapa_26.txt', '''
Stage 26: earthworks. Three moflos walk green corridors between walls of
earth three cubes high. Dig through the wall at the end of the first
corridor, or the row turns off to spikes; cover the lava on the floor of
the next one with the earth dug out; take the ruby off the first stair up
to the goal. A wall dug one cube down is a step the moflos climb.
''', [0])
    print('escrito')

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

# the row of three starts on a zigzag along the top, which it walks to the
# right into C1: nine cubes for the first moflo before the wall
tramo(2, 1, 1, 1, 1); tramo(3, 2, 1, -1, 1); tramo(4, 1, 1, 1, 1); tramo(5, 2, 1, -1, 1)
tramo(6, 1, 1, 1, 10)                     # C1 to (15, 10)
for x in (2, 4, 6):
    e.obj(x, 1, 0, 'M')
col(16, 11, 'TTT'); camino.append((16, 11))   # the wall to dig through
tramo(14, 11, -1, 1, 2)                    # a side corridor ...
e.pon(12, 13, 0, P)                        # ... to spikes
tramo(17, 12, 1, 1, 3)                    # C2 to (19, 14)
e.pon(20, 15, 0, L); e.pon(21, 16, 0, L)  # lava on the floor: cover it with earth
camino += [(20, 15), (21, 16)]
tramo(22, 17, 1, 1, 2)                    # to (23, 18), where it turns left
tramo(24, 17, 1, -1, 2)                   # C3 right-up to (25, 16)
col(26, 15, 'VVR')                        # the first stair, a ruby on top
col(27, 14, 'VVV')
col(28, 13, 'VVVV')
col(29, 12, 'VVVVG')
camino += [(26, 15), (27, 14), (28, 13), (29, 12)]
e.pon(26, 17, 0, P)                       # spikes beside the stairs
trampas = [(14, 11), (13, 12), (12, 13), (26, 17)]

ocupadas = {(c, n + f) for n, f, c in e.b}
def cerca(x, y, d):
    return any(max(abs(x - a), abs(y - b)) <= d for a, b in camino + trampas)
# no walls in front of the zigzag, where they would hide the row and where
# a moflo on it looks ahead or right, nor beyond column 29, off the screen
abierto = {(1, 2), (2, 3), (4, 3), (6, 3)}
muro = [(x, y) for y in range(1, 20) for x in range(1, 30)
        if (x + y) % 2 == 1 and (x, y) not in ocupadas and cerca(x, y, 1) and y >= 2 and (x, y) not in abierto]
muro += [(x, y) for y in range(1, 20) for x in range(1, 30)
        if (x + y) % 2 == 1 and (x, y) not in ocupadas and cerca(x, y, 2) and not cerca(x, y, 1) and y >= 2
        and (x, y) not in abierto]
print(len(muro), 'celdas de muro')
n1 = sum(1 for x, y in muro if cerca(x, y, 1))
n2 = len(muro) - n1
# the walls in front of the lava are lower, so that the lava can be reached
bajos = {(20, 17), (21, 18)}
resto = 249 - 3 - 3 * n1 + len(bajos)
print(n1, n2, resto)
alturas = [2 if p in bajos else 3 for p in muro[:n1]] + [resto // n2 + (1 if i < resto % n2 else 0) for i in range(n2)]
# no wall's top on the screen's top row or under the countdown: what they
# lose goes on the outer walls further down
def tope(x, y):
    return y - 2 if 12 <= x <= 18 else y
perdido = 0
for i, (x, y) in enumerate(muro):
    if alturas[i] > tope(x, y):
        perdido += alturas[i] - tope(x, y)
        alturas[i] = tope(x, y)
while perdido:
    for i in range(n1, len(muro)):
        if perdido and alturas[i] < 4 and alturas[i] < tope(*muro[i]) and muro[i][1] >= 8:
            alturas[i] += 1
            perdido -= 1
for (x, y), a in zip(muro, alturas):
    col(x, y, 'T' * a)
alto = [(x, y) for (x, y), a in zip(muro, alturas) if x > 24 and not cerca(x, y, 1)][0]
h = max(h for h in range(5) if e.hay(alto[0], alto[1], h))
e.pon(alto[0], alto[1], h + 1, D)
libres = [(x, y) for y in range(22) for x in range(32)
          if (x + y) % 2 == 1 and not any(e.hay(x, y, h) for h in range(5)) and not cerca(x, y, 2)
          and 1 <= x <= 29 and 1 <= y <= 18 and not (12 <= x <= 18 and y <= 3)]
for x, y in libres[-25:]:
    e.pon(x, y, 0, L)
libres = [p for p in libres[:-25] if p[1] >= 3]   # the top rows clear of the zigzag
for x, y in libres[:16]:
    e.pon(x, y, 0, V)
for x, y in libres[16:18]:
    e.pon(x, y, 0, P)
print(e.vista())
if e.comprobar({'G': 1, 'V': 52, 'R': 1, 'D': 1, 'P': 4, 'T': 249, 'L': 27}, {'M': 3}):
    e.escribir('stages/etapa_26.txt', '''
Stage 26: earthworks. Three moflos walk a zigzag along the top into green
corridors between walls of earth three cubes high. Dig through the wall at the end of the first
corridor, or the row turns off to spikes; cover the lava on the floor of
the next one with the earth dug out; take the ruby off the first stair up
to the goal. A wall dug one cube down is a step the moflos climb.
''', [0])
    print('escrito')

"""Stage 24: a road of gems through a field of spikes."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
O, Z, E, R, D, P, G = 'O', 'Z', 'E', 'R', 'D', 'P', 'G'
camino = []
derechas = []
def tramo(x, y, dx, dy, n, k=O):
    for i in range(n):
        camino.append((x + i * dx, y + i * dy))
        if i < n - 1:
            derechas.append((x + i * dx - dy, y + i * dy + dx))
    return linea(e, x, y, dx, dy, n, k)

tramo(1, 2, 1, 1, 6)              # A right-down to (6, 7)
e.obj(1, 2, 0, 'M')
# A and B turn by themselves: the first gate comes only at the end of C,
# sixteen cubes on, time to read the field first
tramo(7, 6, 1, -1, 4)             # B right-up to (10, 3)
tramo(11, 4, 1, 1, 6)             # C right-down to (16, 9)
e.pon(17, 10, 0, D); e.pon(18, 11, 0, P)    # gate 1
tramo(17, 8, 1, -1, 4)            # D right-up to (20, 5)
e.pon(21, 4, 0, D); e.pon(22, 3, 0, P)      # gate 2
tramo(21, 6, 1, 1, 6)             # E right-down to (26, 11)
e.pon(27, 12, 0, D); e.pon(28, 13, 0, P)    # gate 3
tramo(25, 12, -1, 1, 6)           # F left-down to (20, 17)
e.pon(19, 18, 0, D); e.pon(18, 19, 0, P)    # gate 4
tramo(21, 18, 1, 1, 2)            # G right-down to the goal
e.pon(23, 20, 0, G)
e.obj(22, 15, 0, 'A')
# cells that turning moflos look at must stay empty
libres = [(5, 8), (7, 8), (11, 2), (15, 10), (19, 16), (9, 2), (19, 4), (24, 19), (22, 21)]

vecinas = list(derechas)
for x, y in camino + [(23, 20)]:
    for dx in (-1, 1):
        for dy in (-1, 1):
            if (x + dx, y + dy) not in vecinas:
                vecinas.append((x + dx, y + dy))
vecinas = [c for c in vecinas if c not in libres and 0 <= c[0] < 32 and 0 <= c[1] < 22]
rellenar(e, P, 44, vecinas, distancia=0)
ruta = [(c, n + f) for n, f, c in e.b if e.b[(n, f, c)] != P]
zona = [(x, y) for y in range(22) for x in range(32)]
tesoro = [(x, y) for x, y in zona if y > x + 6] + [(x, y) for x, y in zona if x > y + 14]
for k, cuantos in ((Z, 9), (E, 10), (R, 10), (D, 6), (O, 1)):
    rellenar(e, k, cuantos, tesoro, ruta)
# clear of the screen's edges: the goal one cube sooner on the road, above
# the status bar (its gold laid in the field), and the two spikes left of
# the start moved off the left edge to the top of the field
for celda in ((0, 1, 0), (0, 3, 0), (0, 20, 23)):
    e.b.pop(celda)
e.b[(0, 0, 3)] = e.b[(0, 0, 5)] = P
e.b[(0, 19, 22)] = G
e.b[(0, 18, 1)] = O
# the loose gems on the screen's edges moved in, whole in sight
e.desplazar(0, 0, mover=[((0, 7, 0), (0, 12, 11)), ((0, 9, 0), (0, 13, 14)), ((0, 11, 0), (0, 16, 13)), ((0, 13, 0), (0, 14, 17)), ((0, 15, 0), (0, 16, 27)), ((0, 17, 0), (0, 2, 19))])
print(e.vista())
if e.comprobar({'G': 1, 'O': 35, 'Z': 9, 'E': 10, 'R': 10, 'D': 10, 'P': 48}, {'M': 1, 'A': 1}):
    e.escribir('stages/etapa_24.txt', '''
Stage 24: a road of gold through a field of spikes. Four diamond gates lead
onto spikes and must go; the road itself must stay, or the moflo turns into
the spikes beside it. The gem fields in the corners are free to mine.
''', [0])
    print('escrito')

"""Stage 18: a train of five moflos on one long road."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar

e = Etapa()
V, T, D, G = 'V', 'T', 'D', 'G'
camino = []
def tramo(x, y, dx, dy, n, k=V):
    return seguir(e, camino, x, y, dx, dy, n, k)

# R1 right-down to (9, 10), the train on it; a bend left-down and right-down
# again, to (11, 16), gives the player time before the first gate
tramo(0, 1, 1, 1, 10)
for i in range(5):
    e.obj(1 + 2 * i, 2 + 2 * i, 0, 'M')
tramo(8, 11, -1, 1, 2)
tramo(8, 13, 1, 1, 4)
tramo(12, 17, 1, 1, 3, T)             # gate 1: an earth spur that ends nowhere
tramo(12, 15, 1, -1, 10)              # R2 right-up to (21, 6)
tramo(23, 4, 1, -1, 4)                # beyond the gap (22, 5), to (26, 1)
tramo(27, 2, 1, 1, 1)                 # R3 right-down: gap (28, 3)
tramo(29, 4, 1, 1, 2)                 # to (30, 5)
e.pon(31, 6, 0, D)                    # gate 2: diamond, to the edge
tramo(29, 6, -1, 1, 4)                # R4 left-down to (26, 9)
e.pon(25, 10, 0, T)                   # gate 3: earth, into a spur
tramo(24, 11, -1, 1, 2)
tramo(27, 10, 1, 1, 5)                # R5 right-down to (31, 14)
e.pon(28, 11, 0, T, pisa=True)        # earth paving: leave it
tramo(30, 15, -1, 1, 2)               # R6 left-down: gap (28, 17)
tramo(27, 18, -1, 1, 2)
e.pon(25, 20, 0, G)
cerca = list(camino) + [(22, 5), (28, 3), (28, 17), (25, 20), (10, 17), (31, 6), (25, 8)]
zona = [(x, y) for y in range(22) for x in range(32)]
rellenar(e, V, 132 - sum(1 for k in e.b.values() if k == V), zona, cerca, distancia=3)
print(e.vista())
if e.comprobar({'G': 1, 'V': 132, 'D': 1, 'T': 5}, {'M': 5}):
    e.escribir('stages/etapa_18.txt', '''
Stage 18: five moflos walk one long road in a row. Gates send the row into
spurs where it would turn back on itself, and three gaps wait further on:
take the gates out and bridge the gaps before the first moflo gets there.
The earth paving on the way must stay.
''', [0])
    print('escrito')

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
tramo(1, 2, 1, 1, 9)                  # the last moflo on the road's first cube, off the left edge
for i in range(5):
    e.obj(1 + 2 * i, 2 + 2 * i, 0, 'M')
tramo(8, 11, -1, 1, 2)
tramo(8, 13, 1, 1, 4)
tramo(12, 17, 1, 1, 3, T)             # gate 1: an earth spur that ends nowhere
tramo(12, 15, 1, -1, 10)              # R2 right-up to (21, 6)
# what lies beyond R2 keeps off the screen's right edge and the status bar
tramo(23, 4, 1, -1, 3)                # beyond the gap (22, 5), to (25, 2)
tramo(26, 3, 1, 1, 1)                 # R3 right-down: gap (27, 4)
tramo(28, 5, 1, 1, 1)                 # to (28, 5)
e.pon(29, 6, 0, D)                    # gate 2: diamond, to nowhere
tramo(27, 6, -1, 1, 4)                # R4 left-down to (24, 9)
e.pon(23, 10, 0, T)                   # gate 3: earth, into a spur
tramo(22, 11, -1, 1, 2)
tramo(25, 10, 1, 1, 3)                # R5 right-down to (27, 12)
e.pon(26, 11, 0, T, pisa=True)        # earth paving: leave it
tramo(26, 13, -1, 1, 2)               # R6 left-down: gap (24, 15)
tramo(23, 16, -1, 1, 2)
e.pon(21, 18, 0, G)
cerca = list(camino) + [(22, 5), (27, 4), (24, 15), (21, 18), (10, 17), (29, 6), (23, 8)]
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

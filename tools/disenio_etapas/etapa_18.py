"""Stage 18: a train of five moflos on one long road."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar, fila_en_zigzag

e = Etapa()
V, T, D, G = 'V', 'T', 'D', 'G'
camino = []
def tramo(x, y, dx, dy, n, k=V):
    return seguir(e, camino, x, y, dx, dy, n, k)

# The train starts on a zigzag along the top, which the moflos walk to the
# right, then R1 right-down to (12, 7) and a long bend back left-down to
# (7, 12) and right-down again to (11, 16): the way back left is the
# player's time to read the stage before the first gate
fila_en_zigzag(e, camino, 1, 7, 4)         # (1, 2), (2, 1), (3, 2), ... (7, 2)
tramo(8, 3, 1, 1, 5)                  # R1 to (12, 7)
e.obj(9, 4, 0, 'M')                   # the first of the train
tramo(11, 8, -1, 1, 5)                # the bend left-down to (7, 12)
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
cerca = list(camino) + [(2, 3), (4, 3), (6, 3), (13, 8), (6, 11), (22, 5), (27, 4), (24, 15), (21, 18), (10, 17), (29, 6), (23, 8)]
zona = [(x, y) for y in range(22) for x in range(32)]
rellenar(e, V, 132 - sum(1 for k in e.b.values() if k == V), zona, cerca, distancia=3)
print(e.vista())
if e.comprobar({'G': 1, 'V': 132, 'D': 1, 'T': 5}, {'M': 5}):
    e.escribir('stages/etapa_18.txt', '''
Stage 18: five moflos walk one long road in a row, from a zigzag along the
top down and back to the left before the first gate. Gates send the row into
spurs where it would turn back on itself, and three gaps wait further on:
take the gates out and bridge the gaps before the first moflo gets there.
The earth paving on the way must stay.
''', [0])
    print('escrito')

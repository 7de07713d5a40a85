"""Stage 17: a flat maze; gold gates must go, gold paving must stay."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar

e = Etapa()
V, O, P, L, G = 'V', 'O', 'P', 'L', 'G'
camino = []
def tramo(x, y, dx, dy, n, k=V):
    return seguir(e, camino, x, y, dx, dy, n, k)

tramo(2, 1, 1, 1, 6)                     # S1 right-down to (7, 6)
e.obj(2, 1, 0, 'M')
e.pon(9, 8, 0, P)                        # spikes off the end of S1, which turns by itself:
                                         # the first gate is at the end of S3, sixteen cubes on
tramo(6, 7, -1, 1, 4)                    # S2 left-down to (3, 10)
tramo(4, 11, 1, 1, 6)                    # S3 right-down to (9, 16)
e.pon(10, 17, 0, O); e.pon(11, 18, 0, L) # gate 2, lava behind
tramo(10, 15, 1, -1, 7)                  # S4 right-up to (16, 9)
e.pon(12, 13, 0, O, pisa=True)           # gold paving: keep it
e.pon(14, 11, 0, O, pisa=True)
e.pon(12, 15, 0, P)                      # where a broken S4 would send it
e.pon(17, 8, 0, O); e.pon(18, 7, 0, P)   # gate 3, spikes behind
tramo(17, 10, 1, 1, 4)                   # S5 right-down to (20, 13)
e.pon(18, 11, 0, O, pisa=True)           # paving
e.pon(21, 14, 0, O); e.pon(22, 15, 0, L) # gate 5, lava behind
e.pon(16, 11, 0, P)                      # where a broken S5 would send it
tramo(21, 12, 1, -1, 6)                  # S6 right-up to (26, 7)
e.pon(23, 10, 0, O, pisa=True)           # paving
e.pon(23, 12, 0, L)
e.pon(27, 6, 0, O); e.pon(28, 5, 0, L)   # gate 4, lava behind
tramo(27, 8, 1, 1, 3)                    # S7 right-down to (29, 10), clear of the right edge
e.pon(29, 10, 0, O, pisa=True)           # paving, the end of S7
e.pon(27, 10, 0, L)
e.pon(28, 11, 0, G)                      # the goal, right of the S7 end
todo = list(e.b)
cerca = [(c, n + f) for n, f, c in todo]
# the treasure: gold for the bonus, well away from the road
rellenar(e, O, 10, [(x, y) for y in range(15, 22) for x in range(0, 8)], cerca)
cerca = [(c, n + f) for n, f, c in e.b]
celdas = [(x, y) for y in range(21, -1, -1) for x in range(31, -1, -1) if (x - y) % 6 == 1 or (x + y) % 6 == 3]
rellenar(e, V, 94 - e.cuenta()[V], celdas, cerca)
# the loose gems on the screen's edges moved in, whole in sight
e.desplazar(0, 0, mover=[((0, 15, 0), (0, 6, 1)), ((0, 17, 0), (0, 1, 8))])
print(e.vista())
if e.comprobar({'G': 1, 'V': 94, 'O': 19, 'P': 4, 'L': 5}, {'M': 1}):
    e.escribir('stages/etapa_17.txt', '''
Stage 17: a flat maze. Gold gates lead the moflo onto spikes and lava: take
them out so that it turns at the right corners; the first corners it
turns by itself. Gold paving on the road must
stay. There is gold to mine on the treasure field below.
''', [0])
    print('escrito')
print(e.cuenta())

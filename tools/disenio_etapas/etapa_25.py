"""Stage 25: four moflos merge into one road of gems; two of them would meet."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar

e = Etapa()
O, Z, E, R, D, P, G = 'O', 'Z', 'E', 'R', 'D', 'P', 'G'
S = 27                                   # the collector: x + y = S, down-left to the goal
camino = []
def tramo(x, y, dx, dy, n, k):
    return seguir(e, camino, x, y, dx, dy, n, k)

tramo(20, 7, -1, 1, 10, D)               # the collector, (20, 7) .. (11, 16)
e.pon(10, 17, 0, G)
# lane x - y, start row, gem; every lane starts two cubes back from where
# the lanes would cross, so the player has time to look before the first job
carriles = [(13, 0, Z), (7, 4, E), (1, 4, R), (-5, 7, O)]
for c, y0, k in carriles:
    yj = (S - c) // 2                    # where the lane meets the collector
    tramo(y0 + c, y0, 1, 1, yj - y0, k)
    e.obj(y0 + c, y0, 0, 'M')
    e.pon(yj + c + 1, yj + 1, 0, k)      # gate on, spikes beyond
    e.pon(yj + c + 2, yj + 2, 0, P)
# a way round on the third lane: without (11, 10) the moflo takes two steps more
e.pon(9, 10, 0, R); e.pon(10, 11, 0, R); e.pon(11, 12, 0, R)
e.obj(12, 15, 0, 'g')
e.obj(11, 16, 0, 'g')
e.pon(16, 11, 0, E, pisa=True)           # a few stones of other kinds in the roads
e.pon(13, 14, 0, O, pisa=True)
e.pon(14, 13, 0, Z, pisa=True)
e.pon(5, 4, 0, E, pisa=True)             # the ruby lane starts on other stones
e.pon(6, 5, 0, Z, pisa=True)
e.pon(2, 7, 0, E, pisa=True)             # and the gold lane on an emerald
ruta = [(c, n + f) for n, f, c in e.b]
zona = [(x, y) for y in range(21, -1, -1) for x in range(32)]
# the gems the shorter lanes and collector leave over, in the field
for k in (D, O, Z, E, R):
    rellenar(e, k, 11 - e.cuenta()[k], [(x, y) for x, y in zona if y < 19 and x > 1], ruta, distancia=3)
# a row down and a column left: the first moflo clear of the screen's top
# edge and of the countdown, the goal above the status bar
e.desplazar(1, -1)
print(e.vista())
if e.comprobar({'G': 1, 'O': 11, 'Z': 11, 'E': 11, 'R': 11, 'D': 11, 'P': 4}, {'M': 4, 'g': 2}):
    e.escribir('stages/etapa_25.txt', '''
Stage 25: four moflos, four lanes of gems, one road to the goal. Every lane
ends at a gate before spikes; take the gates out and the moflos file into the
road. Two of them would reach it at the same moment: send one of them the
long way round. Green clocks on the road slow the game down.
''', [0])
    print('escrito')

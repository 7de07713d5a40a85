"""Stage 30: two rows of three on high roads over a sea of lava."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
V, T, L, G = 'V', 'T', 'L', 'G'
col = e.pila
camino = []
def carretera(x, y, dx, dy, n, pilar='LVV'):
    """A road on level 3 on pillars rising from the lava."""
    for i in range(n):
        col(x + i * dx, y + i * dy, pilar + 'V')
        camino.append((x + i * dx, y + i * dy))

def zigzag(x, n):
    """A row's lead-in along the top, on level 3: n cubes to the right on
    screen rows 1 and 2 in turn, the last on row 2, floating but for the
    last and the last but two on earth pillars, with the row on its first,
    third and fifth cubes (the cells left-down and right-down of its row-2
    cubes stay empty). It walks them to the right and steps on to the
    road's first leg, left-down from (x + n, 6)."""
    for i in range(n):
        col(x + i, 5 - (n - 1 - i) % 2, ('LTT' if i in (n - 3, n - 1) else '   ') + 'V')
        camino.append((x + i, 5 - (n - 1 - i) % 2))
    for i in range(3):
        e.obj(x + 2 * i, 5 - (n - 1) % 2, 3, 'M')

# Each row starts on a zigzag along the top, steps on to its road and walks
# it down to the left, and turns left again at the end of that first leg:
# the long way round gives the player time to look before the first job.
# row A on the left
zigzag(1, 6)                              # from the left edge
carretera(7, 6, -1, 1, 1, 'LTT')          # first leg, left-down, on earth pillars
carretera(6, 7, -1, 1, 4)                 # to (3, 10),
carretera(2, 11, -1, 1, 1, '   ')         # and a floating cube beyond, where it turns
carretera(3, 12, 1, 1, 3, 'LTT')          # right-down to (5, 14), on earth pillars,
carretera(6, 13, 1, -1, 1)                # a step up to the right,
carretera(7, 14, 1, 1, 1, '   ')          # down on a floating cube,
carretera(8, 13, 1, -1, 1)                # up again,
carretera(9, 14, 1, 1, 3)                 # right-down again to (11, 16); the gap is (12, 17)
col(12, 17, 'LT')                         # the gap: a stump of earth on the lava; build it up
col(10, 17, 'L L')                        # lava up there, on its right-hand side
col(13, 18, 'L V'); col(14, 19, 'LV')     # the stairs down
# lava on the shore, then the goal, both raised on green so that they stand
# above the status bar
col(15, 20, 'VL'); col(16, 21, 'VVG')
# row B on the right
zigzag(18, 7)                             # clear of the countdown on its left
carretera(25, 6, -1, 1, 1, 'LTT')         # first leg, left-down, on earth pillars
carretera(24, 7, -1, 1, 4)                # to (21, 10), where it turns
carretera(22, 11, 1, 1, 3)                # right-down to (24, 13)
col(25, 14, 'L  T')                       # an earth gate, over nothing but lava
col(24, 15, 'L L')                        # lava up there, beyond it
carretera(23, 14, -1, 1, 3)               # left-down to (21, 16)
col(20, 17, 'L V'); col(19, 18, 'LV')
col(18, 19, 'L'); col(17, 20, 'VG')
camino += [(12, 17), (10, 17), (13, 18), (14, 19), (15, 20), (16, 21), (25, 14), (24, 15),
           (20, 17), (19, 18), (18, 19), (17, 20), (26, 15), (2, 11), (2, 9), (20, 11),
           (20, 9), (7, 14), (5, 14), (8, 11), (4, 11), (5, 12), (7, 12), (1, 10), (1, 12),
           (6, 15), (8, 15), (9, 12)]
def libre(x, y, d=2):
    return (x + y) % 2 == 1 and not any(e.hay(x, y, h) for h in range(4)) and not any(
        max(abs(x - a), abs(y - b)) < d for a, b in camino)
# the last island, green, around the two goals
isla = sorted([(x, y) for y in range(15, 22) for x in range(9, 23) if libre(x, y, 1)],
              key=lambda p: abs(p[0] - 16.5) + abs(p[1] - 20))
for x, y in isla[:8]:
    e.pon(x, y, 0, V)
# earth pillars standing in the sea: the earth for the bridge
pilares = [(x, y) for y in range(3, 22) for x in range(32) if libre(x, y, 2)]
pilares = pilares[::5][:8]
for i, (x, y) in enumerate(pilares):
    col(x, y, 'TTTT' if i in (3, 5) else 'TTT')
lava_puesta = e.cuenta()[L]
mar = [(x, y) for y in range(22) for x in range(32) if (x + y) % 2 == 1 and not e.hay(x, y, 0)]
mar.sort(key=lambda p: (abs(p[0] - 15.5) / 16) ** 2 + (abs(p[1] - 11) / 11) ** 2)
for x, y in mar[:222 - lava_puesta]:
    e.pon(x, y, 0, L)
print(e.vista())
if e.comprobar({'G': 2, 'V': 93, 'T': 46, 'L': 222}, {'M': 6}):
    e.escribir('stages/etapa_30.txt', '''
Stage 30: a sea of lava. Two rows of three moflos walk green roads high on
level 3 towards the last island, where the two goals are. Each row starts
on a zigzag along the top, walks down to the left and turns; the left row
goes one cube further out, to a floating cube, and its road zigzags twice
on the way back. The left road then breaks off over a stump of earth:
build it up to close the road.
The right road ends at an earth gate over nothing: take it out so the row
turns. Down on the shore each road steps onto lava: cover it with earth.
The earth comes from the gate and from the pillars in the sea, and every
job has its moment.
''', [3])
    print('escrito')

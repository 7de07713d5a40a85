"""Stage 30: two rows of three on high roads over a sea of lava."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
V, T, L, G = 'V', 'T', 'L', 'G'
def col(x, y, kinds):
    for h, k in enumerate(kinds):
        if k != ' ':
            e.pon(x, y, h, k)
camino = []
def carretera(x, y, dx, dy, n, pilar='LVV'):
    """A road on level 3 on pillars rising from the lava."""
    for i in range(n):
        col(x + i * dx, y + i * dy, pilar + 'V')
        camino.append((x + i * dx, y + i * dy))

# row A on the left
carretera(2, 3, 1, 1, 9)                  # to (10, 11); the gap is (11, 12)
for i in range(3):
    e.obj(2 + 2 * i, 3 + 2 * i, 3, 'M')
col(11, 12, 'LT')                         # the gap: a stump of earth on the lava; build it up
col(9, 12, 'L L')                         # lava up there, on its right-hand side
carretera(12, 13, 1, 1, 1)
col(13, 14, 'L V'); col(14, 15, 'LV')     # the stairs down
col(15, 16, 'L'); col(16, 17, 'G')        # lava on the shore, then the goal
# row B on the right
carretera(18, 3, 1, 1, 8)                 # to (25, 10)
for i in range(3):
    e.obj(18 + 2 * i, 3 + 2 * i, 3, 'M')
col(26, 11, 'L  T')                       # an earth gate, over nothing but lava
col(25, 12, 'L L')                        # lava up there, beyond it
carretera(24, 11, -1, 1, 3)               # left-down to (22, 13)
col(21, 14, 'L V'); col(20, 15, 'LV')
col(19, 16, 'L'); col(18, 17, 'G')
camino += [(11, 12), (9, 12), (13, 14), (14, 15), (15, 16), (16, 17), (26, 11), (25, 12),
           (21, 14), (20, 15), (19, 16), (18, 17), (27, 12)]
def libre(x, y, d=2):
    return (x + y) % 2 == 1 and not any(e.hay(x, y, h) for h in range(4)) and not any(
        max(abs(x - a), abs(y - b)) < d for a, b in camino)
# the last island, green, around the two goals
isla = sorted([(x, y) for y in range(14, 22) for x in range(12, 24) if libre(x, y, 1)],
              key=lambda p: abs(p[0] - 17) + abs(p[1] - 18))
for x, y in isla[:26]:
    e.pon(x, y, 0, V)
# earth pillars standing in the sea: the earth for the bridge
pilares = [(x, y) for y in range(3, 22) for x in range(32) if libre(x, y, 2)]
pilares = pilares[::5][:14]
for i, (x, y) in enumerate(pilares):
    col(x, y, 'TTTT' if i in (3, 10) else 'TTT')
mar = [(x, y) for y in range(22) for x in range(32) if (x + y) % 2 == 1 and not e.hay(x, y, 0)]
mar.sort(key=lambda p: (abs(p[0] - 15.5) / 16) ** 2 + (abs(p[1] - 11) / 11) ** 2)
for x, y in mar[:222 - 33]:
    e.pon(x, y, 0, L)
print(e.vista())
if e.comprobar({'G': 2, 'V': 93, 'T': 46, 'L': 222}, {'M': 6}):
    e.escribir('stages/etapa_30.txt', '''
Stage 30: a sea of lava. Two rows of three moflos walk green roads high on
level 3 towards the last island, where the two goals are. The left road
breaks off over a stump of earth: build it up two cubes to close the road.
The right road ends at an earth gate over nothing: take it out so the row
turns. Down on the shore each road steps onto lava: cover it with earth.
The earth comes from the gate and from the pillars in the sea, and the
bridge and the gate must be done within the first seconds.
''', [3])
    print('escrito')

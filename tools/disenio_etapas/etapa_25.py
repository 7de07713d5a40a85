"""Stage 25: four moflos merge into one road of gems; two of them would meet.

Drawn in diagonal coordinates: u = row + column grows towards the road
(right-down), v = row - column grows along it (left-down). The road is the
line u = K from its head at v = V0 down to the goal; every lane is a line of
constant v that meets it right-down, with its gate and spikes beyond.

Each moflo first walks a runway that costs few cubes, a spur it walks out
and back:
- the ruby lane, at the road's head, starts on a spur that runs beside its
  own lane towards the road, comes back and steps over to the lane;
- the other three start one cube to the side of their lane's top and walk a
  spur that climbs away from the road before they come back to their lane.
Their starts form a staircase, so no spur runs beside another lane.

Timing, in jumps from the start (a jump is 44 frames): the ruby moflo stands
at the fork of its long way after 9; the lanes reach the road after 11
(gold), 13 (sapphire), 15 (ruby, the long way; 13 the short way) and 17
(emerald). The short way brings the ruby moflo to the emerald lane's foot in
the same jump as the emerald moflo.
"""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa

e = Etapa()
K, V0 = 31, -13


def cubo(u, v, k):
    assert (u + v) % 2 == 0
    f, c = (u + v) // 2, (u - v) // 2
    e.pon(c, f, 0, k)
    return c, f


def moflo(u, v, s='M'):
    f, c = (u + v) // 2, (u - v) // 2
    e.obj(c, f, 0, s)


# the road: nine diamonds from the head down to the goal
for i in range(9):
    cubo(K, V0 + 2 * i, 'D')
cubo(K, V0 + 18, 'G')
# each lane's foot on the road, the gate on the far side and spikes beyond
pies = {'R': 0, 'E': 4, 'Z': 6, 'O': 8}
for k, i in pies.items():
    cubo(K + 2, V0 + 2 * i, k)
    cubo(K + 4, V0 + 2 * i, 'P')

# the ruby lane at the head: a spur of gold beside it, a step over, and the
# lane down to the road; a way round beside it, taken when (K - 6, V0) is out
v = V0
for u in (K - 8, K - 6, K - 4):
    cubo(u, v - 4, 'O')
cubo(K - 10, v - 4, 'R')                 # the start
moflo(K - 10, v - 4)
cubo(K - 10, v - 2, 'R')
for u in range(K - 10, K, 2):
    cubo(u, v, 'R')
for u in (K - 8, K - 6, K - 4):
    cubo(u, v + 2, 'R')

# the other lanes: top of lane, the start beside it and a spur that turns
# away from the road (the first cube beside the start, then up)
def carril(i, largo, espolon, k, cima=()):
    v = V0 + 2 * i
    u0 = K - 2 * largo
    for u in range(u0, K, 2):
        cubo(u, v, k)
    cubo(u0, v + 2, k)                   # the start
    moflo(u0, v + 2)
    for j in range(espolon):
        cubo(u0 - 2 * j, v + 4, cima[j] if j < len(cima) else k)


carril(4, 6, 5, 'E', cima=('E', 'E', 'E', 'D', 'D'))
carril(6, 4, 4, 'Z')
carril(8, 2, 4, 'O')

# green clocks on the road's last cubes
moflo(K, V0 + 14, 'g')
moflo(K, V0 + 16, 'g')

# one loose sapphire, out of every moflo's way
cubo(K - 16, V0 + 24, 'Z')

print(e.vista())
if e.comprobar({'G': 1, 'O': 11, 'Z': 11, 'E': 11, 'R': 11, 'D': 11, 'P': 4}, {'M': 4, 'g': 2}):
    e.escribir('stages/etapa_25.txt', '''
Stage 25: four moflos, four lanes of gems, one road to the goal. Every lane
ends at a gate before spikes; take the gates out and the moflos file into the
road. Two of them would reach it at the same moment: send one of them the
long way round. Green clocks on the road slow the game down.

Each moflo first walks a spur out and back before it comes to its lane, so
there is time to read the stage: the ruby moflo comes to the fork of its way
round after about seven seconds, and the lanes reach the road one after
another about a second and a half apart.
''', [0])
    print('escrito')

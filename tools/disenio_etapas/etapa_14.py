"""Stage 14: a tower over a lava lake; rubies open the way up, diamonds hold."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
V, R, D, L, G = 'V', 'R', 'D', 'L', 'G'
def col(x, y, top, k=V, tope=None):
    """A column of k from level 0 to `top`, with `tope` on top of it."""
    for h in range(top + 1):
        e.pon(x, y, h, k)
    if tope:
        e.pon(x, y, top + 1, tope)

X = 8                                   # shift right, an even step
col(X + 2, 1, 0); e.obj(X + 2, 1, 0, 'M')
col(X + 3, 2, 0)
col(X + 4, 3, 1)
col(X + 5, 4, 2)
col(X + 6, 5, 3)
col(X + 7, 6, 3)
col(X + 8, 7, 4, tope=R)                # first wall: a ruby on top; take it and climb
col(X + 6, 7, 2)                        # stairs down into the lava, for a moflo turned away
col(X + 5, 8, 1)
col(X + 9, 8, 4)
col(X + 10, 9, 5, tope=D)               # second wall: a diamond on top keeps it a wall
e.pon(X + 11, 10, 5, L)                 # behind it, lava up there
col(X + 11, 10, 4)
col(X + 8, 9, 2); e.pon(X + 8, 9, 3, L); e.pon(X + 8, 9, 4, D)   # diamond lid on lava
col(X + 7, 10, 5)
col(X + 6, 11, 5)
col(X + 5, 12, 6, tope=R)               # third wall: a ruby on top
col(X + 5, 10, 3); e.pon(X + 5, 10, 4, L)   # lava pillar on its right-hand side
col(X + 4, 13, 6, tope=G)               # the goal
e.pon(X + 4, 9, 0, L)
# two rows down, so that the stairs climb clear of the countdown; then a
# causeway up-right to the foot of the stairs, seven cubes of runway before
# the first wall: the moflo walks it, turns right at the foot and climbs
e.desplazar(2, 0)
e.o.clear()
pie = (X + 2, 3)
for i in range(1, 8):
    e.pon(pie[0] - i, pie[1] + i, 0, V)
inicio = (pie[0] - 7, pie[1] + 7)
e.obj(inicio[0], inicio[1], 0, 'M')
# no lava where the moflo looks before it takes the causeway, nor ahead of
# it at the foot of the stairs
secos = {(inicio[0] + 1, inicio[1] + 1), (inicio[0] - 1, inicio[1] + 1), (pie[0] + 1, pie[1] - 1)}
torre = sorted({(c, n + f) for n, f, c in e.b})
def dist(x, y):
    return min(max(abs(x - a), abs(y - b)) for a, b in torre)
zona = sorted([(x, y) for y in range(22) for x in range(32) if (x + y) % 2 == 1],
              key=lambda p: (dist(*p), p[1], p[0]))
lago = [p for p in zona if not e.hay(p[0], p[1], 0) and p not in secos and 1 <= p[1] - 0 <= 19]
for x, y in lago[:69 - 4]:
    e.pon(x, y, 0, L)
resto = [p for p in lago[69 - 4:]]
for x, y in resto[:92 - 81]:
    e.pon(x, y, 0, V)
print(e.vista())
if e.comprobar({'G': 1, 'V': 92, 'R': 2, 'D': 2, 'L': 69}, {'M': 1}):
    e.escribir('stages/etapa_14.txt', '''
Stage 14: a tower in a lava lake. A causeway leads to its foot, and the
stairs climb from there to the goal on level 7,
but walls stand in the way: a ruby on top of a wall makes it too high, so
take the rubies out and the moflo climbs. The diamonds must stay: one keeps
a wall in front of lava, one is a lid over lava.
''', [0])
    print('escrito')

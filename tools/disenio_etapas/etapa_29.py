"""Stage 29: ten moflos in two rows; an earth mountain and six goals."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar

e = Etapa()
V, P, T, L, G = 'V', 'P', 'T', 'L', 'G'
col = e.pila
# the floor cells kept clear of the screen's edges and of the status bar
IZQUIERDA, DERECHA, ARRIBA, ABAJO = 1, 29, 1, 19
camino = []
def tramo(x, y, dx, dy, n, k=T):
    return seguir(e, camino, x, y, dx, dy, n, k)

# row A, on an earth road to the mountain: down to the right, then the long
# way round by the lake (down to the left, right again, and up to the
# right), so that the player has time before the row reaches the climb
tramo(1, 2, 1, 1, 9)                      # from the last moflo's cube to (9, 10), where the row turns right
tramo(8, 11, -1, 1, 6)                    # to (3, 16), where it turns left
tramo(4, 17, 1, 1, 3)                     # to (6, 19), where it turns left again
tramo(7, 18, 1, -1, 6)                    # up to (12, 13), where it turns right
tramo(13, 14, 1, 1, 1)
esquinas = [(10, 11), (2, 17), (2, 15), (7, 20), (5, 20), (13, 12)]   # kept empty at the turns
for i in range(5):
    e.obj(1 + 2 * i, 2 + 2 * i, 0, 'M')
e.pon(10, 13, 0, L)                       # lava by the road
e.obj(12, 13, 0, 'r')                     # a red clock at the corner before the climb, in sight
col(14, 15, 'TT')                         # the climb
col(15, 16, 'TTT')
col(16, 17, 'T')                          # the gap: a stump on the floor; build it up to level 3
col(14, 17, 'TTP')                        # spikes for a row turned away
col(17, 18, 'TTTTTT')                     # an earth cube on top makes it a wall
col(15, 18, 'TTTL')                       # lava up there for a row turned away
col(18, 19, 'TTTTTG')                     # the summit: three goals
col(19, 18, 'TTTTTG')
col(20, 17, 'TTTTTG')
camino += [(14, 15), (15, 16), (16, 17), (17, 18), (18, 19), (15, 18)]
# row B, from the top right, its last moflo clear of the countdown
tramo(18, 1, 1, 1, 12)                    # to (29, 12)
for i in range(5):
    e.obj(18 + 2 * i, 1 + 2 * i, 0, 'M')
tramo(28, 13, -1, 1, 3)                   # B2 left-down to (26, 15)
col(25, 16, 'TTT')                        # an earth wall across B2
e.pon(27, 16, 0, P)                       # spikes for a row turned away
tramo(24, 17, -1, 1, 2, V)                # green approach to the goals
e.obj(24, 17, 0, 'r')
mar = [(22, 19), (21, 18), (24, 19)]      # the goals by the sea
for x, y in mar:
    e.pon(x, y, 0, G)
camino += [(25, 16)]
# row B's road, its goals and the first leg of row A cross the sea by themselves
sueltos = camino[:9] + camino[camino.index((18, 1)):] + mar
col(16, 19, 'VV')                         # two green steps beside the summit
# (20, 19) stays sea, so that no earth stands in front of the goal (21, 18)
vitales = camino + esquinas + mar + [(10, 13), (14, 17), (27, 16), (25, 14), (20, 19)]
def libre(x, y, d=2):
    return (x + y) % 2 == 1 and not any(e.hay(x, y, h) for h in range(6)) and not any(
        max(abs(x - a), abs(y - b)) < d for a, b in vitales)
# the mountain: earth around the summit, lower further out; the summit
# stands on the last floor row above the status bar, so the mountain grows
# up the screen and steeply enough to hold its earth near the summit
tierra = 140 - sum(1 for k in e.b.values() if k == T)
monte = sorted([(x, y) for y in range(4, ABAJO + 1) for x in range(11, 26) if libre(x, y, 1) and
                not any(max(abs(x - a), abs(y - b)) < 2 for a, b in sueltos)],
               key=lambda p: (max(abs(p[0] - 18), abs(p[1] - 19)), abs(p[0] - 18) + abs(p[1] - 19)))
for x, y in monte:
    if tierra == 0:
        break
    if x == 12 or (x, y) in ((16, 15), (16, 13)):
        continue
    a = min(tierra, 5, max(1, 7 - max(abs(x - 18), abs(y - 19))))
    if y - a + 1 < ARRIBA:
        continue
    col(x, y, 'T' * a)
    tierra -= a
assert tierra == 0, tierra
fuera = [(x, y) for y in range(ARRIBA, ABAJO + 1) for x in range(IZQUIERDA, DERECHA + 1) if libre(x, y)]
lago = sorted(fuera, key=lambda p: abs(p[0] - 3) + abs(p[1] - 12))
for x, y in lago[:12]:
    e.pon(x, y, 0, L)
fuera = [p for p in fuera if libre(*p)]
pinchos = sorted(fuera, key=lambda p: abs(p[0] - 27) + abs(p[1] - 3))
for x, y in pinchos[:6]:
    e.pon(x, y, 0, P)
assert all(ARRIBA <= f <= ABAJO and IZQUIERDA <= c <= DERECHA for n, f, c in e.b), 'off the playfield'
print(e.vista())
if e.comprobar({'G': 6, 'V': 4, 'P': 8, 'T': 140, 'L': 14}, {'M': 10, 'r': 2}):
    e.escribir('stages/etapa_29.txt', '''
Stage 29: ten moflos in two rows of five. The left row walks an earth road
to an earth mountain crowned with goals; half way up the climb a stump must
be built up three cubes, or the row turns onto spikes, and one cube of earth
on top of the next step makes it a wall before lava. The right row comes
down the other side to three goals by the sea, through an earth wall. A red
clock on each road makes the game faster. The earth for the stump is the
earth dug out of the walls: do it all in time for both rows.
''', [0])
    print('escrito')

"""Stage 28: a row of five over a hill; red clocks on the road speed everything up."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, seguir, rellenar, fila_en_zigzag, gemas_adentro

e = Etapa()
V, O, P, T, G = 'V', 'O', 'P', 'T', 'G'
col = e.pila
camino = []
def tramo(x, y, dx, dy, n, k=V):
    return seguir(e, camino, x, y, dx, dy, n, k)

# The row starts on a zigzag along the top, which the moflos walk to the
# right; R1 right-down to (12, 7) and a long bend back left-down to (6, 13)
# and right-down again: the way back left gives the player time before the
# first gate
fila_en_zigzag(e, camino, 1, 7, 4)         # (1, 2), (2, 1), (3, 2), ... (7, 2)
tramo(8, 3, 1, 1, 5)                      # R1 to (12, 7)
e.obj(9, 4, 0, 'M')                       # the first of the row
tramo(11, 8, -1, 1, 6)                    # left-down to (6, 13)
tramo(7, 14, 1, 1, 3)                     # right-down to (9, 16)
e.obj(9, 16, 0, 'r')                      # the first red clock, by the gate
e.pon(10, 17, 0, O); e.pon(11, 18, 0, P)  # gate 1: gold before spikes
tramo(10, 15, 1, -1, 4)                   # R2 right-up over a hill
for i, a in enumerate((2, 3, 4, 4, 3, 2)):
    col(14 + i, 11 - i, 'V' * a); camino.append((14 + i, 11 - i))
tramo(20, 5, 1, -1, 2)                    # down again, to (21, 4)
e.obj(20, 5, 0, 'r')                      # the second red clock
e.pon(22, 5, 0, P)                        # spikes beside the gap (22, 3)
tramo(23, 2, 1, -1, 2)                    # beyond the gap, to (24, 1)
tramo(25, 2, 1, 1, 5)                     # R3 right-down to (29, 6), clear of the right edge
e.obj(27, 4, 0, 'r')                      # the third red clock
e.obj(29, 6, 0, 'A')                      # the apple
tramo(28, 7, -1, 1, 5)                    # R4 left-down to (24, 11)
e.pon(23, 12, 0, O); e.pon(22, 13, 0, P)  # gate 2
tramo(23, 10, -1, -1, 3)                  # R5 left-up to (21, 8)
e.pon(20, 7, 0, G)
vitales = camino + [(2, 3), (4, 3), (6, 3), (0, 3), (13, 8), (10, 17), (11, 18), (22, 3), (22, 5), (23, 12), (22, 13), (20, 7), (8, 17), (25, 0),
                    (10, 11), (5, 14), (5, 12)]
def libre(x, y, d=2):
    return (x + y) % 2 == 1 and not any(e.hay(x, y, h) for h in range(4)) and not any(
        max(abs(x - a), abs(y - b)) < d for a, b in vitales)
def piramide(cx, cy):
    for dx in range(-3, 4):
        for dy in range(-3, 4):
            x, y = cx + dx, cy + dy
            if 0 <= x < 32 and 3 <= y < 22 and libre(x, y):
                col(x, y, 'V' * (4 - max(abs(dx), abs(dy))))
# the field's earth, where the player finds it near the road
for x, y in ((1, 8), (3, 8), (4, 7), (0, 9), (2, 9), (4, 9), (2, 7), (1, 6), (1, 10), (3, 10), (5, 10)):
    e.pon(x, y, 0, T)
piramide(4, 15)
piramide(10, 19)
verdes = sum(1 for k in e.b.values() if k == V)
print('verdes', verdes)
zona = [(x, y) for y in range(21, -1, -1) for x in range(32) if libre(x, y)]
for x, y in zona[:161 - verdes]:
    e.pon(x, y, 0, V)
zona = [p for p in zona[161 - verdes:] if libre(*p)]
pinchos = sorted(zona, key=lambda p: abs(p[0] - 17) + abs(p[1] - 16))[:23]
for x, y in pinchos:
    e.pon(x, y, 0, P)
zona = [p for p in zona if libre(*p)]
for x, y in zona[:11]:
    e.pon(x, y, 0, O)
# the loose gems on the screen's edges moved in, whole in sight
gemas_adentro(e)
print(e.vista())
if e.comprobar({'G': 1, 'V': 161, 'O': 13, 'P': 26, 'T': 11}, {'M': 5, 'A': 1, 'r': 3}):
    e.escribir('stages/etapa_28.txt', '''
Stage 28: five moflos in a row, from a zigzag along the top, back left and
over a green hill, and three red clocks on
their road: every clock the first moflo picks up makes the game faster.
Two gold gates stand before spikes and a gap waits behind the hill; get
the earth from the field and have everything ready before the row speeds up.
''', [0])
    print('escrito')

"""Stage 20: one earth cube, taken from the wrong road and laid in the right one."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa

e = Etapa()
V, T, L, G = 'V', 'T', 'L', 'G'
X = 8                              # everything shifted right by an even step
for i in range(8):                 # first road, right-down
    e.pon(X + 1 + i, 2 + i, 0, V)
# a lead-in up-right to the first road's head, four cubes of runway: the
# moflo walks it, turns right-down at the head and comes to the fork later
for i in range(1, 5):
    e.pon(X + 1 - i, 2 + i, 0, V)
e.obj(X - 3, 6, 0, 'M')
e.pon(X + 9, 10, 0, T)             # the earth at the fork, lava beyond
for i in range(5):                 # second road, left-down
    e.pon(X + 7 - i, 10 + i, 0, V)
e.pon(X + 2, 15, 0, L)             # lava on the road: cover it
e.pon(X + 1, 16, 0, V)
e.pon(X + 0, 17, 0, V)
for i in range(4):                 # third road, right-down along the bottom
    e.pon(X + 1 + i, 18 + i, 0, V)
for i in range(9):                 # fourth road, right-up to the goal
    e.pon(X + 5 + i, 20 - i, 0, V)
e.pon(X + 14, 11, 0, G)
for x, y in [(15, 12), (17, 10)]:
    e.pon(X + x, y, 0, V)          # the goal's island
lava = [(10, 11), (11, 12), (13, 14), (9, 12), (2, 13), (1, 14), (1, 12), (0, 13), (0, 15),
        (2, 11), (3, 12), (4, 11), (3, 10), (5, 10), (6, 9), (4, 9), (5, 8), (7, 6)]
# the lake inside the loop
for y in range(15, 21):
    for x in range(0, 12):
        if (x + y) % 2 == 0:
            continue
        if x - 1 > y - 18 and x + y > 17 and x + y < 25 and not e.hay(X + x, y, 0):
            lava.append((x, y))
# around the island
lava += [(13, 10), (14, 9), (16, 9), (18, 9), (19, 10), (19, 12), (18, 13), (17, 14), (15, 14),
         (14, 13), (12, 11), (11, 10), (13, 8)]
for x, y in lava:
    e.pon(X + x, y, 0, L)
print(e.vista())
print(e.cuenta())
if e.comprobar({'G': 1, 'V': 34, 'T': 1, 'L': 44}, {'M': 1}):
    e.escribir('stages/etapa_20.txt', """
Stage 20: one earth cube. The road forks over a lava lake; the only earth
cube of the stage points the moflo into the lava. Take it out so that the
moflo turns; further on the road itself is a lava cube. Lay the earth on top
of it: the moflo climbs onto the earth and steps down beyond.
""", [0])
    print('escrito')

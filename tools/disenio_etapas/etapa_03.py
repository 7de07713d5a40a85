"""Stage 3: an earth mesa with a gold rim, a low floor, the goal up again.

The mesa of the first drawing, changed for runway (run once on that
drawing): the moflo starts on a pillar beside the ridge, drops on to the
ridge and walks it the other way first, down two steps at its back end and
up again, before it comes to the gold rim. The ridge and its rim stand one
cube lower than the pillar, which pays for the new cubes.
"""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import leer

e, nota, niveles = leer('stages/etapa_03.txt')
T, O = 'T', 'O'
assert not e.hay(8, 9, 5), 'stage 3 already has its runway'

# the ridge, its back step and the gold rim one cube lower
for x in range(2, 10):
    y = x + 3
    h = e.cima(x, y)
    e.quita(x, y, h - 1)
    if h == 5 and e.b.get((h, y - h, x)) == T or h == 4 and x == 2:
        e.quita(x, y, h)
        e.pon(x, y, h - 1, T, pisa=True)
    else:                                   # the gold caps come down too
        e.pon(x, y, h - 1, e.b.pop((h, y - h, x)))
e.o.clear()
# the start: a pillar beside the ridge, one cube higher; the moflo turns
# right off it on to the ridge and walks to its back end first
e.pila(8, 9, T * 6)
e.obj(8, 9, 5, 'M')
# two steps down off the back end: two more turns there
e.pila(1, 6, T * 3)
e.pila(2, 7, T * 2)
# the ruby off its pillar, on to the floor in sight; the heap keeps three cubes, one
# more than the two steps need
e.quita(10, 3, 0); e.quita(10, 3, 1); e.quita(10, 3, 2)
e.pon(18, 7, 0, 'R')                  # in open water, clear of the pillars
e.quita(4, 19, 0)

print(e.vista())
if e.comprobar({'G': 1, 'O': 6, 'R': 1, 'D': 1, 'T': 75}, {'M': 1}):
    e.escribir('stages/etapa_03.txt', '''
Stage 3: steps up and down. A moflo climbs or drops one level per jump,
never more. The moflo drops from its pillar on to the ridge of the earth
mesa and walks it to its back end and back first. The gold capping the edge
of the mesa must be cut into steps down, and the low floor needs two steps
built with earth from the heap in the corner to climb back up to the goal.
''', niveles)
    print('escrito')

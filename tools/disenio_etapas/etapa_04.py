"""Stage 4: turning at walls, all gold.

The stage of the first drawing, changed for runway (run once on that
drawing): the moflo starts further left on a zigzag along the top, on the
level of the staircase's head, and walks it right to the head before it
goes down; six cubes of the zigzag come from the gold heap apart.
"""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import leer

e, nota, niveles = leer('stages/etapa_04.txt')
O = 'O'
assert not e.hay(2, 7, 6), 'stage 4 already has its runway'

# the zigzag on level 6, over nothing, up to the staircase's head at (8, 7)
e.o.clear()
for x in range(2, 8):
    e.pon(x, 7 + x % 2, 6, O)
e.obj(2, 7, 6, 'M')
# the heap apart keeps six of its twelve cubes
for x, y, h in [(2, 17, 0), (6, 17, 0), (2, 19, 0), (6, 19, 0), (4, 17, 1), (4, 19, 1)]:
    assert e.hay(x, y, h), ('no cube in the heap', x, y, h)
    e.quita(x, y, h)

print(e.vista())
if e.comprobar({'G': 1, 'O': 69}, {'M': 1}):
    e.escribir('stages/etapa_04.txt', '''
Stage 4: turning at walls. Only gold: nothing can be built here. At a
wall a moflo turns right if it can, else left, else back. The moflo walks
a zigzag along the top to the head of the stairs and goes down them. Left
alone it turns right into the gold ring and circles for ever: take out the
block where the ring begins so that it turns left, then cut down the wall
in front of the goal.
''', niveles)
    print('escrito')

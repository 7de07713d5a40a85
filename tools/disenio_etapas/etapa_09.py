"""Stage 9: the treasure mountain, terraces walled off from each other.

The mountain of the first drawing, changed for runway (run once on that
drawing): the moflo starts on a lead-in of floating gold cubes on the
summit's level, left of the summit, walks it left, up a bend and right
along the top in a zigzag to the summit, and only then goes down the path
to the first wall. The eleven gold cubes of the lead-in come from the foot
of the mountain, out of sight under its stacks.
"""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import leer

e, nota, niveles = leer('stages/etapa_09.txt')
O = 'O'
assert not e.hay(4, 11, 7), 'stage 9 already has its runway'

# the lead-in on level 7: left along rows 4 and 5 from the start, up the
# bend at (1, 10), then right in a zigzag on rows 1 and 2 to the summit (9, 8)
e.o.clear()
for x, y in [(4, 11), (3, 12), (2, 11), (1, 10)] + [(x, 9 - x % 2) for x in range(2, 9)]:
    e.pon(x, y, 7, O)
e.obj(4, 11, 7, 'M')
# gold on the floor hidden under the stacks (a cube on top and one in front
# on either side) that no moflo comes near
for x, y, h in [(9, 8, 0), (10, 9, 0), (11, 10, 0), (12, 11, 0), (13, 12, 0), (14, 13, 0),
                (7, 10, 0), (7, 10, 1), (4, 13, 0), (5, 14, 0), (6, 15, 0)]:
    assert e.b.get((h, y - h, x)) == O, ('no hidden gold', x, y, h)
    assert e.hay(x, y, h + 1) and e.hay(x - 1, y + 1, h) and e.hay(x + 1, y + 1, h), ('in sight', x, y, h)
    e.quita(x, y, h)

print(e.vista())
if e.comprobar({'G': 1, 'O': 56, 'Z': 12, 'E': 30, 'R': 42, 'D': 4}, {'M': 1}):
    e.escribir('stages/etapa_09.txt', nota.split('\n\nIf the stage')[0].replace(
        'Terraces wind down\nfrom the summit',
        'The moflo walks a\nlead-in of gold on the top to the summit first; terraces wind down\nfrom it'), niveles)
    print('escrito')

"""Stage 15: one moflo below, one on a tower; dig steps for one, build for the other."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
V, T, D, G = 'V', 'T', 'D', 'G'
col = e.pila

X = 10                                    # shift right, an even step
# the moflo below, on a strip of green ground, facing the earth hill
for i in range(4):
    col(X + 2 + i, 5 + i, 'V')
e.obj(X + 2, 5, 0, 'M')
# the moflo on the tower
for x, y in ((X + 4, 5), (X + 5, 6), (X + 6, 7)):
    col(x, y, 'VVVVVV')
e.obj(X + 5, 6, 5, 'M')
col(X + 7, 8, 'VTT')                      # a stump: build it up to level 4
# the hill: earth on a green foot, its top on level 3
cerro = [(X + 6, 9), (X + 7, 10), (X + 8, 11), (X + 9, 12),        # the lower moflo's way
         (X + 8, 9), (X + 9, 10), (X + 10, 11), (X + 11, 12)]      # the upper moflo's way
cerro += [(X + 10, 9), (X + 11, 10), (X + 12, 11), (X + 9, 8), (X + 10, 7),
          (X + 8, 13), (X + 9, 14), (X + 7, 12), (X + 6, 11), (X + 7, 14), (X + 8, 15),
          (X + 10, 15), (X + 11, 14), (X + 12, 13) ]
for i, (x, y) in enumerate(cerro):
    if 8 <= i < 17:
        col(x, y, 'TTTT')
    elif (x, y) == (X + 12, 13):
        col(x, y, 'VTTTTD')               # the wall that turns the upper moflo: keep its diamond
    else:
        col(x, y, 'VTTT')
col(X + 10, 13, 'VTTG')                   # the goal
col(X + 9, 16, 'TTTT')
col(X + 13, 12, 'TTT')
# two rows down: the tower's moflo clear of the top edge and the countdown
e.desplazar(2, 0)
# a row down and a column right: the tower's top clear of the countdown
e.desplazar(1, 1)
print(e.vista())
if e.comprobar({'G': 1, 'V': 37, 'D': 1, 'T': 87}, {'M': 2}):
    e.escribir('stages/etapa_15.txt', '''
Stage 15: two moflos, one on the green ground below an earth hill, one on a
green tower above it; the goal is on the hill. Dig steps into the hill for
the one below and build the stump beside the tower up for the one above.
''', [0, 5])
    print('escrito')

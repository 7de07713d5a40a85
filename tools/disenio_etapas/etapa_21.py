"""Stage 21: seven moflos in a row on a diamond wall, down to the goals."""
import sys
sys.path.insert(0, __file__.rsplit('/', 1)[0])
from autor import Etapa, linea, rellenar

e = Etapa()
D, O, T, G = 'D', 'O', 'T', 'G'
def col(x, y, kinds, h0=0):
    """A column of cubes, less the feet that would stand behind the status
    bar: every cube here can be dug, and a moflo could step down onto what
    digging uncovers."""
    e.pila(x, y, ''.join(' ' if y - h0 - i > 19 else k for i, k in enumerate(kinds)), h0)

# The row's road on level 5: a zigzag along the top to the right, two cubes
# down, back left, and the wall right-down to its end; the row starts on the
# zigzag, so its first moflo walks thirteen cubes before the gate.
ZIGZAG = 10                              # columns of the zigzag, from column 1
for x in range(1, ZIGZAG + 1):
    col(x, 7 - x % 2, '     D')
camino = [(ZIGZAG + 1, 8), (ZIGZAG + 2, 9)]                 # down to the bend
camino += [(ZIGZAG + 2 - j, 9 + j) for j in range(1, 5)]     # back left to the wall's head
for x, y in camino:
    col(x, y, '     D')
X0, Y0 = camino[-1]                      # the wall's head, on the bend's last cube
e.quita(X0, Y0, 5)
N = 11                                   # cubes of the wall, right-down to its end
DX, DY = 2, 4                            # everything beyond the wall, moved with its end
# the wall: a ridge on level 5, right-down, on a diamond pillar every other cube
for i in range(N):
    col(X0 + i, Y0 + i, 'D' * 6 if i % 2 == 0 else '     D')
# the row, two cubes apart, the first on the way back left
for x, y in [(ZIGZAG + 1, 10), (ZIGZAG + 1, 8)] + [(x, 6) for x in range(ZIGZAG - 1, 0, -2)]:
    e.obj(x, y, 5, 'M')
col(17 + DX, 20 + DY, '  DD T')          # an earth gate at the wall's end, over nothing
for i in range(5):                       # stairs down, right-up, on columns
    col(17 + DX + i, 18 + DY - i, 'D' * (5 - i))
# the road on from the stairs, straight to the earth wall, so that the goals
# stay clear of the screen's right edge
DX, DY = DX - 2, DY + 2
col(24 + DX, 11 + DY, 'DTT')             # an earth wall: dig it down to the road
col(25 + DX, 10 + DY, 'T')               # earth paving: leave it
col(26 + DX, 9 + DY, 'O')
col(28 + DX, 7 + DY, 'D')                # beyond the gap (27, 8)
col(29 + DX, 6 + DY, 'G')
col(27 + DX, 6 + DY, 'G')
# a field of diamonds below the wall, to mine while the row walks
campo = [(x, y) for y in range(19, 5, -1) for x in range(1, 15)
         if (x + y) % 2 == 1 and x - y <= -6 and not e.hay(x, y, 0)]
# and, for what the short feet leave over, a patch in the sea at the top
campo += [(x, y) for y in range(2, 7) for x in range(20, 29) if (x + y) % 2 == 1 and not e.hay(x, y, 0)]
for x, y in campo[:113 - e.cuenta()[D]]:
    e.pon(x, y, 0, D)
print(e.vista())
if e.comprobar({'G': 2, 'O': 1, 'D': 113, 'T': 4}, {'M': 7}):
    e.escribir('stages/etapa_21.txt', '''
Stage 21: seven moflos in a row on top of a diamond wall, which they reach
by a zigzag along the top and a bend back left. An earth gate at
the wall's end would turn the row back on itself; take it out and they go
down the stairs. Dig the earth wall on the road down, bridge the gap with
the earth, and the row walks into the goals. The field of diamonds below the wall is
there for the mining.
''', [5])
    print('escrito')

"""Our own pixel lettering: a 5x7 bitmap alphabet and the routines that set
text into pictures, plain, outlined or with a drop shadow."""

from PIL import Image

from . import lienzo

ANCHO_GLIFO = 5
ALTO_GLIFO = 7

# One glyph per character, seven rows of five pixels ('#' set).
GLIFOS = {
    "A": (".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    "B": ("####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."),
    "C": (".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."),
    "D": ("####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."),
    "E": ("#####", "#....", "#....", "####.", "#....", "#....", "#####"),
    "F": ("#####", "#....", "#....", "####.", "#....", "#....", "#...."),
    "G": (".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"),
    "H": ("#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    "I": (".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "J": ("..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."),
    "K": ("#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"),
    "L": ("#....", "#....", "#....", "#....", "#....", "#....", "#####"),
    "M": ("#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"),
    "N": ("#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"),
    "O": (".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "P": ("####.", "#...#", "#...#", "####.", "#....", "#....", "#...."),
    "Q": (".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"),
    "R": ("####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"),
    "S": (".####", "#....", "#....", ".###.", "....#", "....#", "####."),
    "T": ("#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."),
    "U": ("#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "V": ("#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    "W": ("#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."),
    "X": ("#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"),
    "Y": ("#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."),
    "Z": ("#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"),
    "0": (".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."),
    "1": ("..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "2": (".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"),
    "3": ("####.", "....#", "....#", ".###.", "....#", "....#", "####."),
    "4": ("...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."),
    "5": ("#####", "#....", "####.", "....#", "....#", "#...#", ".###."),
    "6": (".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."),
    "7": ("#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."),
    "8": (".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."),
    "9": (".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."),
    " ": (".....", ".....", ".....", ".....", ".....", ".....", "....."),
    ".": (".....", ".....", ".....", ".....", ".....", ".##..", ".##.."),
    ",": (".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."),
    "!": ("..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."),
    "?": (".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."),
    "'": ("..#..", "..#..", ".#...", ".....", ".....", ".....", "....."),
    "-": (".....", ".....", ".....", "#####", ".....", ".....", "....."),
    "+": (".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."),
    ":": (".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."),
    "/": ("....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."),
    "_": (".....", ".....", ".....", ".....", ".....", ".....", "#####"),
    "(": ("...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."),
    ")": (".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."),
    "&": (".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"),
    "*": (".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."),
    "=": (".....", ".....", "#####", ".....", "#####", ".....", "....."),
    "%": ("##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"),
    "<": ("...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."),
    ">": (".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."),
    # a small heart
    "@": (".....", ".#.#.", "#####", "#####", ".###.", "..#..", "....."),
}


def mascara_texto(texto, escala=1, espacio=1):
    """A 1-bit mask of `texto` set in the alphabet, each pixel `escala` wide,
    with `espacio` glyph pixels between letters."""
    texto = texto.upper()
    paso = ANCHO_GLIFO + espacio
    ancho = max(1, (len(texto) * paso - espacio) * escala)
    m = Image.new("1", (ancho, ALTO_GLIFO * escala), 0)
    px = m.load()
    for i, ch in enumerate(texto):
        glifo = GLIFOS.get(ch, GLIFOS["?"])
        for fy, fila in enumerate(glifo):
            for fx, c in enumerate(fila):
                if c != "#":
                    continue
                x0 = (i * paso + fx) * escala
                y0 = fy * escala
                for yy in range(escala):
                    for xx in range(escala):
                        px[x0 + xx, y0 + yy] = 1
    return m


def ancho_texto(texto, escala=1, espacio=1):
    return max(1, (len(texto) * (ANCHO_GLIFO + espacio) - espacio) * escala)


def escribir(img, x, y, texto, color, escala=1, contorno=None, grosor=1,
             sombra=None, desvio=(1, 1), espacio=1, relleno=None):
    """Sets `texto` with its top-left glyph pixel at (x, y).  Optional: a drop
    shadow of colour `sombra` moved by `desvio`, an outline `grosor` pixels
    wide, and `relleno(x, y) -> colour` to paint the letters with a pattern."""
    m = mascara_texto(texto, escala, espacio)
    borde = grosor if contorno else 0
    margen = borde + max(abs(desvio[0]), abs(desvio[1])) if sombra else borde
    ancho, alto = m.width + 2 * margen, m.height + 2 * margen
    base = lienzo.desplazar(m, margen, margen, ancho, alto)
    exterior = lienzo.dilatar(base, borde) if borde else base
    ox, oy = x - margen, y - margen
    if sombra:
        s = lienzo.desplazar(exterior, desvio[0], desvio[1], ancho, alto)
        lienzo.pintar_mascara(img, s, sombra, ox, oy)
    if contorno:
        lienzo.pintar_mascara(img, exterior, contorno, ox, oy)
    if relleno is None:
        lienzo.pintar_mascara(img, base, color, ox, oy)
    else:
        mp = base.load()
        ip = img.load()
        for yy in range(alto):
            for xx in range(ancho):
                if mp[xx, yy]:
                    X, Y = ox + xx, oy + yy
                    if 0 <= X < img.width and 0 <= Y < img.height:
                        ip[X, Y] = relleno(xx - margen, yy - margen)
    return m.width


def escribir_centrado(img, cx, y, texto, color, escala=1, **opciones):
    x = cx - ancho_texto(texto, escala, opciones.get("espacio", 1)) // 2
    return escribir(img, x, y, texto, color, escala, **opciones)

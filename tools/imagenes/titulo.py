"""The title pictures: the name MOFLOS in big bevelled letters with a drop
shadow, two little islands of cubes with moflos, the call to click (lit up
in the clicked variant), and the cloud that drifts over the title."""

from . import cubos, letras, lienzo, moflo
from .lienzo import aclarar, oscurecer, tramado

ESCALA_NOMBRE = 14
CONTORNO = (40, 8, 56)
SOMBRA = (4, 6, 34)


def nombre(img, x, y, encendido):
    """MOFLOS: fat glyph strokes with lit upper-left rims, shaded lower-right
    rims, an outline and a drop shadow."""
    m = lienzo.dilatar(letras.mascara_texto("MOFLOS", ESCALA_NOMBRE, espacio=1), 3)
    ancho, alto = m.width + 24, m.height + 24
    base = lienzo.desplazar(m, 6, 6, ancho, alto)
    borde = lienzo.dilatar(base, 4)
    lienzo.pintar_mascara(img, lienzo.desplazar(borde, 8, 10, ancho, alto), SOMBRA, x - 9, y - 9)
    lienzo.pintar_mascara(img, borde, CONTORNO, x - 9, y - 9)
    tonos = [(255, 250, 200), (255, 226, 90), (255, 176, 40), (246, 110, 60), (220, 60, 110)]
    if encendido:
        tonos = [aclarar(c, 0.35) for c in tonos]
    mp = m.load()
    px = img.load()

    def lleno(xx, yy):
        return 0 <= xx < m.width and 0 <= yy < m.height and mp[xx, yy]
    for yy in range(m.height):
        for xx in range(m.width):
            if not mp[xx, yy]:
                continue
            c = lienzo.rampa(tonos, yy / float(m.height), xx, yy)
            if not lleno(xx, yy - 3) or not lleno(xx - 3, yy):
                c = aclarar(c, 0.55)
            elif not lleno(xx, yy + 3) or not lleno(xx + 3, yy):
                c = oscurecer(c, 0.3)
            px[x - 3 + xx, y - 3 + yy] = c
    # sparkles on the letters
    for sx, sy in ((x + 20, y + 18), (x + 250, y + 12), (x + 440, y + 30)):
        for dx, dy, c in ((0, 0, (255, 255, 255)), (1, 0, (255, 255, 220)), (-1, 0, (255, 255, 220)),
                          (0, 1, (255, 255, 220)), (0, -1, (255, 255, 220)), (2, 0, (255, 240, 150)),
                          (-2, 0, (255, 240, 150)), (0, 2, (255, 240, 150)), (0, -2, (255, 240, 150))):
            px[sx + dx, sy + dy] = c
    return m.width


def isla(img, ox, oy, plano):
    """A little heap of cubes; `plano` lists (level, row, column, kind)."""
    b = cubos.bloques_pequenos(20)
    for n, f, c, tipo in sorted(plano):
        lienzo.pegar_con_clave(img, b[tipo], ox + 20 * c, oy + 20 * f)


def principal(encendido, aviso="CLICK TO START"):
    img = lienzo.nuevo(640, 480)
    ancho = letras.ancho_texto("MOFLOS", ESCALA_NOMBRE)
    nombre(img, (640 - ancho) // 2, 34, encendido)
    # left island: a grassy hill with a goal and a moflo on top
    izquierda = [(0, 3, 1, "cubo_verde"), (0, 3, 3, "cubo_verde"), (0, 4, 2, "cubo_verde"),
                 (0, 2, 2, "cubo_verde"), (0, 4, 0, "cubo_verde"), (0, 5, 1, "Tierra/cubo_tierra"),
                 (1, 2, 2, "cubo_oro"), (1, 1, 2, "cubo_objetivo")]
    isla(img, 30, 300, [(n, f, c, t) for n, f, c, t in izquierda if t != "cubo_objetivo"])
    isla(img, 30, 300, [(0, 1, 2, "cubo_objetivo")])
    lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 0, estilo="felices", boca=True), 30 + 40 + 10, 300 + 20 + 10)
    lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 0), 30 + 20 + 10, 300 + 60 + 10)
    # right island: stone, gems and a moflo about to hop
    derecha = [(0, 3, 1, "cubo_gris"), (0, 3, 3, "cubo_verde"), (0, 4, 2, "cubo_verde"),
               (0, 2, 2, "cubo_zafiro"), (0, 4, 4, "cubo_rubi"), (0, 5, 3, "Laba/cubo_laba"),
               (0, 2, 4, "cubo_esmeralda"), (0, 3, 5, "cubo_diamante")]
    isla(img, 460, 300, derecha)
    lienzo.pegar_con_clave(img, moflo.moflo("IZQABJ", 1), 460 + 20 + 10, 300 + 60 + 10)
    lienzo.pegar_con_clave(img, moflo.moflo("IZQARR", 0), 460 + 60 + 10, 300 + 60 + 10)
    lienzo.pegar_con_clave(img, moflo.moflo("DERARR", 1), 460 + 40 + 10, 300 + 80 + 10)
    # the tag line and the call to click
    letras.escribir_centrado(img, 320, 156, "LEAD THE MOFLOS HOME", (255, 255, 255), 2,
                             contorno=CONTORNO, grosor=1, sombra=SOMBRA, desvio=(2, 2))
    if encendido:
        letras.escribir_centrado(img, 320, 412, aviso, (255, 250, 120), 3,
                                 contorno=(200, 60, 20), grosor=2, sombra=(255, 255, 255), desvio=(0, 0))
        for sx in (176, 464):
            d = lienzo.dibujo(img)
            d.line([(sx - 6, 422), (sx + 6, 422)], fill=(255, 255, 200))
            d.line([(sx, 416), (sx, 428)], fill=(255, 255, 200))
    else:
        letras.escribir_centrado(img, 320, 412, aviso, (200, 210, 240), 3,
                                 contorno=CONTORNO, grosor=2, sombra=SOMBRA, desvio=(3, 3))
    return img


def nube():
    """A fluffy 90x45 cloud, white on top, blue-grey underneath."""
    img = lienzo.nuevo(90, 45)
    d = lienzo.dibujo(img)
    bolas = [(8, 18, 30, 40), (20, 8, 48, 36), (40, 2, 70, 34), (58, 12, 84, 40), (14, 22, 78, 43)]
    linea = (150, 166, 210)
    for x0, y0, x1, y1 in bolas:
        d.ellipse([x0 - 1, y0 - 1, x1 + 1, y1 + 1], fill=linea)
    for x0, y0, x1, y1 in bolas:
        d.ellipse([x0, y0, x1, y1], fill=(250, 252, 255))
    px = img.load()
    for y in range(45):
        for x in range(90):
            if px[x, y] == (250, 252, 255) and y > 30 and (y > 35 or tramado(x, y, (y - 30) / 6.0)):
                px[x, y] = (206, 216, 240)
    return img


def todos():
    return {
        "frames/principal_1": principal(False),
        "frames/principal_2": principal(True),
        # On a touch screen the prompt says TAP, in the same picture.
        "frames/tactil/principal_1": principal(False, "TAP TO START"),
        "frames/tactil/principal_2": principal(True, "TAP TO START"),
        "frames/principal/nube_1": nube(),
    }

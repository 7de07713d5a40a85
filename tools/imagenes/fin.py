"""The ending: a 640x3080 keyed scroll of little scenes and lines of
thanks over the sea, closing with THE END in its last 480 pixels."""

import random

from . import cubos, letras, lienzo, moflo, objetos
from .lienzo import VERDE

ALTO = 3080
CONTORNO = (20, 10, 50)
SOMBRA = (4, 6, 34)
DORADO = (255, 214, 70)


def linea(img, y, texto, escala=2, color=(255, 255, 255)):
    letras.escribir_centrado(img, 320, y, texto, color, escala, contorno=CONTORNO,
                             grosor=1 if escala < 3 else 2, sombra=SOMBRA, desvio=(2, 2))


def escena(img, ox, oy, plano, figuras):
    """Cubes by (row, column, kind) placed from (ox, oy), then 20x20 figures
    standing on top faces by (row, column, picture)."""
    b = cubos.bloques_pequenos(20)
    for f, c, tipo in sorted(plano):
        lienzo.pegar_con_clave(img, b[tipo], ox + 20 * c, oy + 20 * f)
    for f, c, dibujo in figuras:
        lienzo.pegar_con_clave(img, dibujo, ox + 20 * c + 10, oy + 20 * f + 10)


def fila_de(tipo, f, c0, c1):
    return [(f + (c - c0) % 2, c, tipo) for c in range(c0, c1)]


def the_end():
    rng = random.Random(2600)
    img = lienzo.nuevo(640, ALTO)
    feliz = moflo.moflo("DERABJ", 0, estilo="felices", boca=True)
    # 0-480: the first screen
    linea(img, 170, "CONGRATULATIONS!", 4, DORADO)
    linea(img, 230, "EVERY STAGE IS CLEAR")
    linea(img, 262, "AND THE MOFLOS ARE HOME")
    # 560: a parade of moflos hopping onto the goal
    plano = [(0, c, "cubo_verde") for c in range(4, 27, 2)] + [(1, c, "cubo_verde") for c in range(5, 27, 2)]
    plano += [(0, 28, "cubo_objetivo"), (1, 27, "cubo_objetivo")]
    figuras = [(0, c, moflo.moflo("DERABJ" if c % 4 else "DERARR", c % 2)) for c in range(4, 27, 4)]
    figuras += [(0, 28, feliz)]
    escena(img, 0, 560, plano, figuras)
    linea(img, 680, "THEY WALKED, THEY HOPPED")
    linea(img, 712, "AND YOU BUILT THEIR WAY")
    # 860: the treasure: a stair of gems
    gemas = ["cubo_oro", "cubo_rubi", "cubo_esmeralda", "cubo_zafiro", "cubo_diamante"]
    plano = []
    for i, g in enumerate(gemas):
        for k in range(i + 1):
            plano.append((4 - k, 10 + 2 * i, g))
    escena(img, 20, 820, plano, [])
    linea(img, 1000, "GOLD, RUBIES, EMERALDS,")
    linea(img, 1032, "SAPPHIRES AND DIAMONDS")
    # 1160: the clocks and apples
    o = objetos.todos()
    for i, nombre in enumerate(["objetos/reloj/reloj_verde", "objetos/manzana/manzana",
                                "objetos/reloj/reloj_rojo", "objetos/manzana/manzana",
                                "objetos/reloj/reloj_verde"]):
        lienzo.pegar_con_clave(img, lienzo.escalar(o[nombre], 2), 180 + 60 * i, 1160)
    linea(img, 1230, "APPLES FOR COURAGE")
    linea(img, 1262, "CLOCKS FOR PATIENCE")
    # 1400: thanks
    linea(img, 1420, "THANK YOU", 4, DORADO)
    linea(img, 1470, "FOR PLAYING", 4, DORADO)
    # 1600: how it was made
    lineas = ["EVERY CUBE DRAWN IN CODE", "EVERY NOTE SYNTHESISED", "EVERY LETTER SET",
              "PIXEL BY PIXEL"]
    for i, t in enumerate(lineas):
        linea(img, 1600 + 40 * i, t)
    # 1820: a stone path between lava and spikes, moflos on their way
    tipos = ["cubo_gris", "cubo_gris", "cubo_gris", "Laba/cubo_laba", "cubo_gris", "cubo_gris",
             "cubo_pinchos", "cubo_gris", "cubo_gris", "Laba/cubo_laba_2", "cubo_gris", "cubo_gris",
             "cubo_gris", "cubo_objetivo"]
    plano = [(1 - k % 2, 9 + k, t) for k, t in enumerate(tipos)]
    figuras = [(1 - k % 2, 9 + k, moflo.moflo(d, k % 2)) for k, d in ((1, "DERARR"), (5, "DERARR"), (10, "DERABJ"))]
    figuras.append((0, 9 + 13, feliz))
    escena(img, 0, 1820, plano, figuras)
    linea(img, 1930, "NO MOFLO IS EVER FORGOTTEN")
    # 2060: the gang
    for i in range(7):
        dr = moflo.DIRECCIONES[i % 4]
        lienzo.pegar_con_clave(img, lienzo.escalar(moflo.moflo(dr, i % 2), 2), 110 + 60 * i, 2080)
    linea(img, 2150, "SPECIAL THANKS TO")
    linea(img, 2182, "ALL THE MOFLOS")
    linea(img, 2300, "SEE YOU AGAIN!", 3, (160, 230, 255))
    # the last 480 px (2600-3080) stand still: THE END over a goal
    linea(img, 2740, "THE END", 10, DORADO)
    escena(img, 0, 2880, [(0, 15, "cubo_objetivo"), (1, 14, "cubo_verde"), (1, 16, "cubo_verde")],
           [(0, 15, feliz), (1, 14, moflo.moflo("DERABJ", 1)), (1, 16, moflo.moflo("IZQABJ", 0))])
    # stars scattered between the scenes
    d = lienzo.dibujo(img)
    for _ in range(120):
        x, y = rng.randrange(8, 632), rng.randrange(8, ALTO - 8)
        if img.getpixel((x, y)) != VERDE:
            continue
        c = rng.choice([(255, 255, 255), (255, 240, 150), (180, 220, 255)])
        d.point([(x, y), (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], fill=c)
    return img


def todos():
    return {"frames/The_end": the_end()}

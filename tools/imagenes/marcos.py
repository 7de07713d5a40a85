"""Boards and panels: the dimming sheet, the summary board, the pause,
continue and game-over panels, the stage map and its marker."""

import math
import random

from . import cubos, letras, lienzo, mar, moflo, objetos
from .lienzo import aclarar, oscurecer, tramado

TINTA = (255, 255, 255)
CONTORNO = (20, 10, 50)
FONDO_PANEL = (22, 30, 90)
FONDO_PANEL_2 = (28, 38, 104)
HUECO = (10, 14, 50)
ORO = (250, 200, 70)
ORO_OSCURO = (170, 110, 30)


def hoja():
    """The full-screen sheet laid over the playfield under menus: nearly
    black blue with a faint weave."""
    img = lienzo.nuevo(640, 480, (4, 6, 24))
    px = img.load()
    for y in range(480):
        for x in range(640):
            if (x + y) % 2 == 0 and y % 2 == 0:
                px[x, y] = (8, 10, 34)
    return img


def caja(img, x0, y0, x1, y1, relleno=FONDO_PANEL, borde=ORO, sombra_borde=ORO_OSCURO, linea=CONTORNO, trama=True):
    """A bevelled frame with cut corners: dark outline, a two-tone gold rim
    lit from the upper left, and a softly woven inside."""
    d = lienzo.dibujo(img)
    corte = 3
    contorno = [(x0 + corte, y0), (x1 - corte, y0), (x1, y0 + corte), (x1, y1 - corte),
                (x1 - corte, y1), (x0 + corte, y1), (x0, y1 - corte), (x0, y0 + corte)]
    d.polygon(contorno, fill=linea)
    d.polygon([(x + (1 if x < (x0 + x1) / 2 else -1), y + (1 if y < (y0 + y1) / 2 else -1)) for x, y in contorno], fill=sombra_borde)
    d.line([(x0 + corte + 1, y0 + 1), (x1 - corte - 1, y0 + 1)], fill=borde)
    d.line([(x0 + 1, y0 + corte + 1), (x0 + 1, y1 - corte - 1)], fill=borde)
    d.line([(x0 + corte + 1, y0 + 2), (x1 - corte - 1, y0 + 2)], fill=borde)
    d.line([(x0 + 2, y0 + corte + 1), (x0 + 2, y1 - corte - 1)], fill=borde)
    d.rectangle([x0 + 4, y0 + 4, x1 - 4, y1 - 4], fill=linea)
    d.rectangle([x0 + 5, y0 + 5, x1 - 5, y1 - 5], fill=relleno)
    if trama:
        px = img.load()
        for y in range(y0 + 5, y1 - 4):
            for x in range(x0 + 5, x1 - 4):
                if (x + 2 * y) % 6 == 0:
                    px[x, y] = FONDO_PANEL_2 if relleno == FONDO_PANEL else aclarar(relleno, 0.06)


def hueco(img, x0, y0, x1, y1, color=HUECO):
    """A recessed slot that a text is drawn into."""
    d = lienzo.dibujo(img)
    d.rectangle([x0, y0, x1, y1], fill=color)
    d.line([(x0, y0), (x1, y0)], fill=oscurecer(color, 0.5))
    d.line([(x0, y0), (x0, y1)], fill=oscurecer(color, 0.5))
    d.line([(x0 + 1, y1), (x1, y1)], fill=(70, 86, 170))
    d.line([(x1, y0 + 1), (x1, y1)], fill=(70, 86, 170))


def titulo(img, cx, y, texto, escala):
    """A banner word: gold letters, dark outline and a drop shadow."""
    alto = letras.ALTO_GLIFO * escala

    def relleno(x, yy):
        t = yy / float(alto)
        if t < 0.3:
            return (255, 246, 170)
        if t < 0.55:
            return (255, 214, 70) if tramado(x, yy, (t - 0.3) / 0.25) else (255, 236, 130)
        if t < 0.8:
            return (250, 170, 40)
        return (226, 120, 30)
    letras.escribir_centrado(img, cx, y, texto, (255, 214, 70), escala, contorno=CONTORNO,
                             grosor=2, sombra=(4, 4, 30), desvio=(3, 3), relleno=relleno)


def cinta(img, x0, y0, x1, y1, color=(200, 40, 70)):
    """A ribbon banner with folded ends."""
    d = lienzo.dibujo(img)
    medio = (y0 + y1) // 2
    oscuro = oscurecer(color, 0.4)
    for lado in (-1, 1):
        xa = x0 if lado < 0 else x1
        d.polygon([(xa - lado * 4, y0 + 10), (xa + lado * 26, y0 + 10), (xa + lado * 26, y1 + 8),
                   (xa - lado * 4, y1 + 8), (xa + lado * 8, medio + 9)], fill=oscuro, outline=CONTORNO)
    d.rectangle([x0 + 8, y0, x1 - 8, y1], fill=color, outline=CONTORNO)
    d.line([(x0 + 9, y0 + 2), (x1 - 9, y0 + 2)], fill=aclarar(color, 0.4))
    d.line([(x0 + 9, y1 - 2), (x1 - 9, y1 - 2)], fill=oscurecer(color, 0.25))


def resumen():
    """The summary board, 386x360, drawn at (127, 10): room for six rows of
    points with their icons, the saved and lost counts, the apples won, the
    multiplier and the score."""
    X, Y = 127, 10  # where the board lies on the screen
    img = lienzo.nuevo(386, 360, (0, 0, 0))
    caja(img, 0, 0, 385, 359)
    titulo(img, 193, 14, "STAGE CLEAR!", 4)
    iconos = ["Tierra/cubo_tierra", "cubo_oro", "cubo_rubi", "cubo_esmeralda", "cubo_zafiro", "cubo_diamante"]
    chicos = cubos.bloques_pequenos(10)
    for i, nombre in enumerate(iconos):
        y = 90 + 40 * i
        # the points slot, and a darker pad under the small count
        hueco(img, 176 - X, y - 4 - Y, 306 - X, y + 21 - Y)
        hueco(img, 144 - X, y + 20 - Y, 174 - X, y + 31 - Y)
        lienzo.pegar_con_clave(img, chicos[nombre], 149 - X, y - 11 - Y)
    # saved and lost moflos, with their bar icons to the left
    vidas = moflo.iconos_vidas()
    lienzo.pegar_con_clave(img, vidas["bola_1"], 326 - X, 79 - Y)
    lienzo.pegar_con_clave(img, vidas["bola_3"], 326 - X, 104 - Y)
    hueco(img, 347 - X, 77 - Y, 404 - X, 99 - Y)
    hueco(img, 347 - X, 102 - Y, 404 - X, 124 - Y)
    # the labels at twice the lettering's size, so that they read at a glance
    letras.escribir(img, 410 - X, 81 - Y, "SAVED", (150, 240, 160), 2)
    letras.escribir(img, 410 - X, 106 - Y, "LOST", (240, 150, 150), 2)
    # the apples won and the multiplier
    hueco(img, 314 - X, 128 - Y, 404 - X, 152 - Y)
    letras.escribir(img, 410 - X, 133 - Y, "APPLE", (250, 210, 120), 2)
    caja(img, 326 - X, 180 - Y, 500 - X, 252 - Y, relleno=(40, 20, 80), trama=False)
    letras.escribir_centrado(img, 413 - X, 185 - Y, "BONUS", (255, 214, 70))
    # a moflo standing on a goal cube, for cheer
    # (small, so that the prompt to go on fits below it, at y 302..313)
    goal = cubos.bloques_pequenos(14)["cubo_objetivo"]
    lienzo.pegar_con_clave(img, goal, 399 - X, 254 - Y)
    lienzo.pegar_con_clave(img, moflo.moflo("IZQABJ", 0, estilo="felices", boca=True), 403 - X, 250 - Y)
    for sx, sy in ((380, 262), (446, 258), (390, 290), (440, 288)):
        d = lienzo.dibujo(img)
        d.point([(sx - X, sy - Y), (sx - 1 - X, sy - Y), (sx + 1 - X, sy - Y), (sx - X, sy - 1 - Y), (sx - X, sy + 1 - Y)], fill=(255, 240, 150))
    # the score slot, its label clear of the diamond row's count pad (x 144..174)
    letras.escribir(img, 180 - X, 315 - Y, "SCORE", (150, 170, 240))
    hueco(img, 164 - X, 326 - Y, 446 - X, 352 - Y)
    return img


def panel_pausa():
    """The pause panel (also behind the three questions)."""
    img = lienzo.nuevo(340, 300)
    caja(img, 2, 92, 337, 297)
    cinta(img, 30, 22, 310, 86)
    titulo(img, 170, 32, "PAUSE", 6)
    # two moflos peek over the rim of the panel
    lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 1), 24, 78)
    lienzo.pegar_con_clave(img, moflo.moflo("IZQABJ", 0), 296, 78)
    return img


def panel_continuar(toque="CLICK"):
    img = lienzo.nuevo(340, 370)
    caja(img, 2, 92, 337, 367)
    cinta(img, 18, 22, 322, 86, color=(40, 120, 200))
    titulo(img, 170, 40, "CONTINUE?", 4)
    letras.escribir(img, 40, 107, "APPLES", (250, 210, 120), 2)
    hueco(img, 34, 124, 318, 156)
    letras.escribir_centrado(img, 170, 200, f"{toque} TO USE", (255, 255, 255), 2, contorno=CONTORNO)
    letras.escribir_centrado(img, 170, 222, "AN APPLE", (255, 255, 255), 2, contorno=CONTORNO)
    lienzo.pegar_con_clave(img, objetos.manzana((224, 32, 40), (255, 110, 100), (150, 10, 24), (90, 10, 20)), 160, 250)
    lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 0), 120, 252)
    lienzo.pegar_con_clave(img, moflo.moflo("IZQABJ", 1), 200, 252)
    letras.escribir(img, 20, 309, "SCORE", (150, 170, 240), 2)
    hueco(img, 14, 326, 326, 352)
    return img


def panel_fin(toque="CLICK"):
    img = lienzo.nuevo(340, 220)
    caja(img, 2, 92, 337, 217)
    cinta(img, 18, 22, 322, 86, color=(120, 30, 50))
    titulo(img, 170, 40, "GAME OVER", 4)
    letras.escribir(img, 20, 107, "SCORE", (150, 170, 240), 2)
    hueco(img, 14, 124, 326, 150)
    letras.escribir_centrado(img, 170, 170, f"{toque} TO PLAY AGAIN", (255, 255, 255), 2, contorno=CONTORNO)
    # The same panel follows a lost game and the ending's scroll, so it
    # shows neither defeat nor victory: the moflos, their day done, asleep.
    for i in range(3):
        lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 0, moflo.ROSA, "dormidos"), 140 + 22 * i, 192)
    suenos(img, 207, 201)
    return img


# a small z, three pixels wide, as a pixel pattern
ZETA = ("###", "..#", ".#.", "#..", "###")


def suenos(img, x, y):
    """Two small z's rising to the upper right of (x, y): sleep."""
    px = img.load()
    for i, (dx, dy) in enumerate(((0, 0), (5, -6))):
        tinta = (230, 236, 255) if i == 0 else (170, 180, 240)
        for fila, linea in enumerate(ZETA):
            for col, c in enumerate(linea):
                if c == "#":
                    px[x + dx + col, y + dy + fila] = tinta


# top-left pixel of the stage marker image, by stage (the intro's table)
POSICIONES = (
    (150, 150), (170, 170), (190, 190), (210, 210), (230, 230), (250, 250), (270, 270), (290, 290),
    (310, 270), (330, 250), (350, 230), (370, 210), (390, 190), (410, 170), (390, 150), (370, 130),
    (350, 110), (330, 90), (310, 70), (290, 50), (270, 70), (250, 90), (230, 110), (210, 130),
    (230, 150), (250, 170), (270, 190), (290, 210), (310, 190), (330, 170), (310, 150),
)
ETAPAS = 31


def fase(toque="CLICK"):
    """The stage map: an island on the sea with a road through 31 numbered
    stones, one at each marker position."""
    rng = random.Random(31)
    olas = mar.frame(0)
    img = lienzo.nuevo(640, 480, (0, 0, 0))
    for ty in range(0, 480, 40):
        for tx in range(0, 640, 40):
            img.paste(olas, (tx, ty))
    centros = [(x + 10, y + 10) for x, y in POSICIONES]
    px = img.load()
    # the island: everything near the road, with a ragged coast
    for y in range(480):
        for x in range(640):
            dmin = min((x - cx) ** 2 + (y - cy) ** 2 for cx, cy in centros)
            borde = 46 + 6 * math.sin(x * 0.11) + 5 * math.sin(y * 0.13 + x * 0.05)
            if dmin < (borde - 10) ** 2:
                h = 0.5 + 0.25 * math.sin(x * 0.07) * math.sin(y * 0.09)
                px[x, y] = lienzo.rampa([(40, 130, 50), (64, 166, 60), (96, 196, 72)], h, x, y)
            elif dmin < (borde - 4) ** 2:
                px[x, y] = (236, 210, 140) if tramado(x, y, 0.8) else (210, 180, 110)
            elif dmin < borde ** 2:
                px[x, y] = (40, 90, 170) if tramado(x, y, 0.6) else (30, 70, 150)
    d = lienzo.dibujo(img)
    # little trees and rocks on the grass, away from the road
    for _ in range(70):
        x, y = rng.randrange(90, 500), rng.randrange(10, 360)
        dmin = min((x - cx) ** 2 + (y - cy) ** 2 for cx, cy in centros)
        if 16 ** 2 < dmin < 30 ** 2:
            d.ellipse([x - 4, y - 6, x + 4, y + 2], fill=(30, 110, 44), outline=(14, 60, 24))
            d.point([(x - 2, y - 4), (x - 1, y - 4)], fill=(90, 190, 80))
            d.line([(x, y + 2), (x, y + 4)], fill=(90, 56, 24))
    # the road, a dotted sandy line from stone to stone
    for (xa, ya), (xb, yb) in zip(centros, centros[1:]):
        d.line([(xa, ya), (xb, yb)], fill=(120, 84, 40), width=7)
    for (xa, ya), (xb, yb) in zip(centros, centros[1:]):
        d.line([(xa, ya), (xb, yb)], fill=(220, 186, 120), width=3)
    for i, (cx, cy) in enumerate(centros):
        ultima = i == ETAPAS - 1
        relleno = (250, 200, 60) if ultima else (180, 184, 200)
        d.ellipse([cx - 9, cy - 9, cx + 9, cy + 9], fill=(30, 24, 50))
        d.ellipse([cx - 8, cy - 8, cx + 8, cy + 8], fill=relleno)
        d.arc([cx - 7, cy - 7, cx + 7, cy + 7], 180, 270, fill=(255, 255, 255))
        d.arc([cx - 7, cy - 7, cx + 7, cy + 7], 0, 90, fill=oscurecer(relleno, 0.3))
        texto = str(i + 1)
        letras.escribir_centrado(img, cx + 1, cy - 3, texto, (20, 20, 60))
    # the goal flag beside the last stone
    fx, fy = centros[-1]
    d.line([(fx + 10, fy - 22), (fx + 10, fy - 4)], fill=(60, 40, 20), width=2)
    d.polygon([(fx + 11, fy - 22), (fx + 24, fy - 18), (fx + 11, fy - 14)], fill=(236, 40, 50), outline=(90, 10, 20))
    # a moflo waiting at the start, and the title
    lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 0), centros[0][0] - 34, centros[0][1] - 16)
    titulo(img, 320, 392, "STAGE MAP", 5)
    letras.escribir_centrado(img, 320, 446, f"{toque} TO PLAY", (255, 255, 255), 2, contorno=CONTORNO, grosor=1)
    return img


def flecha():
    """The blinking marker of the coming stage: a bright arrow pointing down
    onto the stone."""
    img = lienzo.nuevo(20, 20)
    d = lienzo.dibujo(img)
    d.polygon([(6, 0), (13, 0), (13, 8), (18, 8), (9, 18), (1, 8), (6, 8)], fill=(255, 60, 60), outline=(80, 0, 10))
    d.line([(7, 1), (7, 8)], fill=(255, 170, 150))
    d.line([(3, 9), (9, 15)], fill=(255, 170, 150))
    d.line([(12, 1), (12, 9)], fill=(190, 20, 30))
    return img


def todos():
    return {
        "frames/fullScreen": hoja(),
        "frames/Resumen": resumen(),
        "frames/pause": panel_pausa(),
        "frames/continue": panel_continuar(),
        "frames/gameover": panel_fin(),
        "frames/fases/fase": fase(),
        "frames/fases/flecha": flecha(),
        # On a touch screen the prompts say TAP, in the same pictures.
        "frames/tactil/continue": panel_continuar("TAP"),
        "frames/tactil/gameover": panel_fin("TAP"),
        "frames/tactil/fase": fase("TAP"),
    }

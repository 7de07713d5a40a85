"""The exit question's panel, for the question asked over a scene other
than play and its menus: the pause panel's frame and size, so that the
question's lines, YES and NO fall in the same places, under a banner that
names the question instead of the pause."""

from . import lienzo, marcos, moflo

CINTA_SALIDA = (70, 60, 160)


def panel_salida():
    img = lienzo.nuevo(340, 300)
    marcos.caja(img, 2, 92, 337, 297)
    marcos.cinta(img, 30, 22, 310, 86, color=CINTA_SALIDA)
    marcos.titulo(img, 170, 32, "EXIT", 6)
    # the two moflos of the pause panel wave from the rim here too
    lienzo.pegar_con_clave(img, moflo.moflo("DERABJ", 1), 24, 78)
    lienzo.pegar_con_clave(img, moflo.moflo("IZQABJ", 0), 296, 78)
    return img


def todos():
    return {"frames/salida": panel_salida()}

"""Small things lying on the cubes or shown in the bar: the two clocks, the
apples (whole, spent, and the golden menu cursor) and the overlay tile."""

import math

from . import lienzo


# The two clocks do opposite things, so they differ in more than hue: the
# green one (slower) stands still with a light face and dark hands; the red
# one (faster) rings, shaking between stroke marks, with a dark face and light
# hands, so that a greyscale view of any eye tells them apart.
CARA_CLARA = {"esfera": (250, 250, 240), "manecillas": (30, 20, 30), "marcas": (120, 120, 130)}
CARA_OSCURA = {"esfera": (50, 24, 40), "manecillas": (255, 244, 200), "marcas": (200, 170, 170)}


def reloj(aro, aro_luz, aro_sombra, cara, sonando):
    """A round alarm clock with two bells, feet and hands at ten past ten."""
    img = lienzo.nuevo(20, 20)
    d = lienzo.dibujo(img)
    linea = (30, 20, 30)
    # bells and the hammer bar
    d.ellipse([1, 0, 6, 5], fill=aro_luz, outline=linea)
    d.ellipse([13, 0, 18, 5], fill=aro, outline=linea)
    d.line([(9, 1), (10, 1)], fill=linea)
    # feet
    d.line([(4, 17), (2, 19)], fill=linea)
    d.line([(15, 17), (17, 19)], fill=linea)
    # body: rim, then the face
    d.ellipse([2, 3, 17, 18], fill=aro, outline=linea)
    d.arc([3, 4, 16, 17], 150, 300, fill=aro_luz)
    d.arc([3, 4, 16, 17], 330, 120, fill=aro_sombra)
    d.ellipse([5, 6, 14, 15], fill=cara["esfera"], outline=aro_sombra)
    for a in range(0, 360, 90):
        x = 9.5 + 3.6 * math.cos(math.radians(a))
        y = 10.5 + 3.6 * math.sin(math.radians(a))
        d.point((int(round(x)), int(round(y))), fill=cara["marcas"])
    d.line([(9, 10), (9, 7)], fill=cara["manecillas"])
    d.line([(10, 10), (12, 9)], fill=cara["manecillas"])
    if sonando:
        # shake strokes on both sides of the body
        for x in (0, 19):
            d.line([(x, 8), (x, 12)], fill=linea)
    else:
        d.point((7, 7), fill=(255, 255, 255))
    return img


def manzana(cuerpo, luz, sombra, linea, hoja=(56, 168, 60), brillo=(255, 255, 255)):
    img = lienzo.nuevo(20, 20)
    d = lienzo.dibujo(img)
    # two lobes make the apple's heart-like shape
    d.ellipse([2, 5, 11, 18], fill=cuerpo, outline=linea)
    d.ellipse([8, 5, 17, 18], fill=cuerpo, outline=linea)
    d.rectangle([6, 7, 13, 16], fill=cuerpo)
    d.line([(6, 18), (13, 18)], fill=linea)
    d.line([(8, 6), (11, 6)], fill=linea)
    d.rectangle([4, 9, 8, 13], fill=luz)
    d.point([(5, 8), (4, 14), (9, 8)], fill=luz)
    d.line([(12, 15), (15, 12)], fill=sombra)
    d.line([(11, 16), (15, 14)], fill=sombra)
    d.point([(5, 10), (5, 11), (6, 9)], fill=brillo)
    # stem and leaf
    d.line([(9, 6), (10, 2)], fill=(100, 60, 24))
    d.polygon([(11, 3), (14, 1), (17, 2), (14, 4)], fill=hoja, outline=(24, 90, 30))
    return img


def manzana_gastada():
    """The apple just paid: a bitten core."""
    img = lienzo.nuevo(20, 20)
    d = lienzo.dibujo(img)
    linea = (110, 40, 30)
    d.ellipse([5, 5, 14, 9], fill=(220, 40, 40), outline=linea)
    d.ellipse([5, 14, 14, 18], fill=(220, 40, 40), outline=linea)
    d.rectangle([7, 8, 12, 15], fill=(250, 236, 190))
    d.line([(6, 9), (6, 14)], fill=(230, 210, 160))
    d.line([(13, 9), (13, 14)], fill=(210, 190, 140))
    d.point([(9, 11), (10, 12)], fill=(70, 40, 20))
    d.line([(9, 5), (10, 2)], fill=(100, 60, 24))
    return img


def mascara():
    """The overlay tile: a faint dotted scanline on every fourth row, one dot
    in four, staggered from line to line, the rest keyed out so that the tile
    only tints what it covers. The dots are a dusky blue, not black: laid at
    the catalogue's alpha they take a third off white at most and barely
    lighten black, so thin strokes and the pointer stay whole."""
    img = lienzo.nuevo(20, 20)
    px = img.load()
    for linea, y in enumerate(range(3, 20, 4)):
        for x in range(2 * (linea % 2), 20, 4):
            px[x, y] = (56, 60, 100)
    return img


def todos():
    return {
        "objetos/reloj/reloj_verde": reloj((40, 180, 80), (120, 230, 140), (16, 110, 50), CARA_CLARA, False),
        "objetos/reloj/reloj_rojo": reloj((220, 40, 40), (255, 130, 110), (130, 16, 24), CARA_OSCURA, True),
        "objetos/manzana/manzana": manzana((224, 32, 40), (255, 110, 100), (150, 10, 24), (90, 10, 20)),
        "objetos/manzana/manzana_1": manzana_gastada(),
        # the menu cursor is a golden apple, unlike the red ones of the field
        "puntero/manzana": manzana((250, 196, 30), (255, 240, 130), (200, 120, 10), (110, 60, 0),
                                   hoja=(60, 190, 70)),
        "mascaras/mascara_1": mascara(),
    }

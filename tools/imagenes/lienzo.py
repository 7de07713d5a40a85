"""Drawing helpers shared by every picture family: the transparent colour,
colour arithmetic, ordered dithering, masks and BMP output."""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter

# Pure green is the colour key of every keyed picture; nothing else may use it.
VERDE = (0, 255, 0)

# 4x4 ordered-dither thresholds in 0..15 (Bayer).  Periodic in 4, so a
# dithered 40-px tile still tiles.
BAYER4 = (
    (0, 8, 2, 10),
    (12, 4, 14, 6),
    (3, 11, 1, 9),
    (15, 7, 13, 5),
)


def nuevo(ancho, alto, fondo=VERDE):
    return Image.new("RGB", (ancho, alto), fondo)


def guardar(img, raiz, ruta):
    """Writes `img` as a 24-bit BMP at raiz/ruta, creating the folders."""
    destino = os.path.join(raiz, ruta)
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    img.save(destino, "BMP")


def mezclar(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def aclarar(c, t):
    return mezclar(c, (255, 255, 255), t)


def oscurecer(c, t):
    return mezclar(c, (0, 0, 0), t)


def tramado(x, y, fraccion):
    """True where an ordered dither of density `fraccion` (0..1) sets a pixel."""
    return BAYER4[y & 3][x & 3] < fraccion * 16


def rampa(colores, valor, x, y):
    """Picks from a list of tones by `valor` in 0..1, dithering between
    neighbouring tones instead of blending them."""
    n = len(colores) - 1
    v = min(max(valor, 0.0), 1.0) * n
    i = int(v)
    if i >= n:
        return colores[n]
    return colores[i + 1] if tramado(x, y, v - i) else colores[i]


def mascara_vacia(ancho, alto):
    return Image.new("1", (ancho, alto), 0)


def dilatar(mascara, radio):
    """Grows a 1-bit mask by `radio` pixels (square neighbourhood)."""
    m = mascara.convert("L")
    for _ in range(radio):
        m = m.filter(ImageFilter.MaxFilter(3))
    return m.convert("1")


def pintar_mascara(img, mascara, color, dx=0, dy=0):
    capa = Image.new("RGB", mascara.size, color)
    img.paste(capa, (dx, dy), mascara.convert("L"))


def desplazar(mascara, dx, dy, ancho, alto):
    """The mask moved by (dx, dy) on a canvas of the given size (no wrap)."""
    m = Image.new("1", (ancho, alto), 0)
    m.paste(mascara, (dx, dy))
    return m


def dibujo(img):
    return ImageDraw.Draw(img)


def pegar_con_clave(destino, fuente, x, y):
    """Pastes a keyed picture: its pure-green pixels stay out."""
    clave = ImageChops.difference(fuente, Image.new("RGB", fuente.size, VERDE)).convert("L")
    m = clave.point(lambda v: 255 if v > 0 else 0)
    destino.paste(fuente, (x, y), m)


def escalar(img, factor):
    return img.resize((img.width * factor, img.height * factor), Image.NEAREST)


def espejo(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)

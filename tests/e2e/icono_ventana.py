#!/usr/bin/env python3
"""Whether a window's icon, as xprop prints _NET_WM_ICON in numbers, is the
desktop icon: the same size, the same colour in every opaque pixel and
transparent where the desktop icon is.

    xprop -id W -notype -f _NET_WM_ICON 32c _NET_WM_ICON | icono_ventana.py ICONO.png
"""
import sys

from PIL import Image


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    texto = sys.stdin.read()
    if "=" not in texto:
        print("the window has no icon")
        return 1
    numeros = [int(n) for n in texto.split("=", 1)[1].replace(",", " ").split()]
    ancho, alto = numeros[0], numeros[1]
    pixeles = numeros[2:2 + ancho * alto]
    icono = Image.open(argv[1]).convert("RGBA")
    if icono.size != (ancho, alto) or len(pixeles) != ancho * alto:
        print("the window's icon is %dx%d, the desktop icon %dx%d" % (ancho, alto, *icono.size))
        return 1
    distintos = 0
    for argb, (r, g, b, a) in zip(pixeles, icono.getdata()):
        alfa = argb >> 24
        if (a == 0 and alfa != 0) or (a != 0 and (alfa != 255 or argb & 0xFFFFFF != (r << 16 | g << 8 | b))):
            distintos += 1
    print("window icon %dx%d: %d pixels differ from the desktop icon" % (ancho, alto, distintos))
    return 0 if distintos == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""The browser page's icons: the desktop icon's picture (iconos.py) at the
sizes a web app manifest asks for.

    iconos_web.py <recursos/imagenes dir> <output dir>

writes icono-<n>.png for every size in TAMANOS.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import iconos  # noqa: E402

TAMANOS = (192, 512)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    imagenes, salida = sys.argv[1:]
    lienzo = iconos.componer(imagenes)
    os.makedirs(salida, exist_ok=True)
    for tamano in TAMANOS:
        iconos.escalar(lienzo, tamano).save(os.path.join(salida, "icono-%d.png" % tamano), optimize=True)


if __name__ == "__main__":
    main()

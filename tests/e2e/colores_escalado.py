#!/usr/bin/env python3
"""Whether a full-screen screenshot scales the game's 640x480 frame without
blending: every colour of the scaled picture must be a colour of the frame.

    colores_escalado.py CAPTURA [MINIMO]

The frame is read back from the screenshot itself: the picture is scaled by
the largest factor that fits and centred (letterboxed), and the middle of
each frame pixel's area on the screen shows that pixel's own colour under
nearest-neighbour and under linear scaling alike. Prints the number of
colours of the scaled picture that the frame lacks; exits 1 when there are
more than MINIMO (0) of them, or, with a negative MINIMO, when there are
fewer than -MINIMO (to show that a blurred picture is caught).
"""
import sys

import numpy as np
from PIL import Image

ANCHO, ALTO = 640, 480


def colores(pixeles):
    planos = pixeles.reshape(-1, 3).astype(np.uint32)
    return set(np.unique((planos[:, 0] << 16) | (planos[:, 1] << 8) | planos[:, 2]).tolist())


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    minimo = int(argv[2]) if len(argv) == 3 else 0
    captura = np.asarray(Image.open(argv[1]).convert("RGB"))
    alto, ancho = captura.shape[:2]
    escala = min(ancho / ANCHO, alto / ALTO)
    x0 = (ancho - ANCHO * escala) / 2
    y0 = (alto - ALTO * escala) / 2
    columnas = (x0 + (np.arange(ANCHO) + 0.5) * escala).astype(int)
    filas = (y0 + (np.arange(ALTO) + 0.5) * escala).astype(int)
    cuadro = captura[np.ix_(filas, columnas)]
    izquierda, arriba = int(np.ceil(x0)), int(np.ceil(y0))
    escalado = captura[arriba:int(y0 + ALTO * escala), izquierda:int(x0 + ANCHO * escala)]
    ajenos = len(colores(escalado) - colores(cuadro))
    print("%dx%d scaled by %.3f: %d colours in the frame, %d more in the scaled picture"
          % (ancho, alto, escala, len(colores(cuadro)), ajenos))
    if minimo >= 0:
        return 0 if ajenos <= minimo else 1
    return 0 if ajenos >= -minimo else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

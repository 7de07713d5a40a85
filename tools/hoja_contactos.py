"""Lays every picture of recursos/imagenes/ out on one labelled PNG, with a
sample playfield on top that is composed by the game's drawing rules
(sea, cast shadows, cubes with their level shades, moflos, pointer, overlay).

    python3 tools/hoja_contactos.py <recursos/imagenes> <out.png>
"""

import os
import re
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagenes import letras  # noqa: E402

VERDE = (0, 255, 0)
CELDA_ANCHO, CELDA_ALTO = 176, 200
COLUMNAS = 8


def cargar(raiz, ruta):
    return Image.open(os.path.join(raiz, ruta)).convert("RGB")


def sin_verde(img):
    """A mask of the pixels that are not the colour key."""
    px = img.load()
    m = Image.new("L", img.size, 0)
    mp = m.load()
    for y in range(img.height):
        for x in range(img.width):
            if px[x, y] != VERDE:
                mp[x, y] = 255
    return m


def blit(destino, img, x, y, alfa=255, clave=True):
    m = sin_verde(img) if clave else Image.new("L", img.size, 255)
    if alfa < 255:
        m = m.point(lambda v: v * alfa // 255)
    destino.paste(img, (x, y), m)


def muestra(raiz):
    """A small stage drawn like the playfield: (level, row, column, block)."""
    bloques = {}
    for f in range(6, 16):
        for c in range(4, 18):
            if (f + c) % 2 == 1:
                bloques[(0, f, c)] = "cubo_verde"
    for c in range(19, 29, 2):
        bloques[(0, 9, c)] = ["cubo_gris", "Tierra/cubo_tierra_2", "cubo_pinchos", "Laba/cubo_laba", "cubo_rojo"][(c - 19) // 2]
        bloques[(0, 11, c)] = ["cubo_oro", "cubo_zafiro", "cubo_esmeralda", "cubo_rubi", "cubo_diamante"][(c - 19) // 2]
    for n in range(1, 5):
        bloques[(n, 7 - n, 6)] = "cubo_verde"
    bloques[(1, 10, 13)] = "Tierra/cubo_tierra"
    bloques[(2, 9, 13)] = "cubo_gris"
    bloques[(1, 14, 15)] = "cubo_objetivo"
    alfas_sombra = [50, 20, 0, 32, 65, 99, 134] + [150] * 16  # the catalogue's shade ramp
    pantalla = Image.new("RGB", (640, 480), (0, 0, 0))
    mar = cargar(raiz, "fondos/mar/fondo_4.bmp")
    for y in range(0, 480, 40):
        for x in range(0, 640, 40):
            pantalla.paste(mar, (x, y))
    sombra = cargar(raiz, "sombra/sombra_bloques.bmp")
    hechas = set()
    for (n, f, c) in sorted(bloques):
        celda = (f + 2 * n + 2, c + n + 1)
        if celda[0] < 22 and celda[1] < 32 and celda not in hechas:
            hechas.add(celda)
            blit(pantalla, sombra, 20 * celda[1], 20 * celda[0], 200)
    objetos = {(0, 11, 9): "heroe/DERABJ/bola_1", (0, 13, 11): "heroe/IZQARR/bola_2",
               (4, 3, 6): "heroe/DERARR/bola_1", (1, 13, 15): "heroe/IZQABJ/bola_1",
               (0, 8, 15): "reloj/reloj_verde", (0, 7, 10): "manzana/manzana"}
    for n in range(5):
        for (nn, f, c) in sorted(bloques, key=lambda k: (k[1], k[2])):
            if nn != n:
                continue
            tipo = bloques[(n, f, c)]
            blit(pantalla, cargar(raiz, "bloques/%s.bmp" % tipo), 20 * c, 20 * f)
            if tipo in ("cubo_rojo", "cubo_verde", "cubo_gris", "Tierra/cubo_tierra"):
                base = "sombra" if n < 2 else "brillo"
                blit(pantalla, cargar(raiz, "sombra/%s.bmp" % base), 20 * c, 20 * f, alfas_sombra[n])
        for (nn, f, c), ruta in objetos.items():
            if nn == n:
                blit(pantalla, cargar(raiz, "objetos/%s.bmp" % ruta), 20 * c + 10, 20 * f + 10)
    blit(pantalla, cargar(raiz, "puntero/cubo_2.bmp"), 20 * 11, 20 * 13, 200)
    blit(pantalla, cargar(raiz, "puntero/cubo.bmp"), 20 * 17, 20 * 7, 200)
    mascara = cargar(raiz, "mascaras/mascara_1.bmp")
    pantalla.paste((0, 0, 0), (0, 440, 640, 480))
    blit(pantalla, cargar(raiz, "frame_inferior/bloques/cubo_tierra.bmp"), 20, 445)
    for i, k in enumerate([2, 0, 1, 1]):
        blit(pantalla, cargar(raiz, "frame_inferior/vidas/bola_%d.bmp" % (k + 1)), 130 + 20 * i, 445)
    for m in range(1, 3):
        blit(pantalla, cargar(raiz, "objetos/manzana/manzana.bmp"), 330 + 20 * m, 445)
    for y in range(0, 480, 20):
        for x in range(0, 640, 20):
            blit(pantalla, mascara, x, y, 100)
    return pantalla


def etiqueta(hoja, x, y, texto, ancho):
    por_linea = ancho // 6
    trozos, linea = [], ""
    for parte in texto.split("/"):
        pieza = parte if not linea else "/" + parte
        if len(linea) + len(pieza) > por_linea and linea:
            trozos.append(linea)
            pieza = "/" + parte
            linea = pieza
        else:
            linea += pieza
    trozos.append(linea)
    for i, t in enumerate(trozos[:4]):
        letras.escribir(hoja, x, y + 9 * i, t[:por_linea], (230, 230, 240))


def ficha(raiz, ruta):
    img = cargar(raiz, ruta)
    clave = any(p == VERDE for p in img.getdata())
    lado = CELDA_ANCHO - 12
    alto = CELDA_ALTO - 50
    f = 1
    while img.width * (f + 1) <= lado and img.height * (f + 1) <= alto and f < 3:
        f += 1
    vista = img.resize((img.width * f, img.height * f), Image.NEAREST)
    if vista.width > lado or vista.height > alto:
        r = min(lado / vista.width, alto / vista.height)
        vista = img.resize((max(1, int(img.width * r)), max(1, int(img.height * r))), Image.NEAREST)
    return vista, clave, img.size


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: hoja_contactos.py <recursos/imagenes> <out.png>\n")
        return 2
    raiz, salida = argv[1], argv[2]
    rutas = []
    for carpeta, _, archivos in os.walk(raiz):
        for a in archivos:
            if a.endswith(".bmp"):
                rutas.append(os.path.relpath(os.path.join(carpeta, a), raiz))
    # natural order: fondo_2 before fondo_10
    rutas.sort(key=lambda r: [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", r)])
    filas = (len(rutas) + COLUMNAS - 1) // COLUMNAS
    arriba = 500
    hoja = Image.new("RGB", (COLUMNAS * CELDA_ANCHO, arriba + filas * CELDA_ALTO), (36, 30, 44))
    hoja.paste(muestra(raiz), (10, 10))
    letras.escribir(hoja, 660, 14, "SAMPLE PLAYFIELD, DRAWN BY THE GAME'S RULES", (255, 230, 120), 2)
    letras.escribir(hoja, 660, 40, "%d PICTURES BELOW, LABELLED BY FILE" % len(rutas), (230, 230, 240), 2)
    for i, ruta in enumerate(rutas):
        x = (i % COLUMNAS) * CELDA_ANCHO
        y = arriba + (i // COLUMNAS) * CELDA_ALTO
        vista, clave, tam = ficha(raiz, ruta)
        # keyed pictures sit on a checker so that the key shows as see-through
        fondo = Image.new("RGB", (vista.width, vista.height), (70, 64, 80))
        fp = fondo.load()
        for yy in range(vista.height):
            for xx in range(vista.width):
                if ((xx // 8) + (yy // 8)) % 2:
                    fp[xx, yy] = (92, 86, 104)
        if clave:
            fondo.paste(vista, (0, 0), sin_verde(vista))
        else:
            fondo = vista
        hoja.paste(fondo, (x + 6, y + 6))
        etiqueta(hoja, x + 6, y + CELDA_ALTO - 42, ruta[:-4] + " %dX%d" % tam, CELDA_ANCHO - 8)
    hoja.save(salida)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

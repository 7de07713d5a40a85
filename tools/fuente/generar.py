#!/usr/bin/python3
"""Builds ARCADE_N.ttf, the game's 8x8 pixel face, from glifos.txt.

Each inked pixel is a square of PIXEL font units; the pixels of a row are
merged into runs, and runs repeated on the rows below into one rectangle,
so every glyph is a handful of clockwise rectangles that rasterise cleanly.
Every glyph advances one em. Lower case maps to the upper-case glyphs.
The output is byte-for-byte the same on every run (fixed timestamps).

Usage: generar.py <output.ttf>
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

LADO = 8                    # pixels per glyph side
PIXEL = 128                 # font units per pixel
EM = LADO * PIXEL           # units per em, and every advance
FECHA_FIJA = 3850070400     # head created/modified, always 2026-01-01 00:00 UTC (seconds since 1904)
FAMILIA = "Moflos Arcade"
ESTILO = "Regular"
VERSION = "Version 1.000"

GLIFOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "glifos.txt")
NOMBRES_ESPECIALES = {"espacio": " "}


def leer_glifos(ruta):
    """Returns {character: [8 rows of '#'/'.']} in file order."""
    glifos = {}
    actual = None
    with open(ruta, encoding="utf-8") as fichero:
        for numero, linea in enumerate(fichero, 1):
            linea = linea.rstrip("\n")
            if not linea or linea.startswith("# "):
                if actual is not None and len(glifos[actual]) not in (0, LADO):
                    raise SystemExit(f"{ruta}:{numero}: glyph {actual!r} is not {LADO} rows")
                continue
            if linea.startswith("glifo "):
                nombre = linea[len("glifo "):]
                actual = NOMBRES_ESPECIALES.get(nombre, nombre)
                if len(actual) != 1 or actual in glifos:
                    raise SystemExit(f"{ruta}:{numero}: bad or repeated glyph {nombre!r}")
                glifos[actual] = []
                continue
            if actual is None or len(linea) != LADO or set(linea) - set("#."):
                raise SystemExit(f"{ruta}:{numero}: expected a row of {LADO} '#' or '.'")
            if len(glifos[actual]) == LADO:
                raise SystemExit(f"{ruta}:{numero}: glyph {actual!r} has too many rows")
            glifos[actual].append(linea)
    for caracter, filas in glifos.items():
        if len(filas) != LADO:
            raise SystemExit(f"{ruta}: glyph {caracter!r} is not {LADO} rows")
    return glifos


def rectangulos(filas):
    """Merges the inked pixels into rectangles (x0, fila0, x1, fila1), pixel units."""
    tramos_por_fila = []
    for fila in filas:
        tramos = []
        x = 0
        while x < LADO:
            if fila[x] == "#":
                inicio = x
                while x < LADO and fila[x] == "#":
                    x += 1
                tramos.append((inicio, x))
            else:
                x += 1
        tramos_por_fila.append(tramos)
    abiertos = {}   # (x0, x1) -> first row of the rectangle still growing
    hechos = []
    for numero, tramos in enumerate(tramos_por_fila + [[]]):
        for tramo in list(abiertos):
            if tramo not in tramos:
                hechos.append((tramo[0], abiertos.pop(tramo), tramo[1], numero))
        for tramo in tramos:
            abiertos.setdefault(tramo, numero)
    return sorted(hechos, key=lambda r: (r[1], r[0]))


def contorno(filas):
    """The glyph outline: one clockwise square contour per rectangle (y up)."""
    lapiz = TTGlyphPen(None)
    for x0, f0, x1, f1 in rectangulos(filas):
        abajo, arriba = (LADO - f1) * PIXEL, (LADO - f0) * PIXEL
        izquierda, derecha = x0 * PIXEL, x1 * PIXEL
        lapiz.moveTo((izquierda, abajo))
        lapiz.lineTo((izquierda, arriba))
        lapiz.lineTo((derecha, arriba))
        lapiz.lineTo((derecha, abajo))
        lapiz.closePath()
    return lapiz.glyph()


def caja_vacia():
    """.notdef: a hollow box."""
    filas = ["#######."] + ["#.....#."] * 5 + ["#######.", "........"]
    return filas


def construir(glifos):
    orden = [".notdef"]
    mapa = {}
    contornos = {".notdef": contorno(caja_vacia())}
    for caracter, filas in glifos.items():
        nombre = "space" if caracter == " " else f"uni{ord(caracter):04X}"
        orden.append(nombre)
        contornos[nombre] = contorno(filas)
        mapa[ord(caracter)] = nombre
        minuscula = caracter.lower()
        if minuscula != caracter and minuscula not in glifos:
            mapa[ord(minuscula)] = nombre

    fb = FontBuilder(EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupHead(unitsPerEm=EM, created=FECHA_FIJA, modified=FECHA_FIJA,
                 fontRevision=1.0)
    fb.setupGlyphOrder(orden)
    fb.setupCharacterMap(mapa)
    fb.setupGlyf(contornos)
    metricas = {}
    for nombre in orden:
        caja = contornos[nombre]
        caja.recalcBounds(fb.font["glyf"])
        metricas[nombre] = (EM, getattr(caja, "xMin", 0))
    fb.setupHorizontalMetrics(metricas)
    # The whole em lies above the baseline: text of N points is N pixels tall.
    fb.setupHorizontalHeader(ascent=EM, descent=0, lineGap=0)
    fb.setupNameTable({
        "familyName": FAMILIA,
        "styleName": ESTILO,
        "uniqueFontIdentifier": f"{FAMILIA} {ESTILO}",
        "fullName": f"{FAMILIA} {ESTILO}",
        "psName": "MoflosArcade-Regular",
        "version": VERSION,
    })
    fb.setupOS2(sTypoAscender=EM, sTypoDescender=0, sTypoLineGap=0,
                usWinAscent=EM, usWinDescent=0, xAvgCharWidth=EM,
                achVendID="MFLS", fsType=0)
    fb.setupPost(isFixedPitch=1, underlinePosition=-PIXEL // 2, underlineThickness=PIXEL)
    fb.setupMaxp()
    return fb.font


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    fuente = construir(leer_glifos(GLIFOS))
    destino = sys.argv[1]
    temporal = destino + ".tmp"
    fuente.save(temporal)
    os.replace(temporal, destino)


if __name__ == "__main__":
    main()

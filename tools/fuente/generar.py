#!/usr/bin/python3
"""Builds ARCADE_N.ttf, the game's 8x8 pixel face, from glifos.txt.

Each inked pixel is a square of PIXEL font units; the pixels of a row are
merged into runs, and runs repeated on the rows below into one rectangle,
so every glyph is a handful of clockwise rectangles that rasterise cleanly.
Every glyph advances one em. Lower case maps to the upper-case glyphs.

The game draws the face at sizes that are not whole multiples of its eight
pixels (18 points: 2.25 screen pixels to a glyph pixel). Left to itself,
FreeType would run its auto-hinter over such a font and move the stems of
each rectangle on its own, parting the flag of a "1" from its stem or
shrinking the 8-point capitals; so every glyph carries a short TrueType
program that rounds each corner to the pixel grid instead. Edges that two
rectangles share land on the same pixel, so strokes never break, and every
glyph pixel covers one to three whole screen pixels at every size.
The output is byte-for-byte the same on every run (fixed timestamps).

Usage: generar.py <output.ttf>
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram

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


# TrueType instructions used by the grid fitting.
SVTCA_Y, SVTCA_X = 0x00, 0x01   # set the axis that moves act on
MDAP_REDONDEAR = 0x2F           # touch a point, rounded to the grid
NPUSHB = 0x40                   # push n bytes
PUSHB_2 = 0xB1
INSTCTRL = 0x8E
MAX_EMPUJE = 255                # bytes one NPUSHB can push
# INSTCTRL selector 3 with value 4: the font asks for its instructions to
# move points along x too (FreeType's default interpreter otherwise only
# follows the y moves of fonts that do not ask).
PREP = [PUSHB_2, 4, 3, INSTCTRL]
GASP_TODAS = 0xFFFF             # gasp range: every size
GASP_REJILLA_GRIS = 0x000F      # grid-fit and anti-alias, symmetric too


def programa_rejilla(puntos):
    """The glyph program: every outline point rounded to the pixel grid,
    first along x, then along y."""
    codigo = []
    for eje in (SVTCA_X, SVTCA_Y):
        codigo.append(eje)
        for inicio in range(0, puntos, MAX_EMPUJE):
            tramo = list(range(inicio, min(puntos, inicio + MAX_EMPUJE)))
            codigo += [NPUSHB, len(tramo)] + tramo + [MDAP_REDONDEAR] * len(tramo)
    programa = ttProgram.Program()
    programa.fromBytecode(codigo)
    return programa, min(puntos, MAX_EMPUJE)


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
    ajustar_a_rejilla(fb.font)
    return fb.font


def ajustar_a_rejilla(fuente):
    """Gives every glyph its grid-fitting program, and the font the tables
    that tell renderers to run it."""
    glyf = fuente["glyf"]
    pila = tamano = 0
    for nombre in fuente.getGlyphOrder():
        glifo = glyf[nombre]
        puntos = glifo.getMaxpValues()[0] if glifo.numberOfContours > 0 else 0
        if puntos == 0:
            continue
        glifo.program, alto_pila = programa_rejilla(puntos)
        pila = max(pila, alto_pila)
        tamano = max(tamano, len(glifo.program.getBytecode()))
    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromBytecode(PREP)
    fuente["prep"] = prep
    maxp = fuente["maxp"]
    maxp.maxZones = 1
    maxp.maxTwilightPoints = 0
    maxp.maxStorage = 0
    maxp.maxFunctionDefs = 0
    maxp.maxInstructionDefs = 0
    maxp.maxStackElements = max(pila, 2)
    maxp.maxSizeOfInstructions = tamano
    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {GASP_TODAS: GASP_REJILLA_GRIS}
    fuente["gasp"] = gasp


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

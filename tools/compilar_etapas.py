#!/usr/bin/env python3
"""Compiles the stage files stages/etapa_NN.txt into one constant C++ table.

    compilar_etapas.py -o etapas_generadas.cpp stages/etapa_00.txt ...

Every error is reported as "file:line: what is wrong" on stderr and the
exit status is 1; nothing is written then. The format is described in
stages/README.md.
"""

import os
import re
import sys

NUMERO_PANTALLAS = 31
NUMERO_NIVELES = 22
NUMERO_FILAS = 22
NUMERO_COLUMNAS = 32
MAX_REJILLAS_OBJETOS = 4

BLOQUE_BASE = 0x3010  # vida 3, frame 0, bits 4-7 = 1, unlocked

# Block symbols: symbol -> (kind code, name).
SIMBOLOS_BLOQUES = {
    'V': (0x2, 'CUBO_VERDE'),
    'O': (0x4, 'CUBO_ORO'),
    'Z': (0x5, 'CUBO_ZAFIRO'),
    'E': (0x6, 'CUBO_ESMERALDA'),
    'R': (0x7, 'CUBO_RUBI'),
    'D': (0x8, 'CUBO_DIAMANTE'),
    'G': (0x9, 'CUBO_OBJETIVO'),
    'P': (0xA, 'CUBO_PINCHOS'),
    'T': (0xB, 'CUBO_TIERRA'),
    'L': (0xD, 'CUBO_LABA'),
}

CELDA_MOFLO = 0x01211F0A

# Object symbols: symbol -> (whole cell value, name).
SIMBOLOS_OBJETOS = {
    'M': (CELDA_MOFLO, 'moflo'),
    'A': (0x03000000, 'apple'),
    'g': (0x04000000, 'green clock'),
    'r': (0x05000000, 'red clock'),
}

VACIO = '.'
PALABRA_MOFLO_SIN_BLOQUE = 'moflo_sin_bloque'

RE_NOMBRE = re.compile(r'^etapa_(\d\d)\.txt$')
RE_CABECERA = re.compile(r'^(bloques|objetos)\s+(\S+)\s*$')
RE_REGLA = re.compile(r'^   \s*\d')  # ruler lines: three spaces, then digits
RE_FILA = re.compile(r'^(\d\d) (.*)$')


class ErrorEtapa(Exception):
    """One fault of one stage file, with its place."""

    def __init__(self, fichero, linea, mensaje):
        super().__init__(f'{fichero}:{linea}: {mensaje}')


class Rejilla:
    """One grid of a stage file as read: kind, level and its rows."""

    def __init__(self, clase, nivel, linea):
        self.clase = clase          # 'bloques' or 'objetos'
        self.nivel = nivel
        self.linea = linea          # line of the header
        self.filas = []             # (line, 32 symbols)


class Etapa:
    """A parsed and checked stage."""

    def __init__(self, numero, fichero):
        self.numero = numero
        self.fichero = fichero
        self.moflo_sin_bloque = None    # line of the keyword, or None
        self.niveles_bloques = 0
        self.bloques = []               # (nivel, fila, columna, value)
        self.objetos = []               # (nivel, fila, columna, value)


def leer_rejillas(fichero, lineas):
    """Splits a file into its grids; returns (grids, keyword line or None)."""
    rejillas = []
    actual = None
    palabra = None
    for numero, texto in enumerate(lineas, start=1):
        texto = texto.rstrip('\r\n').rstrip()
        if texto == '' or texto.lstrip().startswith('#'):
            continue
        cabecera = RE_CABECERA.match(texto)
        if cabecera:
            if actual is not None and len(actual.filas) < NUMERO_FILAS:
                raise ErrorEtapa(fichero, numero,
                                 f'grid "{actual.clase} {actual.nivel}" has only '
                                 f'{len(actual.filas)} of its {NUMERO_FILAS} rows')
            clase, valor = cabecera.group(1), cabecera.group(2)
            if not valor.isdigit():
                raise ErrorEtapa(fichero, numero, f'"{clase}" needs a level number, not "{valor}"')
            actual = Rejilla(clase, int(valor), numero)
            rejillas.append(actual)
            continue
        if texto == PALABRA_MOFLO_SIN_BLOQUE:
            if palabra is not None:
                raise ErrorEtapa(fichero, numero,
                                 f'"{PALABRA_MOFLO_SIN_BLOQUE}" given twice (first on line {palabra})')
            palabra = numero
            continue
        if actual is not None and not actual.filas and RE_REGLA.match(texto):
            continue  # the column ruler under a header
        fila = RE_FILA.match(texto)
        if actual is None:
            raise ErrorEtapa(fichero, numero,
                             'expected "bloques K", "objetos L" or '
                             f'"{PALABRA_MOFLO_SIN_BLOQUE}", found "{texto}"')
        if not fila:
            raise ErrorEtapa(fichero, numero,
                             f'expected row {len(actual.filas):02d} as "NN " and '
                             f'{NUMERO_COLUMNAS} symbols, found "{texto}"')
        if len(actual.filas) >= NUMERO_FILAS:
            raise ErrorEtapa(fichero, numero,
                             f'grid "{actual.clase} {actual.nivel}" already has its '
                             f'{NUMERO_FILAS} rows (00 to 21)')
        esperada = len(actual.filas)
        if int(fila.group(1)) != esperada:
            raise ErrorEtapa(fichero, numero,
                             f'row number {fila.group(1)} where row {esperada:02d} was expected')
        simbolos = fila.group(2)
        if len(simbolos) != NUMERO_COLUMNAS:
            raise ErrorEtapa(fichero, numero,
                             f'row {esperada:02d} has {len(simbolos)} symbols, '
                             f'it needs exactly {NUMERO_COLUMNAS}')
        actual.filas.append((numero, simbolos))
    if actual is not None and len(actual.filas) < NUMERO_FILAS:
        raise ErrorEtapa(fichero, len(lineas),
                         f'grid "{actual.clase} {actual.nivel}" has only '
                         f'{len(actual.filas)} of its {NUMERO_FILAS} rows')
    return rejillas, palabra


def decodificar(fichero, rejilla, etapa):
    """Turns the symbols of one grid into cells, checking symbols and lattice."""
    tabla = SIMBOLOS_BLOQUES if rejilla.clase == 'bloques' else SIMBOLOS_OBJETOS
    destino = etapa.bloques if rejilla.clase == 'bloques' else etapa.objetos
    for fila, (linea, simbolos) in enumerate(rejilla.filas):
        for columna, simbolo in enumerate(simbolos):
            if simbolo == VACIO:
                continue
            if simbolo not in tabla:
                validos = ' '.join(sorted(tabla))
                raise ErrorEtapa(fichero, linea,
                                 f'column {columna}: "{simbolo}" is not '
                                 f'{"a block" if rejilla.clase == "bloques" else "an object"} '
                                 f'symbol (use . or one of: {validos})')
            if (rejilla.nivel + fila + columna) % 2 == 0:
                raise ErrorEtapa(fichero, linea,
                                 f'column {columna}: "{simbolo}" at level {rejilla.nivel}, '
                                 f'row {fila}, column {columna} is off the lattice '
                                 '(level + row + column must be odd)')
            codigo = tabla[simbolo][0]
            valor = codigo * 0x10000 + BLOQUE_BASE if rejilla.clase == 'bloques' else codigo
            destino.append((rejilla.nivel, fila, columna, valor, linea, simbolo))


def compilar_fichero(ruta, numero):
    fichero = ruta
    with open(ruta, encoding='utf-8') as f:
        lineas = f.readlines()
    etapa = Etapa(numero, fichero)
    rejillas, etapa.moflo_sin_bloque = leer_rejillas(fichero, lineas)

    bloques = [r for r in rejillas if r.clase == 'bloques']
    objetos = [r for r in rejillas if r.clase == 'objetos']
    if not bloques:
        raise ErrorEtapa(fichero, len(lineas), 'the stage has no "bloques 0" grid')
    for esperado, rejilla in enumerate(bloques):
        if rejilla.nivel != esperado:
            raise ErrorEtapa(fichero, rejilla.linea,
                             f'"bloques {rejilla.nivel}" where "bloques {esperado}" was expected '
                             '(block levels run 0, 1, 2 ... without gaps, in order)')
    if len(bloques) > NUMERO_NIVELES:
        raise ErrorEtapa(fichero, bloques[NUMERO_NIVELES].linea,
                         f'at most {NUMERO_NIVELES} block levels')
    if not objetos:
        raise ErrorEtapa(fichero, len(lineas), 'the stage has no "objetos L" grid')
    if len(objetos) > MAX_REJILLAS_OBJETOS:
        raise ErrorEtapa(fichero, objetos[MAX_REJILLAS_OBJETOS].linea,
                         f'at most {MAX_REJILLAS_OBJETOS} object grids per stage')
    vistos = {}
    for rejilla in objetos:
        if rejilla.nivel >= NUMERO_NIVELES:
            raise ErrorEtapa(fichero, rejilla.linea,
                             f'object level {rejilla.nivel} is outside 0..{NUMERO_NIVELES - 1}')
        if rejilla.nivel in vistos:
            raise ErrorEtapa(fichero, rejilla.linea,
                             f'"objetos {rejilla.nivel}" given twice (first on line '
                             f'{vistos[rejilla.nivel]})')
        vistos[rejilla.nivel] = rejilla.linea

    for rejilla in rejillas:
        decodificar(fichero, rejilla, etapa)
    etapa.niveles_bloques = len(bloques)

    ocupados = {(n, f, c) for (n, f, c, _v, _l, _s) in etapa.bloques}
    sin_bloque = []
    for (n, f, c, valor, linea, simbolo) in etapa.objetos:
        if (n, f, c) in ocupados:
            continue
        if valor == CELDA_MOFLO and etapa.moflo_sin_bloque is not None and not sin_bloque:
            sin_bloque.append((n, f, c))
            continue
        permiso = ''
        if valor == CELDA_MOFLO and etapa.moflo_sin_bloque is not None:
            permiso = f' ("{PALABRA_MOFLO_SIN_BLOQUE}" allows only one moflo so)'
        raise ErrorEtapa(fichero, linea,
                         f'column {c}: "{simbolo}" at level {n}, row {f}, column {c} '
                         f'does not stand on a block of level {n}{permiso}')
    etapa.bloques = [(n, f, c, v) for (n, f, c, v, _l, _s) in etapa.bloques]
    etapa.objetos = [(n, f, c, v) for (n, f, c, v, _l, _s) in etapa.objetos]
    return etapa


def lista_celdas(nombre, celdas):
    if not celdas:
        return ''
    lineas = [f'const CeldaEtapa {nombre}[] = {{']
    for (n, f, c, v) in celdas:
        lineas.append(f'    {{0x{v:08X}, {n}, {f}, {c}}},')
    lineas.append('};')
    return '\n'.join(lineas) + '\n'


def generar(etapas):
    partes = [
        '// Stage definitions, generated by tools/compilar_etapas.py from',
        '// stages/etapa_NN.txt. Do not edit: edit the stage files.',
        '#include "etapas.h"',
        '',
        'namespace {',
        '',
    ]
    entradas = ['nullptr'] * NUMERO_PANTALLAS
    for etapa in sorted(etapas, key=lambda e: e.numero):
        nn = f'{etapa.numero:02d}'
        partes.append(f'// {os.path.basename(etapa.fichero)}')
        partes.append(lista_celdas(f'bloques_{nn}', etapa.bloques))
        partes.append(lista_celdas(f'objetos_{nn}', etapa.objetos))
        bloques = f'bloques_{nn}' if etapa.bloques else 'nullptr'
        objetos = f'objetos_{nn}' if etapa.objetos else 'nullptr'
        sin_bloque = 'true' if etapa.moflo_sin_bloque is not None else 'false'
        partes.append(f'const DefinicionEtapa etapa_{nn} = {{{etapa.niveles_bloques}, '
                      f'{bloques}, {len(etapa.bloques)}, {objetos}, {len(etapa.objetos)}, '
                      f'{sin_bloque}}};')
        partes.append('')
        entradas[etapa.numero] = f'&etapa_{nn}'
    partes.append('const DefinicionEtapa* const definiciones[NUMERO_ETAPAS] = {')
    for numero, entrada in enumerate(entradas):
        partes.append(f'    {entrada},  // {numero:02d}')
    partes += [
        '};',
        '',
        '}  // namespace',
        '',
        'const DefinicionEtapa* definicionEtapa(int pantalla)',
        '{',
        '    if (pantalla < 0 || pantalla >= NUMERO_ETAPAS) {',
        '        return nullptr;',
        '    }',
        '    return definiciones[pantalla];',
        '}',
        '',
    ]
    return '\n'.join(partes)


def main(argumentos):
    if len(argumentos) < 2 or argumentos[0] != '-o':
        print('usage: compilar_etapas.py -o OUTPUT.cpp [stages/etapa_NN.txt ...]', file=sys.stderr)
        return 2
    salida = argumentos[1]
    errores = []
    etapas = []
    numeros = {}
    for ruta in argumentos[2:]:
        nombre = RE_NOMBRE.match(os.path.basename(ruta))
        if not nombre or int(nombre.group(1)) >= NUMERO_PANTALLAS:
            errores.append(f'{ruta}:1: a stage file is named etapa_NN.txt with NN from 00 to '
                           f'{NUMERO_PANTALLAS - 1:02d}')
            continue
        numero = int(nombre.group(1))
        if numero in numeros:
            errores.append(f'{ruta}:1: stage {numero} is also given by {numeros[numero]}')
            continue
        numeros[numero] = ruta
        try:
            etapas.append(compilar_fichero(ruta, numero))
        except ErrorEtapa as error:
            errores.append(str(error))
        except (OSError, UnicodeDecodeError) as error:
            errores.append(f'{ruta}:1: cannot read the file: {error}')

    con_palabra = [e for e in etapas if e.moflo_sin_bloque is not None]
    for etapa in con_palabra[1:]:
        errores.append(f'{etapa.fichero}:{etapa.moflo_sin_bloque}: "{PALABRA_MOFLO_SIN_BLOQUE}" '
                       f'is allowed in one stage only, and {con_palabra[0].fichero} has it')

    if errores:
        for error in errores:
            print(error, file=sys.stderr)
        return 1

    texto = generar(etapas)
    directorio = os.path.dirname(salida)
    if directorio:
        os.makedirs(directorio, exist_ok=True)
    temporal = f'{salida}.{os.getpid()}.tmp'
    with open(temporal, 'w', encoding='utf-8') as f:
        f.write(texto)
    os.replace(temporal, salida)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

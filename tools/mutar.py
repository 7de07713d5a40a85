#!/usr/bin/python3
"""Mutation testing of the game's sources against the fast tests.

Each mutant is one small change to one line of a source file: a comparison,
logical or arithmetic operator swapped, an integer constant moved by one,
true and false exchanged, a negation dropped, or a whole statement deleted.
The mutants of each file are listed in a fixed order and a sample of them is
drawn with a fixed seed, so that two runs over the same sources try the same
mutants. Each is applied alone to a private copy of the tree, rebuilt
incrementally in that copy's own build tree, and run against the fast test
programs (the gtest executables) and the CTest shell checks named by
--ctest (the start-up checks' scripts) until one fails. A mutant no test
notices survives; the report lists the survivors with the changed line.
With --web the browser-only sources (src/web/*.cpp) are mutated too, each
rebuilt in the copy's browser tree (build-web, Debian's Emscripten) and run
against the browser build's tests, which compare its frames with the copy's
desktop build.

    /usr/bin/python3 tools/mutar.py                     # every default file, 25 mutants each
    /usr/bin/python3 tools/mutar.py src/pantalla.cpp --muestra 0   # every mutant of one file
    /usr/bin/python3 tools/mutar.py --revision 8efa1d8 --arbol build-mutacion/antes
    /usr/bin/python3 tools/mutar.py --repetir build-mutacion/antes/informe.json
    /usr/bin/python3 tools/mutar.py --web src/web/pixeles.cpp     # through the browser build

The copy of the tree is taken from a git revision (HEAD by default) into
<arbol>/fuentes and built in <arbol>/build; the checkout itself is never
touched. --repetir runs again only the survivors of an earlier report, for
instance those of an older revision against newer tests. The run is
CPU-heavy: --trabajos (default 4) bounds both the build and the tests run
at the same time. Not part of CI.
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
import zlib
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent

ARCHIVOS = [
    "src/main_inicio.cpp", "src/main_ventana.cpp", "src/main_reloj.cpp", "src/pantalla.cpp",
    "src/pantalla_movimiento.cpp", "src/pantalla_carga.cpp", "src/inventario.cpp",
    "src/dibujo_silueta.cpp", "src/paleta.cpp", "src/paleta_tamanos.cpp", "src/sonido.cpp",
    "src/sonido_efecto.cpp", "src/main_escenas.cpp", "src/main_eventos.cpp",
    # The layer and the renderer over it, the covering pass's pixels, and
    # the start-up checks of the font and the sounds.
    "src/dibujo_capa.cpp", "src/dibujo_campo.cpp", "src/escritorio/dibujo_politica.cpp",
    "src/escritorio/pixeles.cpp",
    "src/escritorio/fuente.cpp", "src/escritorio/sonido_carga.cpp",
]
# The browser-only sources, mutated through the browser build (--web).
ARCHIVOS_WEB = ["src/web/dibujo_politica.cpp", "src/web/pixeles.cpp", "src/web/imagen.cpp", "src/web/sonido_carga.cpp", "src/web/fuente.cpp"]

# The CTest checks written as shell scripts that a mutant may fail: the
# start-up on a broken install, without a display or an audio device.
CTEST = r"^(Robustez\.(broken_install|no_)|e2e_arranque)"
PREFIJO_CTEST = "ctest:"

# Test programs that link none of the game's code, or only check generators,
# and the generators' tests inside the others: the Python scripts never change.
SIN_CODIGO_DEL_JUEGO = {"test_paleta_generador", "test_compilador_etapas"}
FUERA = "-Generador*.*"

ENTORNO_PRUEBAS = {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}

# --- Mutants ----------------------------------------------------------------

# Operators written with a space on each side, as the sources are formatted;
# templates (vector<int>), arrows and pointers never match.
OPERADORES = {
    "<": ["<="], "<=": ["<"], ">": [">="], ">=": [">"], "==": ["!="], "!=": ["=="],
    "&&": ["||"], "||": ["&&"], "+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"],
    "%": ["*"], "+=": ["-="], "-=": ["+="], "<<": [">>"], ">>": ["<<"],
}
OPERADOR = re.compile(r"(?<= )(<=|>=|==|!=|&&|\|\||\+=|-=|<<|>>|<|>|\+|-|\*|/|%)(?= )")
ENTERO = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")
BOOLEANO = re.compile(r"\b(true|false)\b")
NEGACION = re.compile(r"(?<=[(\s])!(?=[\w(])")
INCREMENTO = re.compile(r"(\+\+|--)")
DECLARACION = re.compile(
    r"^\s*(static\s+|const\s+|constexpr\s+|extern\s+|unsigned\s+)*"
    r"[A-Za-z_][\w:]*(<[^;]*>)?[\s*&]+[A-Za-z_]\w*\s*(\[.*\])?\s*(=|;|\(|\{|,)")


def sin_cadenas(linea):
    """The line with string and character literals blanked and any trailing
    // comment cut, keeping every position."""
    fuera = []
    i, cadena = 0, None
    while i < len(linea):
        ch = linea[i]
        if cadena:
            if ch == "\\":
                fuera.append("__")
                i += 2
                continue
            if ch == cadena:
                cadena = None
                fuera.append(ch)
            else:
                fuera.append("_")
        elif ch in "\"'":
            cadena = ch
            fuera.append(ch)
        elif linea.startswith("//", i):
            break
        else:
            fuera.append(ch)
        i += 1
    return "".join(fuera)[: len(linea)]


def mutantes_de(ruta, texto):
    """Every mutant of a file, in order: (line, column, kind, old, new)."""
    mutantes = []
    en_comentario = False
    anterior = ";"  # the last line of code before this one
    for n, linea in enumerate(texto.split("\n"), start=1):
        limpia = sin_cadenas(linea)
        despojada = limpia.strip()
        if en_comentario:
            if "*/" in limpia:
                en_comentario = False
            continue
        if despojada.startswith("/*"):
            en_comentario = "*/" not in despojada
            continue
        if not despojada or despojada.startswith(("#", "//")):
            continue
        sigue = anterior.endswith((";", "{", "}", ":"))  # this line starts a statement
        anterior = despojada
        if despojada.startswith(("case ", "default:")):
            continue
        for m in OPERADOR.finditer(limpia):
            for nuevo in OPERADORES[m.group(1)]:
                mutantes.append((n, m.start(), "operador", m.group(1), nuevo))
        for m in INCREMENTO.finditer(limpia):
            mutantes.append((n, m.start(), "operador", m.group(1), "--" if m.group(1) == "++" else "++"))
        for m in ENTERO.finditer(limpia):
            valor = int(m.group(1))
            mutantes.append((n, m.start(), "constante", m.group(1), str(valor + 1)))
            if valor > 0:
                mutantes.append((n, m.start(), "constante", m.group(1), str(valor - 1)))
        for m in BOOLEANO.finditer(limpia):
            mutantes.append((n, m.start(), "constante", m.group(1), "false" if m.group(1) == "true" else "true"))
        for m in NEGACION.finditer(limpia):
            mutantes.append((n, m.start(), "negacion", "!", ""))
        # A whole statement on one line, not a declaration nor a return.
        if (sigue and despojada.endswith(";") and despojada.count("(") == despojada.count(")")
                and not DECLARACION.match(limpia) and not despojada.startswith(("return", "using", "}", "struct", "class"))
                and "{" not in despojada):
            mutantes.append((n, 0, "borrado", linea, ""))
    return mutantes


def reencontrar(texto, todos, previos):
    """The mutants of `todos` (of the file `texto`) that are the same change
    as the earlier report's `previos`: the same kind, column and new text on
    a line that reads the same, the nearest to where it was when lines
    have moved since."""
    lineas = texto.split("\n")
    elegidos = []
    for previo in previos:
        _, n, col, clase, nuevo = previo["id"].split(":", 4)
        iguales = [m for m in todos if m[2] == clase and m[1] == int(col)
                   and (clase == "borrado" or m[4] == nuevo) and lineas[m[0] - 1].strip() == previo["antes"]]
        if iguales:
            elegidos.append(min(iguales, key=lambda m: abs(m[0] - int(n))))
        else:
            print(f"not found any more: {previo['id']}  {previo['antes']}", flush=True)
    return sorted(set(elegidos))


def identificador(ruta, mutante):
    n, col, clase, viejo, nuevo = mutante
    return f"{ruta}:{n}:{col}:{clase}:{nuevo if clase != 'borrado' else ''}"


def aplicar(texto, mutante):
    lineas = texto.split("\n")
    n, col, clase, viejo, nuevo = mutante
    linea = lineas[n - 1]
    if clase == "borrado":
        lineas[n - 1] = ""
    else:
        assert linea[col:col + len(viejo)] == viejo, (linea, col, viejo)
        lineas[n - 1] = linea[:col] + nuevo + linea[col + len(viejo):]
    return "\n".join(lineas), linea.strip(), lineas[n - 1].strip()


def muestra_de(ruta, mutantes, tamano, semilla):
    if tamano <= 0 or tamano >= len(mutantes):
        return list(mutantes)
    azar = random.Random(semilla * 1000003 + zlib.crc32(ruta.encode()))
    elegidos = sorted(azar.sample(range(len(mutantes)), tamano))
    return [mutantes[i] for i in elegidos]

# --- The tree ---------------------------------------------------------------


def ejecutar(orden, **opciones):
    return subprocess.run(orden, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **opciones)


def leer_revision(commit, ruta):
    return subprocess.run(["git", "-C", str(RAIZ), "show", f"{commit}:{ruta}"], stdout=subprocess.PIPE,
                          text=True, check=True).stdout


def preparar_arbol(arbol, revision, trabajos):
    fuentes, build = arbol / "fuentes", arbol / "build"
    marca = arbol / "revision"
    commit = ejecutar(["git", "-C", str(RAIZ), "rev-parse", revision]).stdout.strip()
    if not marca.exists() or marca.read_text().strip() != commit:
        print(f"copying revision {commit[:10]} into {fuentes}", flush=True)
        shutil.rmtree(fuentes, ignore_errors=True)
        fuentes.mkdir(parents=True)
        archivo = subprocess.Popen(["git", "-C", str(RAIZ), "archive", commit], stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", str(fuentes)], stdin=archivo.stdout, check=True)
        archivo.wait()
        marca.write_text(commit + "\n")
    # A run killed outright leaves its last mutant in the copy: every source
    # that differs from the revision is put back before building.
    for ruta in ejecutar(["git", "-C", str(RAIZ), "ls-tree", "-r", "--name-only", commit, "src"]).stdout.split():
        propio = leer_revision(commit, ruta)
        if (fuentes / ruta).read_text() != propio:
            (fuentes / ruta).write_text(propio)
    if not (build / "CMakeCache.txt").exists():
        # Ninja: make's walk over every target costs seconds per mutant.
        generador = ["-G", "Ninja"] if shutil.which("ninja") else []
        r = ejecutar(["cmake", "-S", str(fuentes), "-B", str(build), *generador, "-DMOFLOS_BENCHMARKS=OFF",
                      "-DMOFLOS_ENDURECER=OFF", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2"])
        if r.returncode != 0:
            sys.exit("cmake failed:\n" + r.stdout[-3000:])
    print("building the copy", flush=True)
    r = ejecutar(["cmake", "--build", str(build), "-j", str(trabajos)])
    if r.returncode != 0:
        sys.exit("the unchanged copy does not build:\n" + r.stdout[-3000:])
    return fuentes, build, commit


def entorno_web(build_web):
    """Debian's Emscripten for the copy's browser tree (as tools/emscripten.sh
    sets it): its cache inside the tree."""
    return dict(os.environ, EM_CACHE=str(build_web / "em-cache"), EM_FROZEN_CACHE="", NODE_PATH="/usr/share/nodejs")


def preparar_web(arbol, fuentes, build, trabajos):
    """The copy's browser tree, built, its frames compared with the copy's
    desktop build."""
    build_web = arbol / "build-web"
    entorno = entorno_web(build_web)
    if not (build_web / "CMakeCache.txt").exists():
        r = ejecutar(["emcmake", "cmake", "-S", str(fuentes), "-B", str(build_web), "-DCMAKE_BUILD_TYPE=Release",
                      f"-DMOFLOS_ESCRITORIO={build}"], env=entorno)
        if r.returncode != 0:
            sys.exit("emcmake cmake failed:\n" + r.stdout[-3000:])
    print("building the copy's browser tree", flush=True)
    r = ejecutar(["cmake", "--build", str(build_web), "-j", str(trabajos)], env=entorno)
    if r.returncode != 0:
        sys.exit("the unchanged copy's browser tree does not build:\n" + r.stdout[-3000:])
    return build_web


def pruebas_ctest(build, patron, etiqueta=None):
    """The CTest checks of a tree whose names match `patron` and that do not
    run a gtest program (those are run by program), as units."""
    orden = ["ctest", "--test-dir", str(build), "--show-only=json-v1"] + (["-L", etiqueta] if etiqueta else [])
    r = ejecutar(orden)
    if r.returncode != 0 or not patron:
        return []
    inicio = r.stdout.find("{")
    lista = json.loads(r.stdout[inicio:]).get("tests", []) if inicio >= 0 else []
    return [(PREFIJO_CTEST + t["name"], None) for t in lista
            if re.search(patron, t["name"]) and not any(a.startswith("--gtest_filter") for a in t.get("command", []))]


def programas_de_prueba(build):
    carpeta = build / "tests"
    return sorted(p.name for p in carpeta.iterdir()
                  if p.name.startswith("test_") and p.is_file() and os.access(p, os.X_OK)
                  and p.name not in SIN_CODIGO_DEL_JUEGO)

# --- Running the tests ------------------------------------------------------


VIVOS = {}  # the test processes running now, by process id


def correr(build, unidad, limite):
    """Runs one test program (or one of its tests), or one CTest check of
    the tree: (passed, ran too long)."""
    programa, filtro = unidad
    if programa.startswith(PREFIJO_CTEST):
        nombre = programa[len(PREFIJO_CTEST):]
        orden = ["ctest", "--test-dir", str(build), "-Q", "--no-tests=error", "--timeout", str(int(limite)),
                 "-R", "^" + re.escape(nombre) + "$"]
    else:
        orden = [str(build / "tests" / programa), "--gtest_brief=1", "--gtest_fail_fast",
                 "--gtest_filter=" + (filtro or FUERA)]
    entorno = dict(os.environ, **ENTORNO_PRUEBAS)
    proceso = subprocess.Popen(orden, cwd=build, env=entorno, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    VIVOS[proceso.pid] = proceso
    try:
        return proceso.wait(timeout=limite) == 0, False
    except subprocess.TimeoutExpired:
        parar(proceso)
        return False, True
    finally:
        VIVOS.pop(proceso.pid, None)


def parar(proceso):
    try:
        os.killpg(proceso.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    proceso.wait()


def unidades_de(build, trabajos, checks=()):
    """The fast tests as units that pass on the unchanged tree, each with its
    time. A program whose tests lean on a process of their own each (as
    ctest runs them) is split into one unit per test. The CTest `checks`
    that fail on the unchanged tree are left out, named."""
    unidades = {}
    programas = programas_de_prueba(build) if (build / "tests").is_dir() else []

    def medir(unidad):
        inicio = time.monotonic()
        bien, _ = correr(build, unidad, 600)
        return unidad, bien, time.monotonic() - inicio

    with concurrent.futures.ThreadPoolExecutor(trabajos) as grupo:
        enteros = list(grupo.map(medir, [(p, None) for p in programas]))
        partidos = []
        for (programa, _), bien, segundos in enteros:
            if bien:
                unidades[(programa, None)] = segundos
                continue
            lista = ejecutar([str(build / "tests" / programa), "--gtest_list_tests", "--gtest_filter=" + FUERA], cwd=build,
                             env=dict(os.environ, **ENTORNO_PRUEBAS)).stdout
            suite = None
            for linea in lista.splitlines():
                if not linea.startswith(" "):
                    suite = linea.split("#")[0].strip()
                elif suite:
                    partidos.append((programa, suite + linea.split("#")[0].strip()))
        for unidad, bien, segundos in grupo.map(medir, partidos):
            if not bien:
                sys.exit(f"fails on the unchanged tree: {unidad}")
            unidades[unidad] = segundos
        for unidad, bien, segundos in grupo.map(medir, list(checks)):
            if bien:
                unidades[unidad] = segundos
            else:
                print(f"left out, failing on the unchanged tree: {nombre_unidad(unidad)}", flush=True)
    return unidades


def probar_mutante(build, unidades, orden, trabajos):
    """'muerto' once a unit fails, 'tiempo' if one runs too long, else
    'sobrevive'; with the unit that noticed."""
    with concurrent.futures.ThreadPoolExecutor(trabajos) as grupo:
        pendientes = {}
        cola = list(orden)
        resultado = ("sobrevive", None)
        while cola or pendientes:
            while cola and len(pendientes) < trabajos and resultado[0] == "sobrevive":
                unidad = cola.pop(0)
                limite = max(20.0, 5 * unidades[unidad])
                pendientes[grupo.submit(correr, build, unidad, limite)] = unidad
            if not pendientes:
                break
            hechos, _ = concurrent.futures.wait(pendientes, return_when=concurrent.futures.FIRST_COMPLETED)
            for hecho in hechos:
                unidad = pendientes.pop(hecho)
                bien, agotado = hecho.result()
                if not bien and resultado[0] == "sobrevive":
                    resultado = ("tiempo" if agotado else "muerto", unidad)
            if resultado[0] != "sobrevive":
                cola = []
                for proceso in list(VIVOS.values()):  # the others need not finish
                    parar(proceso)
        return resultado


def nombre_unidad(unidad):
    return unidad[0] + (f" ({unidad[1]})" if unidad[1] else "")

# --- The run ----------------------------------------------------------------


ULTIMA_ESCRITURA = [0.0]


def escribir(ruta_archivo, texto):
    ruta_archivo.write_text(texto)
    # Each write newer than the last and than every object built so far, so
    # that make sees every change, even two within one tick of the clock.
    marca = max(time.time(), ULTIMA_ESCRITURA[0] + 0.01)
    ULTIMA_ESCRITURA[0] = marca
    os.utime(ruta_archivo, (marca, marca))


def principal():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    argumentos.add_argument("archivos", nargs="*", help="sources to mutate (default: the shell, the world, "
                            "the inventory, the pictures and the sounds)")
    argumentos.add_argument("--revision", default="HEAD", help="git revision to copy and test (HEAD)")
    argumentos.add_argument("--arbol", default=str(RAIZ / "build-mutacion"),
                            help="the copy's directory, its build tree inside (build-mutacion)")
    argumentos.add_argument("--muestra", type=int, default=25, help="mutants per file, 0 for all (25)")
    argumentos.add_argument("--semilla", type=int, default=2, help="the sample's seed (2)")
    argumentos.add_argument("--minutos", type=float, default=0, help="start no mutant after this (0: no limit)")
    argumentos.add_argument("--trabajos", type=int, default=4, help="build jobs and tests at a time (4)")
    argumentos.add_argument("--repetir", help="a report whose survivors alone are run again")
    argumentos.add_argument("--ctest", default=CTEST, help="CTest shell checks run as tests too, by name "
                            "(a regular expression; empty for none)")
    argumentos.add_argument("--sin-efecto", help="a file of mutants that change nothing a player or a caller "
                            "can tell, one a line: its id (as in informe.json), then why; the summary sets them "
                            "aside in its adjusted score")
    argumentos.add_argument("--web", action="store_true", help="the browser-only sources too, through the "
                            "copy's browser build and its tests (Emscripten, Chromium)")
    opciones = argumentos.parse_args()

    # A run stopped by a signal still puts the mutated file back.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    arbol = Path(opciones.arbol).resolve()
    arbol.mkdir(parents=True, exist_ok=True)
    fuentes, build, commit = preparar_arbol(arbol, opciones.revision, opciones.trabajos)
    unidades = unidades_de(build, opciones.trabajos, pruebas_ctest(build, opciones.ctest))
    # The shell checks run the game and its broken pieces: everything is built.
    programas = sorted({u[0] for u in unidades})
    objetivos = [] if any(p.startswith(PREFIJO_CTEST) for p in programas) else ["--target"] + programas
    print(f"{len(unidades)} test units, {sum(unidades.values()):.1f} s in all", flush=True)
    build_web = unidades_web = None
    if opciones.web:
        build_web = preparar_web(arbol, fuentes, build, opciones.trabajos)
        unidades_web = unidades_de(build_web, 1, pruebas_ctest(build_web, ".", "web"))
        print(f"{len(unidades_web)} browser test units, {sum(unidades_web.values()):.1f} s in all", flush=True)

    previos = None
    if opciones.repetir:
        previos = json.loads(Path(opciones.repetir).read_text())
        supervivientes = [m for m in previos["mutantes"] if m["estado"] == "sobrevive"]
    archivos = opciones.archivos or (sorted({m["archivo"] for m in previos["mutantes"]}) if previos else
                                     ARCHIVOS + (ARCHIVOS_WEB if opciones.web else []))

    inicio = time.monotonic()
    mutantes = []
    informe = {"revision": commit, "semilla": opciones.semilla, "muestra": opciones.muestra,
               "repite": opciones.repetir, "mutantes": mutantes}
    ruta_informe = arbol / "informe.json"
    agotado = False
    for ruta in archivos:
        # Browser-only code is built and tested in the browser tree alone.
        web = ruta.startswith("src/web/")
        if web and build_web is None:
            sys.exit(f"{ruta} is browser-only code: run with --web")
        arbol_archivo, unidades_archivo = (build_web, unidades_web) if web else (build, unidades)
        construir = (["cmake", "--build", str(build_web), "-j", str(opciones.trabajos)] if web else
                     ["cmake", "--build", str(build), "-j", str(opciones.trabajos)] + objetivos)
        entorno = entorno_web(build_web) if web else None
        fuente = fuentes / ruta
        original = leer_revision(commit, ruta)
        todos = mutantes_de(ruta, original)
        if previos:
            elegidos = reencontrar(original, todos, [m for m in supervivientes if m["archivo"] == ruta])
        else:
            elegidos = muestra_de(ruta, todos, opciones.muestra, opciones.semilla)
        # Units that noticed a mutant of this file go first for the next one.
        utiles = []
        try:
            for mutante in elegidos:
                if opciones.minutos and time.monotonic() - inicio > opciones.minutos * 60:
                    agotado = True
                    break
                texto, antes, despues = aplicar(original, mutante)
                escribir(fuente, texto)
                comienzo = time.monotonic()
                r = ejecutar(construir, env=entorno)
                if r.returncode != 0:
                    estado, quien = "no_compila", None
                elif Path(ruta).name + ".o" not in r.stdout:
                    sys.exit(f"the build did not compile the changed {ruta}")
                else:
                    # The longest first, so that the slowest do not run last alone.
                    orden = utiles + sorted((u for u in unidades_archivo if u not in utiles), key=unidades_archivo.get,
                                            reverse=True)
                    # The browser tests one at a time: each drives a browser of its own.
                    estado, quien = probar_mutante(arbol_archivo, unidades_archivo, orden,
                                                   1 if web else opciones.trabajos)
                    if quien is not None:
                        if quien in utiles:
                            utiles.remove(quien)
                        utiles.insert(0, quien)
                mutantes.append({"id": identificador(ruta, mutante), "archivo": ruta, "linea": mutante[0],
                                 "clase": mutante[2], "antes": antes, "despues": despues, "estado": estado,
                                 "prueba": nombre_unidad(quien) if quien else None})
                print(f"{estado:10} {time.monotonic() - comienzo:4.0f} s  {ruta}:{mutante[0]}: {antes}  =>  "
                      f"{despues or '(deleted)'}", flush=True)
                ruta_informe.write_text(json.dumps(informe, indent=1, ensure_ascii=False))
        finally:
            escribir(fuente, original)
        ejecutar(construir, env=entorno)
        if agotado:
            break
    informe["agotado"] = agotado
    ruta_informe.write_text(json.dumps(informe, indent=1, ensure_ascii=False))
    if opciones.sin_efecto:
        informe["sin_efecto"] = leer_sin_efecto(Path(opciones.sin_efecto))
        ruta_informe.write_text(json.dumps(informe, indent=1, ensure_ascii=False))
    texto = resumen(informe, time.monotonic() - inicio)
    (arbol / "informe.txt").write_text(texto)
    print(texto)


def leer_sin_efecto(ruta):
    """{id: why} from a file of mutants that alter no behaviour."""
    sin_efecto = {}
    for linea in ruta.read_text().splitlines():
        if linea.strip() and not linea.lstrip().startswith("#"):
            ident, _, motivo = linea.strip().partition(" ")
            sin_efecto[ident] = motivo.strip()
    return sin_efecto


def resumen(informe, segundos):
    muestra = (f"the survivors of {informe['repite']} run again" if informe.get("repite") else
               f"seed {informe['semilla']}, {informe['muestra'] or 'all'} mutants per file")
    lineas = [f"revision {informe['revision'][:10]}, {muestra}, {segundos / 60:.1f} min"
              + (" (time limit reached)" if informe.get("agotado") else ""), "",
              f"{'file':34} {'tried':>5} {'killed':>6} {'survive':>7} {'no build':>8} {'score':>6} {'adjusted':>8}"]
    sin_efecto = informe.get("sin_efecto", {})
    por_archivo = {}
    for m in informe["mutantes"]:
        por_archivo.setdefault(m["archivo"], []).append(m)
    for ruta, ms in por_archivo.items():
        muertos = sum(m["estado"] in ("muerto", "tiempo") for m in ms)
        vivos = sum(m["estado"] == "sobrevive" for m in ms)
        rotos = sum(m["estado"] == "no_compila" for m in ms)
        apartados = sum(m["estado"] == "sobrevive" and m["id"] in sin_efecto for m in ms)
        nota = f"{100 * muertos / (muertos + vivos):5.1f}%" if muertos + vivos else "    -"
        ajustada = (f"{100 * muertos / (muertos + vivos - apartados):5.1f}%" if muertos + vivos - apartados
                    else "    -")
        lineas.append(f"{ruta:34} {len(ms):5} {muertos:6} {vivos:7} {rotos:8} {nota:>6} {ajustada:>8}")
    lineas += ["", "survivors:"]
    for m in informe["mutantes"]:
        if m["estado"] == "sobrevive":
            motivo = sin_efecto.get(m["id"])
            lineas.append(f"  {m['archivo']}:{m['linea']}: {m['antes']}  =>  {m['despues'] or '(deleted)'}"
                          + (f"\n      no behaviour: {motivo}" if motivo else ""))
    return "\n".join(lineas) + "\n"


if __name__ == "__main__":
    principal()

"""Draws every picture the game loads and writes them as BMP files under
<salida>/recursos/imagenes/.  Deterministic: the same bytes on every run.

    python3 tools/imagenes/generar.py <salida>
"""

import os
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    __package__ = "imagenes"

from imagenes import cubos, fin, lienzo, mar, marcos, moflo, objetos, puntero, salida, titulo  # noqa: E402


def catalogo():
    """Every picture by its path under recursos/imagenes/ (without .bmp)."""
    r = {}
    for nombre, img in cubos.bloques().items():
        r["bloques/" + nombre] = img
    for nombre, img in mar.frames().items():
        r["fondos/mar/" + nombre] = img
    heroe = {}
    heroe.update(moflo.caminando())
    heroe.update(moflo.saltos())
    heroe.update(moflo.muriendo())
    heroe.update(moflo.muerto())
    for nombre, img in heroe.items():
        r["objetos/heroe/" + nombre] = img
    r.update(objetos.todos())
    for nombre, img in puntero.punteros().items():
        r["puntero/" + nombre] = img
    for nombre, img in cubos.sombras().items():
        r["sombra/" + nombre] = img
    r["sombra/sombra_bloques"] = cubos.sombra_suelo()
    for nombre, img in cubos.iconos_barra().items():
        r["frame_inferior/bloques/" + nombre] = img
    for nombre, img in moflo.iconos_vidas().items():
        r["frame_inferior/vidas/" + nombre] = img
    r.update(marcos.todos())
    r.update(salida.todos())
    r.update(titulo.todos())
    r.update(fin.todos())
    return r


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: generar.py <output directory>\n")
        return 2
    raiz = os.path.join(argv[1], "recursos", "imagenes")
    for ruta, img in sorted(catalogo().items()):
        lienzo.guardar(img, raiz, ruta + ".bmp")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""Writes the browser page's service worker.

    trabajador_web.py <page dir> <sw.js template> <output sw.js>

Every file in the page folder (but the service worker itself) goes into its
list, as URLs relative to the page, the folder's own address ("./") for
index.html, each with the SHA-256 of its content, which the worker checks
what the server sends against; its cache is named after a hash of those
files' names and contents, so a build that changes any of them gets a new
cache.
"""
import hashlib
import json
import os
import sys
import urllib.parse

PORTADA = "index.html"
LARGO_HUELLA = 16


def archivos(carpeta, fuera):
    for raiz, _, nombres in os.walk(carpeta):
        for nombre in nombres:
            ruta = os.path.join(raiz, nombre)
            relativa = os.path.relpath(ruta, carpeta).replace(os.sep, "/")
            if relativa != fuera:
                yield relativa


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    carpeta, plantilla, salida = sys.argv[1:]
    lista = sorted(archivos(carpeta, os.path.basename(salida)))
    if PORTADA not in lista:
        sys.exit("trabajador_web.py: no %s in %s" % (PORTADA, carpeta))
    huella = hashlib.sha256()
    huellas = {}
    for relativa in lista:
        with open(os.path.join(carpeta, relativa), "rb") as archivo:
            contenido = archivo.read()
        huella.update(relativa.encode() + b"\0" + str(len(contenido)).encode() + b"\0" + contenido)
        huellas[relativa] = hashlib.sha256(contenido).hexdigest()
    entradas = [{"url": "./", "sha256": huellas[PORTADA]}]
    entradas += [{"url": urllib.parse.quote(relativa), "sha256": huellas[relativa]} for relativa in lista]
    with open(plantilla, encoding="utf-8") as archivo:
        texto = archivo.read()
    texto = texto.replace("@MOFLOS_HUELLA@", huella.hexdigest()[:LARGO_HUELLA])
    texto = texto.replace("@MOFLOS_ARCHIVOS@", json.dumps(entradas, indent=2))
    with open(salida + ".nuevo", "w", encoding="utf-8") as archivo:
        archivo.write(texto)
    os.replace(salida + ".nuevo", salida)


if __name__ == "__main__":
    main()

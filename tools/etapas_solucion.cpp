// The reader of solution files and drafts: every line is either blank (once
// its comment is cut), or one whole click; anything else stops the reading
// with the file and the line.
#include "etapas_solucion.h"

#include "main.h"
#include "pantalla.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

bool entero(const std::string& texto, int& valor)
{
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, valor);
    return r.ec == std::errc() && r.ptr == fin;
}

bool dentro(int v, int limite)
{
    return v >= 0 && v < limite;
}

// One line's click, from its words; returns the fault, or "" when it reads.
std::string leerClic(const std::vector<std::string>& t, bool borrador, Clic& clic, std::string& celda)
{
    const char* forma = borrador ? "expected \"frame button x y\" or \"frame quitar|poner n f c\""
                                 : "expected \"frame button x y\"";
    if (t.size() == 5 && borrador && (t[1] == "quitar" || t[1] == "poner")) {
        int n = 0, f = 0, c = 0;
        if (!entero(t[0], clic.frame) || !entero(t[2], n) || !entero(t[3], f) || !entero(t[4], c)) return forma;
        if (!dentro(n, NUMERO_NIVELES) || !dentro(f, NUMERO_FILAS) || !dentro(c, NUMERO_COLUMNAS)) {
            return "the cell lies off the stage";
        }
        // The pointer picks the highest block of the row below it: to reach
        // block (n, f, c) it rests one row above; to build at (n, f, c) it
        // rests on that cell itself.
        const bool quitar = t[1] == "quitar";
        if (quitar && f == 0) return "a block on row 0 cannot be pointed at";
        clic.boton = quitar ? BOTON_QUITAR : BOTON_COLOCAR;
        clic.x = centroCelda(c);
        clic.y = centroCelda(quitar ? f - 1 : f);
        celda = t[1] + " " + t[2] + " " + t[3] + " " + t[4];
        return "";
    }
    if (t.size() != 4 || !entero(t[0], clic.frame) || !entero(t[1], clic.boton) || !entero(t[2], clic.x) ||
        !entero(t[3], clic.y)) {
        return forma;
    }
    if (clic.boton != BOTON_COLOCAR && clic.boton != BOTON_QUITAR) return "button must be 1 (left) or 3 (right)";
    if (!dentro(clic.x, ANCHO_PANTALLA) || !dentro(clic.y, ALTO_PANTALLA)) {
        return "the pixel lies off the 640x480 screen";
    }
    celda.clear();
    return "";
}

bool leer(const std::string& ruta, bool borrador, std::vector<Clic>& clics, std::vector<std::string>& celdas,
          std::string& error)
{
    clics.clear();
    celdas.clear();
    std::ifstream fichero(ruta);
    if (!fichero) {
        error = ruta + ": cannot be read";
        return false;
    }
    std::string linea;
    for (int numero = 1; std::getline(fichero, linea); numero++) {
        std::istringstream campos(linea.substr(0, linea.find('#')));
        std::vector<std::string> palabras;
        for (std::string s; campos >> s;) palabras.push_back(s);
        if (palabras.empty()) continue;
        Clic clic = {0, 0, 0, 0, numero};
        std::string celda;
        std::string falta = leerClic(palabras, borrador, clic, celda);
        if (falta.empty() && clic.frame < 0) falta = "a frame cannot be negative";
        if (falta.empty() && !clics.empty() && clic.frame < clics.back().frame) falta = "frames must not decrease";
        if (!falta.empty()) {
            error = ruta + ":" + std::to_string(numero) + ": " + falta;
            return false;
        }
        clics.push_back(clic);
        celdas.push_back(celda);
    }
    if (fichero.bad()) {
        error = ruta + ": cannot be read";
        return false;
    }
    return true;
}

}  // namespace

bool leerSolucion(const std::string& ruta, std::vector<Clic>& clics, std::string& error)
{
    std::vector<std::string> celdas;
    return leer(ruta, false, clics, celdas, error);
}

bool leerBorrador(const std::string& ruta, std::vector<Clic>& clics, std::vector<std::string>& celdas,
                  std::string& error)
{
    return leer(ruta, true, clics, celdas, error);
}

int centroCelda(int indice)
{
    return TAMANO_CELDA * indice + TAMANO_CELDA / 2;
}

std::string rutaSolucion(const std::string& directorio, int etapa)
{
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "/etapa_%02d.txt", etapa);
    return directorio + nombre;
}

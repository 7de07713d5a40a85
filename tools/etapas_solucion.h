// Recorded solutions (stages/soluciones/etapa_NN.txt) and the explorer's
// drafts: one click a line. The one reader of them, for the tools, the
// random-play driver and the tests.
#ifndef MOFLOS_ETAPAS_SOLUCION_H
#define MOFLOS_ETAPAS_SOLUCION_H

#include <string>
#include <vector>

// One click of a solution: the frame (counted from the stage load, the
// first frame of play is 0), the mouse button (1 left, 3 right) and the
// pixel it is made at.
struct Clic {
    int frame;
    int boton;
    int x;
    int y;
    int linea;  // line of the solution file, for messages
};

constexpr int BOTON_COLOCAR = 1;   // left: place an earth cube
constexpr int BOTON_QUITAR = 3;    // right: take a block out

// Reads a solution file: one click per line, "frame button x y"; '#' starts
// a comment, blank lines are ignored. Frames must not decrease. On a fault
// returns false and sets `error` to "file:line: what is wrong".
bool leerSolucion(const std::string& ruta, std::vector<Clic>& clics, std::string& error);

// Reads a draft: as a solution file, but a click may also be aimed at a
// cell, "frame quitar n f c" (the right click that takes out block (n, f, c))
// or "frame poner n f c" (the left click that places earth there). `celdas`
// gets, for every click, the cell it was aimed at ("quitar n f c") or "".
bool leerBorrador(const std::string& ruta, std::vector<Clic>& clics, std::vector<std::string>& celdas,
                  std::string& error);

// The pixel at the middle of row or column `indice` of the pointer's lattice.
int centroCelda(int indice);

// The path of the solution file of stage `etapa` under `directorio`.
std::string rutaSolucion(const std::string& directorio, int etapa);

#endif

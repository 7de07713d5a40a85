// The built-in stage definitions: constant lists of the occupied cells of
// each stage, compiled at build time from stages/etapa_NN.txt by
// tools/compilar_etapas.py. The loader copies them into the world.
#ifndef MOFLOS_ETAPAS_H
#define MOFLOS_ETAPAS_H

constexpr int NUMERO_ETAPAS = 31;

// One occupied cell: its whole cell value and where it goes.
struct CeldaEtapa {
    int valor;
    unsigned char nivel;
    unsigned char fila;
    unsigned char columna;
};

// One stage. Block cells fill levels 0 .. nivelesBloques-1; object cells
// carry their grid's target level. Cells not listed are empty.
struct DefinicionEtapa {
    int nivelesBloques;
    const CeldaEtapa* bloques;
    int numeroBloques;
    const CeldaEtapa* objetos;
    int numeroObjetos;
    bool mofloSinBloque;  // the stage may stand one moflo over an empty cell
};

// The definition of stage `pantalla`, or nullptr when it has none (a stage
// without a file, or a number outside 0..30).
const DefinicionEtapa* definicionEtapa(int pantalla);

#endif

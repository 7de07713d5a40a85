// The stage compiler, run on small stage files: a good stage compiles, and
// each kind of mistake stops it with "file:line: what is wrong".
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the stage compiler as a child process through the shell and checks its exit code together
// with the text it prints or generates. The passing case reads the generated C++ back from the
// output path the runner used, so both places must name the same file. The failing cases come from
// a table, one parameterized test per row, and look only at the exit code and the messages.
struct Resultado {
    // -1 when the pipe could not be opened or the process did not exit normally, which matches
    // neither the 0 nor the 1 the tests expect.
    int estado;
    std::string salida;
};

// Runs the compiler on the given fixture files (relative to the fixture
// directory), its messages captured.
Resultado compilar(const std::string& ficheros)
{
    std::string salida = std::string(MOFLOS_PRUEBA_SALIDA) + "/etapas_prueba.cpp";
    // The cd lets the fixture paths stay relative, and the expected messages begin with those same
    // relative paths. Standard error is joined to standard output, so a message is found whichever
    // of the two carries it.
    std::string orden = "cd '" MOFLOS_FIXTURES_ETAPAS "' && '" MOFLOS_PYTHON "' '" MOFLOS_COMPILAR_ETAPAS
                        "' -o '" + salida + "' " + ficheros + " 2>&1";
    Resultado r{-1, ""};
    FILE* tubo = popen(orden.c_str(), "r");
    if (tubo == nullptr) {
        return r;
    }
    std::array<char, 512> trozo;
    size_t leido;
    // The pipe is drained to its end before pclose; closing it early could stop a compiler that is
    // still writing.
    while ((leido = fread(trozo.data(), 1, trozo.size(), tubo)) > 0) {
        r.salida.append(trozo.data(), leido);
    }
    int estado = pclose(tubo);
    // pclose returns a wait status, not the exit code, so the code has to be unpacked; a process
    // ended by a signal has none.
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return r;
}

// A file that cannot be opened gives an empty string, so searches in it fail as ordinary
// expectations.
std::string leer(const std::string& ruta)
{
    std::string texto;
    FILE* f = std::fopen(ruta.c_str(), "r");
    if (f == nullptr) {
        return texto;
    }
    std::array<char, 4096> trozo;
    size_t leido;
    while ((leido = fread(trozo.data(), 1, trozo.size(), f)) > 0) {
        texto.append(trozo.data(), leido);
    }
    std::fclose(f);
    return texto;
}

TEST(CompiladorEtapas, good_stages_compile_into_the_table)
{
    Resultado r = compilar("valida/etapa_01.txt valida/etapa_02.txt");
    ASSERT_EQ(r.estado, 0) << r.salida;
    std::string cpp = leer(std::string(MOFLOS_PRUEBA_SALIDA) + "/etapas_prueba.cpp");
    EXPECT_NE(cpp.find("{0x01211F0A, 0, 5, 6}"), std::string::npos);    // the moflo
    EXPECT_NE(cpp.find("{0x03000000, 1, 5, 7}"), std::string::npos);    // the apple, level 1
    EXPECT_NE(cpp.find("{0x00083010, 1, 5, 7}"), std::string::npos);    // diamond, level 1
    EXPECT_NE(cpp.find("{0x00093010, 0, 7, 8}"), std::string::npos);    // the goal
    EXPECT_NE(cpp.find("etapa_01 = {2, bloques_01, 5, objetos_01, 2, false}"), std::string::npos);
    EXPECT_NE(cpp.find("etapa_02 = {1, bloques_02, 4, objetos_02, 2, true}"), std::string::npos);
    // Stage 00 was not among the inputs, and its place in the table holds a null pointer.
    EXPECT_NE(cpp.find("nullptr,  // 00"), std::string::npos);
}

struct Error {
    const char* nombre;
    const char* ficheros;
    const char* mensaje;  // must appear in the output, place included
};

// A message may be a leading part of the full text, since it is searched as a substring. The
// repeated keyword needs both stages in one run, and the error is placed in the second file.
const Error ERRORES[] = {
    {"bad_block_symbol", "simbolo/etapa_01.txt",
     "simbolo/etapa_01.txt:14: column 9: \"X\" is not a block symbol"},
    {"bad_object_symbol", "simbolo_objeto/etapa_01.txt",
     "simbolo_objeto/etapa_01.txt:36: column 6: \"V\" is not an object symbol"},
    {"lattice_violation", "celosia/etapa_01.txt",
     "celosia/etapa_01.txt:14: column 8: \"V\" at level 0, row 8, column 8 is off the lattice"},
    {"object_not_on_a_block", "sin_bloque/etapa_01.txt",
     "sin_bloque/etapa_01.txt:34: column 6: \"A\" at level 0, row 3, column 6 does not stand on a block"},
    {"only_one_moflo_may_lack_a_block", "dos_sin_bloque/etapa_01.txt",
     "dos_sin_bloque/etapa_01.txt:41: column 2: \"M\" at level 0, row 9, column 2 does not stand"},
    {"keyword_in_two_stages", "palabra_repetida/etapa_03.txt palabra_repetida/etapa_04.txt",
     "palabra_repetida/etapa_04.txt:53: \"moflo_sin_bloque\" is allowed in one stage only"},
    {"missing_row", "filas/etapa_01.txt", "filas/etapa_01.txt:27: grid \"bloques 0\" has only 21"},
    {"wrong_row_number", "numero_fila/etapa_01.txt",
     "numero_fila/etapa_01.txt:18: row number 13 where row 12 was expected"},
    {"short_row", "ancho/etapa_01.txt", "ancho/etapa_01.txt:6: row 00 has 31 symbols"},
    {"gap_in_block_levels", "niveles/etapa_01.txt",
     "niveles/etapa_01.txt:28: \"bloques 2\" where \"bloques 1\" was expected"},
    {"stage_number_out_of_range", "nombre/etapa_31.txt",
     "nombre/etapa_31.txt:1: a stage file is named etapa_NN.txt"},
};

void PrintTo(const Error& e, std::ostream* os)
{
    *os << e.nombre;
}

class ErrorEtapa : public testing::TestWithParam<Error> {};

TEST_P(ErrorEtapa, stops_the_build_with_file_line_and_reason)
{
    const Error& caso = GetParam();
    Resultado r = compilar(caso.ficheros);
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.salida.find(caso.mensaje), std::string::npos) << r.salida;
}

INSTANTIATE_TEST_SUITE_P(CompiladorEtapas, ErrorEtapa, testing::ValuesIn(ERRORES),
                         [](const testing::TestParamInfo<Error>& i) { return i.param.nombre; });

}  // namespace

// The picture generator is deterministic: two runs into fresh folders write
// the same files with the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> leerArbol(const fs::path& raiz)
{
    std::map<std::string, std::string> archivos;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            archivos[fs::relative(e.path(), raiz).string()] =
                std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    }
    return archivos;
}

TEST(GeneradorImagenes, two_runs_write_identical_bytes)
{
    const fs::path base = fs::temp_directory_path() / ("moflos_imagenes_" + std::to_string(getpid()));
    fs::remove_all(base);
    std::map<std::string, std::string> arboles[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path salida = base / std::to_string(i);
        const std::string orden = std::string("'") + MOFLOS_PYTHON + "' '" + MOFLOS_GENERADOR_IMAGENES + "' '"
                                  + salida.string() + "'";
        ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
        arboles[i] = leerArbol(salida / "recursos" / "imagenes");
    }
    fs::remove_all(base);
    EXPECT_EQ(arboles[0].size(), 218u);
    ASSERT_EQ(arboles[0].size(), arboles[1].size());
    for (const auto& [ruta, bytes] : arboles[0]) {
        auto otro = arboles[1].find(ruta);
        ASSERT_NE(otro, arboles[1].end()) << ruta;
        EXPECT_TRUE(bytes == otro->second) << ruta << " differs between runs";
    }
    // and the build's own tree is the same picture set, with the window's
    // icon that the desktop icons' tool draws beside it
    std::map<std::string, std::string> construido = leerArbol("recursos/imagenes");
    EXPECT_EQ(construido.erase("icono/moflos.bmp"), 1u);
    EXPECT_EQ(construido.size(), arboles[0].size());
}

}  // namespace

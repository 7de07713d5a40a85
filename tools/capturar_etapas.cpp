// Playfield captures: renders chosen frames of every stage headless with the
// game's own renderer and writes them as PNG files, so that two builds can
// be compared pixel by pixel; and compares two such sets.
//
//   capturar_etapas <directory>                  write etapa_NN_cuadro_MMM.png
//   capturar_etapas --comparar <a> <b> [<diff>]  compare two sets, optionally
//                                                writing a picture of each difference
//
// Run it in the build tree (it reads the generated assets there). The play is
// deterministic: the countdown runs on a clock that advances one frame
// interval per frame, and the mouse rests at one place over the field.
#include <png.h>

#include <SDL.h>

#include "etapas.h"
#include "inventario.h"
#include "main.h"
#include "pantalla.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Frames after a stage load: the walk, every phase of the first jump, the
// landing, the second jump, and later play with deaths, saves and pickups;
// and those of the first steps of the sea (frames 10, 21, 32, 43) and of
// the block frames (10, 32), with the frames after them.
const int CUADROS[] = {0, 1, 10, 11, 21, 22, 26, 30, 32, 33, 34, 38, 43, 44, 45, 60, 70, 88, 110, 150, 200, 260, 330};
constexpr int ULTIMO_CUADRO = 330;
constexpr int X_RATON = 320, Y_RATON = 220;

// The countdown's clock: one frame interval of the starting pace per frame.
long long relojCaptura = 0;
long long leerRelojCaptura() { return relojCaptura; }
constexpr long long MS_POR_CUADRO = TICK_INTERVAL_INICIAL / 2;

struct Imagen {
    int ancho = 0, alto = 0;
    std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows top down
};

Imagen leerPantalla(SDL_Surface* s)
{
    Imagen img;
    img.ancho = s->w;
    img.alto = s->h;
    img.rgb.resize(static_cast<size_t>(s->w) * s->h * 3);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        const Uint32* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x++) {
            Uint8* d = &img.rgb[(static_cast<size_t>(y) * s->w + x) * 3];
            SDL_GetRGB(fila[x], s->format, &d[0], &d[1], &d[2]);
        }
    }
    SDL_UnlockSurface(s);
    return img;
}

bool guardarPng(const Imagen& img, const std::string& ruta)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(img.ancho);
    png.height = static_cast<png_uint_32>(img.alto);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, ruta.c_str(), 0, img.rgb.data(), 0, nullptr) != 0;
}

bool leerPng(const std::string& ruta, Imagen& img)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, ruta.c_str()) == 0) {
        return false;
    }
    png.format = PNG_FORMAT_RGB;
    img.ancho = static_cast<int>(png.width);
    img.alto = static_cast<int>(png.height);
    img.rgb.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, img.rgb.data(), 0, nullptr) != 0;
}

void crearDirectorio(const std::string& ruta)
{
    for (size_t i = 1; i <= ruta.size(); i++) {
        if (i == ruta.size() || ruta[i] == '/') {
            mkdir(ruta.substr(0, i).c_str(), 0755);
        }
    }
}

int capturar(const std::string& directorio)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    crearDirectorio(directorio);
    arrancarJuego();
    setRelojInventario(leerRelojCaptura);  // in place of the one start-up gives

    int escritas = 0;
    for (int etapa = 0; etapa < NUMERO_ETAPAS; etapa++) {
        if (definicionEtapa(etapa) == nullptr) {
            continue;
        }
        p = etapa;
        relojCaptura = 0;
        nuevaPartidaActual();
        escenario = ESCENARIO_JUEGO;
        encontrado = false;
        gestionarMovimientoRaton(X_RATON, Y_RATON);
        for (int cuadro = 0; cuadro <= ULTIMO_CUADRO; cuadro++) {
            pintarPantalla(p);
            if (std::find(std::begin(CUADROS), std::end(CUADROS), cuadro) != std::end(CUADROS)) {
                char nombre[64];
                std::snprintf(nombre, sizeof nombre, "/etapa_%02d_cuadro_%03d.png", etapa, cuadro);
                if (!guardarPng(leerPantalla(screen), directorio + nombre)) {
                    std::fprintf(stderr, "cannot write %s%s\n", directorio.c_str(), nombre);
                    return 1;
                }
                escritas++;
            }
            gestionarMovimiento(p, sonido);
            relojCaptura += MS_POR_CUADRO;
        }
    }
    std::printf("%d frames written to %s\n", escritas, directorio.c_str());
    return 0;
}

std::vector<std::string> pngsDe(const std::string& directorio)
{
    std::vector<std::string> nombres;
    if (DIR* d = opendir(directorio.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string nombre = e->d_name;
            if (nombre.size() > 4 && nombre.compare(nombre.size() - 4, 4, ".png") == 0) {
                nombres.push_back(nombre);
            }
        }
        closedir(d);
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// Differences in magenta over a dimmed copy of the first picture.
void guardarDiferencia(const Imagen& a, const Imagen& b, const std::string& ruta)
{
    Imagen d = a;
    for (size_t i = 0; i < d.rgb.size(); i += 3) {
        const bool distinto = std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
        for (int k = 0; k < 3; k++) {
            d.rgb[i + k] = distinto ? (k == 1 ? 0 : 255) : static_cast<unsigned char>(a.rgb[i + k] / 3);
        }
    }
    guardarPng(d, ruta);
}

int comparar(const std::string& dirA, const std::string& dirB, const std::string& dirDiferencias)
{
    if (!dirDiferencias.empty()) {
        crearDirectorio(dirDiferencias);
    }
    int distintas = 0, iguales = 0;
    for (const std::string& nombre : pngsDe(dirA)) {
        Imagen a, b;
        if (!leerPng(dirA + "/" + nombre, a)) {
            std::printf("%s: cannot read in %s\n", nombre.c_str(), dirA.c_str());
            distintas++;
            continue;
        }
        if (!leerPng(dirB + "/" + nombre, b) || a.ancho != b.ancho || a.alto != b.alto) {
            std::printf("%s: missing or of another size in %s\n", nombre.c_str(), dirB.c_str());
            distintas++;
            continue;
        }
        long pixeles = 0;
        int maxDelta = 0;
        int x0 = a.ancho, y0 = a.alto, x1 = -1, y1 = -1;
        for (int y = 0; y < a.alto; y++) {
            for (int x = 0; x < a.ancho; x++) {
                const size_t i = (static_cast<size_t>(y) * a.ancho + x) * 3;
                int delta = 0;
                for (int k = 0; k < 3; k++) {
                    delta = std::max(delta, std::abs(a.rgb[i + k] - b.rgb[i + k]));
                }
                if (delta > 0) {
                    pixeles++;
                    maxDelta = std::max(maxDelta, delta);
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        }
        if (pixeles == 0) {
            iguales++;
            continue;
        }
        distintas++;
        std::printf("%s: %ld pixels differ, in x %d..%d, y %d..%d, by at most %d\n", nombre.c_str(), pixeles,
                    x0, x1, y0, y1, maxDelta);
        if (!dirDiferencias.empty()) {
            guardarDiferencia(a, b, dirDiferencias + "/" + nombre);
        }
    }
    std::printf("%d identical, %d different\n", iguales, distintas);
    return distintas == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && argc <= 5 && std::strcmp(argv[1], "--comparar") == 0) {
        return comparar(argv[2], argv[3], argc == 5 ? argv[4] : "");
    }
    if (argc == 2 && argv[1][0] != '-') {
        return capturar(argv[1]);
    }
    std::fprintf(stderr, "usage: capturar_etapas <directory>\n"
                         "       capturar_etapas --comparar <a> <b> [<differences>]\n");
    return 2;
}

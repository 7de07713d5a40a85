// Milliseconds from exec to the first picture a program puts on the X
// screen: starts the program, then reads the middle of the root window
// every few milliseconds until a tenth of it is no longer black (the
// Xvfb of the comparison starts black), prints the time and ends the
// program with SIGTERM. Any game serves, whatever it prints or logs.
//
//   primer_cuadro [--foto <file.ppm>] <limit in s> <program> [arguments...]
//
// With --foto the middle of the screen as it was first seen is written as
// a PPM picture, to look at what was taken for the first frame.
//
// Prints "<ms>" on success; exits 1 with a reason when the program ended
// or the limit passed first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int PASOS_MUESTRA = 8;          // one pixel in 8 along each axis
constexpr double PARTE_ENCENDIDA = 0.10;  // of the middle, lit: a picture
constexpr unsigned UMBRAL_NEGRO = 24;     // a channel above this is not black
constexpr long ESPERA_NS = 2000000;       // 2 ms between two looks
constexpr int ESPERAS_FIN = 1500;         // 3 s for the program to end

double ahoraMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void guardarFoto(XImage* imagen, const char* ruta)
{
    std::FILE* archivo = std::fopen(ruta, "wb");
    if (archivo == nullptr) {
        std::perror(ruta);
        return;
    }
    std::fprintf(archivo, "P6\n%d %d\n255\n", imagen->width, imagen->height);
    for (int y = 0; y < imagen->height; y++) {
        for (int x = 0; x < imagen->width; x++) {
            const unsigned long pixel = XGetPixel(imagen, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                          static_cast<unsigned char>(pixel >> 8),
                                          static_cast<unsigned char>(pixel)};
            std::fwrite(rgb, 1, sizeof rgb, archivo);
        }
    }
    std::fclose(archivo);
}

// Whether the middle half of the root window (both axes) shows a picture;
// if so and `foto` is given, the picture is written there.
bool hayImagen(Display* pantalla, Window raiz, int ancho, int alto, const char* foto = nullptr)
{
    XImage* imagen = XGetImage(pantalla, raiz, ancho / 4, alto / 4, ancho / 2, alto / 2, AllPlanes, ZPixmap);
    if (imagen == nullptr) {
        return false;
    }
    long encendidos = 0, vistos = 0;
    for (int y = 0; y < imagen->height; y += PASOS_MUESTRA) {
        for (int x = 0; x < imagen->width; x += PASOS_MUESTRA) {
            const unsigned long pixel = XGetPixel(imagen, x, y);
            const unsigned r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            encendidos += r > UMBRAL_NEGRO || g > UMBRAL_NEGRO || b > UMBRAL_NEGRO;
            vistos++;
        }
    }
    const bool hay = vistos > 0 && encendidos >= PARTE_ENCENDIDA * vistos;
    if (hay && foto != nullptr) {
        guardarFoto(imagen, foto);
    }
    XDestroyImage(imagen);
    return hay;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* foto = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--foto") == 0) {
        foto = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: primer_cuadro [--foto <file.ppm>] <limit in s> <program> [arguments...]\n");
        return 2;
    }
    const double limiteMs = std::atof(argv[1]) * 1e3;
    Display* pantalla = XOpenDisplay(nullptr);
    if (pantalla == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window raiz = DefaultRootWindow(pantalla);
    const int ancho = DisplayWidth(pantalla, DefaultScreen(pantalla));
    const int alto = DisplayHeight(pantalla, DefaultScreen(pantalla));
    if (hayImagen(pantalla, raiz, ancho, alto)) {
        std::fprintf(stderr, "the screen is not black before the program starts\n");
        return 2;
    }

    const double inicio = ahoraMs();
    const pid_t hijo = fork();
    if (hijo == 0) {
        // What the program prints is not this tool's answer.
        const int nulo = open("/dev/null", O_WRONLY);
        if (nulo >= 0) {
            dup2(nulo, STDOUT_FILENO);
            dup2(nulo, STDERR_FILENO);
        }
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int resultado = 1;
    for (;;) {
        const double t = ahoraMs() - inicio;
        if (hayImagen(pantalla, raiz, ancho, alto, foto)) {
            std::printf("%.0f\n", t);
            resultado = 0;
            break;
        }
        int estado = 0;
        if (waitpid(hijo, &estado, WNOHANG) == hijo) {
            std::fprintf(stderr, "%s ended before showing anything\n", argv[2]);
            return 1;
        }
        if (t > limiteMs) {
            std::fprintf(stderr, "nothing shown after %.0f ms\n", t);
            break;
        }
        const timespec espera{0, ESPERA_NS};
        nanosleep(&espera, nullptr);
    }
    // A program that ignores the request is killed after a while.
    kill(hijo, SIGTERM);
    for (int i = 0; i < ESPERAS_FIN && waitpid(hijo, nullptr, WNOHANG) != hijo; i++) {
        const timespec espera{0, ESPERA_NS};
        nanosleep(&espera, nullptr);
        if (i + 1 == ESPERAS_FIN) {
            kill(hijo, SIGKILL);
            waitpid(hijo, nullptr, 0);
        }
    }
    XCloseDisplay(pantalla);
    return resultado;
}

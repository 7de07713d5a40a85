// The game's window on an X display, past two faults of the desktop round
// it. A window manager that is still starting may take the request to map
// the window and never act on it: SDL then waits for the window to show,
// for ever. And with no window manager at all nobody makes a full screen
// window full screen: SDL draws the screen's size into a 640x480 window,
// which shows one corner of the picture. The game talks to the display
// over a connection of its own (XCB reports errors per request, where
// Xlib's handler is the whole process's, SDL's included). That same
// process-wide reach serves once the display is gone: see
// dejarPantallaPerdida.
#include "plataforma.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* DRIVER_X11 = "x11";
// A window still unmapped this long after SDL asked for it was lost on
// the way; asked again as often, until it shows.
constexpr auto ESPERA_MAPEO = std::chrono::milliseconds(500);
constexpr auto PASO_VIGILANCIA = std::chrono::milliseconds(20);
// How long a shown full screen window is watched until it covers the
// screen, and how often it is asked meanwhile.
constexpr auto PLAZO_PANTALLA = std::chrono::seconds(5);
constexpr auto PASO_PANTALLA = std::chrono::milliseconds(200);

xcb_atom_t atomo(xcb_connection_t* x, const char* nombre)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The first 32-bit value of a window's property, or 0 where it has none
// (or the window is gone).
uint32_t propiedad(xcb_connection_t* x, xcb_window_t ventana, xcb_atom_t nombre, xcb_atom_t tipo)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(x, xcb_get_property(x, 0, ventana, nombre, tipo, 0, 1), nullptr);
    uint32_t valor = 0;
    if (r != nullptr && r->format == 32 && xcb_get_property_value_length(r) >= 4) {
        std::memcpy(&valor, xcb_get_property_value(r), sizeof valor);
    }
    std::free(r);
    return valor;
}

struct Pantalla {
    xcb_connection_t* x = nullptr;
    xcb_screen_t* raiz = nullptr;

    Pantalla()
    {
        int numero = 0;
        x = xcb_connect(nullptr, &numero);
        if (xcb_connection_has_error(x) != 0) {
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (; it.rem > 0 && numero > 0; numero--) {
            xcb_screen_next(&it);
        }
        raiz = it.rem > 0 ? it.data : nullptr;
    }
    ~Pantalla() { xcb_disconnect(x); }
    Pantalla(const Pantalla&) = delete;
    Pantalla& operator=(const Pantalla&) = delete;

    // This process's top-level window (SDL writes its pid on it), or 0:
    // a child of the root, or of the frame a window manager put round it.
    xcb_window_t propia() const { return buscar(raiz->root, 2); }

    xcb_window_t buscar(xcb_window_t padre, int niveles) const
    {
        const xcb_atom_t pid = atomo(x, "_NET_WM_PID");
        xcb_query_tree_reply_t* arbol = xcb_query_tree_reply(x, xcb_query_tree(x, padre), nullptr);
        if (arbol == nullptr || pid == XCB_ATOM_NONE) {
            std::free(arbol);
            return 0;
        }
        const xcb_window_t* hijas = xcb_query_tree_children(arbol);
        xcb_window_t hallada = 0;
        for (int i = 0; i < xcb_query_tree_children_length(arbol) && hallada == 0; i++) {
            if (propiedad(x, hijas[i], pid, XCB_ATOM_CARDINAL) == static_cast<uint32_t>(getpid())) {
                hallada = hijas[i];
            }
        }
        for (int i = 0; i < xcb_query_tree_children_length(arbol) && hallada == 0 && niveles > 1; i++) {
            hallada = buscar(hijas[i], niveles - 1);
        }
        std::free(arbol);
        return hallada;
    }

    bool mapeada(xcb_window_t ventana) const
    {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, ventana), nullptr);
        const bool si = r == nullptr || r->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(r);
        return si;
    }

    bool cubre(xcb_window_t ventana, uint16_t ancho, uint16_t alto) const
    {
        xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(x, xcb_get_geometry(x, ventana), nullptr);
        const bool si = r != nullptr && r->width >= ancho && r->height >= alto;
        std::free(r);
        return si;
    }

    // A window manager runs: the root names its check window, and that
    // window names itself (a manager that ended leaves the root's stale).
    bool hayGestor() const
    {
        const xcb_atom_t comprobacion = atomo(x, "_NET_SUPPORTING_WM_CHECK");
        const uint32_t ventana = propiedad(x, raiz->root, comprobacion, XCB_ATOM_WINDOW);
        return ventana != 0 && propiedad(x, ventana, comprobacion, XCB_ATOM_WINDOW) == ventana;
    }
};

// The full screen window made full screen whoever manages it. Its state
// says full screen, for a manager that takes it later. With no window
// manager it takes the whole screen itself; a manager is asked again, the
// fixed size SDL gave the window dropped (window managers refuse a window
// of fixed size the full screen).
void cubrirPantalla(const Pantalla& pantalla, xcb_window_t ventana)
{
    const xcb_atom_t estado = atomo(pantalla.x, "_NET_WM_STATE");
    const xcb_atom_t lleno = atomo(pantalla.x, "_NET_WM_STATE_FULLSCREEN");
    xcb_change_property(pantalla.x, XCB_PROP_MODE_REPLACE, ventana, estado, XCB_ATOM_ATOM, 32, 1, &lleno);
    if (pantalla.hayGestor()) {
        // WM_NORMAL_HINTS: 18 words, none of them in use.
        const uint32_t sinTamano[18] = {};
        xcb_change_property(pantalla.x, XCB_PROP_MODE_REPLACE, ventana, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, sinTamano);
        constexpr uint32_t ANADIR = 1, DESDE_APLICACION = 1;
        xcb_client_message_event_t pedido{};
        pedido.response_type = XCB_CLIENT_MESSAGE;
        pedido.format = 32;
        pedido.window = ventana;
        pedido.type = estado;
        pedido.data.data32[0] = ANADIR;
        pedido.data.data32[1] = lleno;
        pedido.data.data32[3] = DESDE_APLICACION;
        xcb_send_event(pantalla.x, 0, pantalla.raiz->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&pedido));
    } else {
        const uint32_t caja[] = {0, 0, pantalla.raiz->width_in_pixels, pantalla.raiz->height_in_pixels};
        xcb_configure_window(pantalla.x, ventana,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             caja);
    }
    xcb_flush(pantalla.x);
}

std::thread vigilante;
std::atomic<bool> mostrada{false};  // SDL has shown the window
std::atomic<bool> parar{false};      // the game ends

// While SDL sets the video mode, the game's window is mapped again
// whenever it has stayed unmapped for ESPERA_MAPEO. Once SDL has shown
// it, for PLAZO_PANTALLA, a full screen window that does not cover the
// screen is made to (a manager that started meanwhile missed SDL's own
// request, or there is none).
void vigilar(bool completa)
{
    Pantalla pantalla;
    if (pantalla.raiz == nullptr) {
        return;
    }
    const uint16_t ancho = pantalla.raiz->width_in_pixels, alto = pantalla.raiz->height_in_pixels;
    auto desde = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point plazo{};
    while (!parar && xcb_connection_has_error(pantalla.x) == 0) {
        std::this_thread::sleep_for(PASO_VIGILANCIA);
        const auto ahora = std::chrono::steady_clock::now();
        const xcb_window_t ventana = pantalla.propia();
        if (!mostrada) {
            if (ventana == 0 || pantalla.mapeada(ventana)) {
                desde = ahora;
            } else if (ahora - desde >= ESPERA_MAPEO) {
                xcb_map_window(pantalla.x, ventana);
                xcb_flush(pantalla.x);
                desde = ahora;
            }
            continue;
        }
        if (plazo == std::chrono::steady_clock::time_point{}) {
            plazo = ahora + PLAZO_PANTALLA;
        }
        if (!completa || ventana == 0 || ahora > plazo || pantalla.cubre(ventana, ancho, alto)) {
            return;
        }
        cubrirPantalla(pantalla, ventana);
        std::this_thread::sleep_for(PASO_PANTALLA);
    }
}

void dejarDeVigilar()
{
    parar = true;
    vigilante.join();
}

// The X server is gone (it ended, or the connection to it broke): the game
// ends at once, with one line and status 1. Xlib's own handler would call
// exit(), whose SDL_Quit then waits on the dead connection for the window
// to close, spinning for ever; nothing is left on the display to restore.
int dejarPantallaPerdida(Display* display)
{
    std::fprintf(stderr, "moflos: lost the display %s\n", DisplayString(display));
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

SDL_Surface* abrirVentana(int ancho, int alto, int bits, Uint32 opciones)
{
    char driver[32] = "";
    SDL_VideoDriverName(driver, sizeof driver);
    if (std::strcmp(driver, DRIVER_X11) != 0 || vigilante.joinable()) {
        return SDL_SetVideoMode(ancho, alto, bits, opciones);
    }
    XSetIOErrorHandler(dejarPantallaPerdida);
    vigilante = std::thread(vigilar, (opciones & SDL_FULLSCREEN) != 0);
    std::atexit(dejarDeVigilar);
    SDL_Surface* pantalla = SDL_SetVideoMode(ancho, alto, bits, opciones);
    mostrada = true;
    return pantalla;
}

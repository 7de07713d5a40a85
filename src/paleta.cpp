// The image catalogue: which file fills which slot and how it is prepared,
// the constructor that loads them all in their fixed order, and the getters
// that turn cell codes into pictures.
#include "paleta.h"

#include "fallo.h"
#include "paleta_tamanos.h"
#include "pantalla.h"
#include "plataforma.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdio>

namespace {

const char* const RAIZ = "./recursos/imagenes/";

// Preparation of a slot: keyed on pure green or not, and a surface alpha
// (SIN_ALFA leaves the surface opaque, without SDL_SRCALPHA).
constexpr bool K = true;     // keyed
constexpr bool NK = false;   // not keyed
constexpr int SIN_ALFA = -1;

struct Imagen {
    const char* ruta;  // below RAIZ
    bool clave;
    int alfa;
};

template <std::size_t N>
constexpr int cuantas(const Imagen (&)[N]) { return static_cast<int>(N); }

// bloques: slot -> file
const Imagen BLOQUES[] = {
    {"bloques/cubo_rojo.bmp", K, SIN_ALFA},            // 0
    {"bloques/cubo_verde.bmp", K, SIN_ALFA},           // 1
    {"bloques/cubo_gris.bmp", K, SIN_ALFA},            // 2
    {"bloques/cubo_oro.bmp", K, SIN_ALFA},             // 3
    {"bloques/cubo_zafiro.bmp", K, 200},               // 4
    {"bloques/cubo_esmeralda.bmp", K, 200},            // 5
    {"bloques/cubo_rubi.bmp", K, 200},                 // 6
    {"bloques/cubo_diamante.bmp", K, 200},             // 7
    {"bloques/cubo_objetivo.bmp", K, SIN_ALFA},        // 8
    {"bloques/cubo_pinchos.bmp", K, SIN_ALFA},         // 9
    {"bloques/Tierra/cubo_tierra.bmp", K, SIN_ALFA},   // 10 earth above level 0
    {"bloques/Tierra/cubo_tierra_1.bmp", K, SIN_ALFA}, // 11 earth on level 0, frames 0-3
    {"bloques/Tierra/cubo_tierra_2.bmp", K, SIN_ALFA}, // 12
    {"bloques/Tierra/cubo_tierra_3.bmp", K, SIN_ALFA}, // 13
    {"bloques/Tierra/cubo_tierra_4.bmp", K, SIN_ALFA}, // 14
    {"bloques/Laba/cubo_laba.bmp", K, SIN_ALFA},       // 15 lava, frames 0-3
    {"bloques/Laba/cubo_laba_1.bmp", K, SIN_ALFA},     // 16
    {"bloques/Laba/cubo_laba_2.bmp", K, SIN_ALFA},     // 17
    {"bloques/Laba/cubo_laba_3.bmp", K, SIN_ALFA},     // 18
    {"bloques/Laba/cubo_laba_4.bmp", K, SIN_ALFA},     // 19 never shown
};

// objetos 0-7: a moflo walking on the spot, two images per direction
const Imagen CAMINANDO[] = {
    {"objetos/heroe/DERARR/bola_1.bmp", K, SIN_ALFA},  // 0
    {"objetos/heroe/DERARR/bola_2.bmp", K, SIN_ALFA},  // 1
    {"objetos/heroe/DERABJ/bola_1.bmp", K, SIN_ALFA},  // 2
    {"objetos/heroe/DERABJ/bola_2.bmp", K, SIN_ALFA},  // 3
    {"objetos/heroe/IZQABJ/bola_1.bmp", K, SIN_ALFA},  // 4
    {"objetos/heroe/IZQABJ/bola_2.bmp", K, SIN_ALFA},  // 5
    {"objetos/heroe/IZQARR/bola_1.bmp", K, SIN_ALFA},  // 6
    {"objetos/heroe/IZQARR/bola_2.bmp", K, SIN_ALFA},  // 7
};

// A jump set: twelve keyed slots from `base`, images 1..11 of the folder and
// image 11 once more.
constexpr int IMAGENES_SALTO = 11;
constexpr int SLOTS_SALTO = 12;

struct Salto {
    int base;
    const char* carpeta;  // below RAIZ
};

const Salto SALTOS[] = {
    {8, "objetos/heroe/DERABJ/Saltando/mismo nivel/"},
    {20, "objetos/heroe/DERABJ/Saltando/nivel superior/"},
    {32, "objetos/heroe/DERABJ/Saltando/nivel inferior/"},
    {44, "objetos/heroe/IZQABJ/Saltando/mismo nivel/"},
    {56, "objetos/heroe/IZQABJ/Saltando/nivel superior/"},
    {68, "objetos/heroe/IZQABJ/Saltando/nivel inferior/"},
    {80, "objetos/heroe/DERARR/Saltando/mismo nivel/"},
    // slots 92-99 stay empty
    {100, "objetos/heroe/DERARR/Saltando/nivel superior/"},
    {112, "objetos/heroe/DERARR/Saltando/nivel inferior/"},
    {124, "objetos/heroe/IZQARR/Saltando/mismo nivel/"},
    {136, "objetos/heroe/IZQARR/Saltando/nivel superior/"},
    {148, "objetos/heroe/IZQARR/Saltando/nivel inferior/"},
};

// objetos 160-173: the soul of a lost moflo fading, the dead one, the clocks
constexpr int SLOT_MURIENDO = 160;
const Imagen FINAL_OBJETOS[] = {
    {"objetos/heroe/MURIENDO/bola_1.bmp", K, 255},   // 160
    {"objetos/heroe/MURIENDO/bola_2.bmp", K, 250},   // 161
    {"objetos/heroe/MURIENDO/bola_3.bmp", K, 240},   // 162
    {"objetos/heroe/MURIENDO/bola_4.bmp", K, 230},   // 163
    {"objetos/heroe/MURIENDO/bola_5.bmp", K, 210},   // 164
    {"objetos/heroe/MURIENDO/bola_6.bmp", K, 200},   // 165
    {"objetos/heroe/MURIENDO/bola_7.bmp", K, 200},   // 166
    {"objetos/heroe/MURIENDO/bola_8.bmp", K, 160},   // 167
    {"objetos/heroe/MURIENDO/bola_9.bmp", K, 150},   // 168
    {"objetos/heroe/MURIENDO/bola_10.bmp", K, 140},  // 169
    {"objetos/heroe/MURIENDO/bola_11.bmp", K, 130},  // 170 also ACCION_MUERTO
    {"objetos/heroe/MUERTO/bola_1.bmp", K, 120},     // 171 never shown
    {"objetos/reloj/reloj_verde.bmp", K, SIN_ALFA},  // 172
    {"objetos/reloj/reloj_rojo.bmp", K, SIN_ALFA},   // 173
};
constexpr int SLOT_MUERTO_VISTO = 170;
constexpr int SLOT_RELOJ_VERDE = 172;
constexpr int SLOT_RELOJ_ROJO = 173;

const Imagen PUNTEROS[] = {
    {"puntero/cubo.bmp", K, 200},         // 0 PUNTERO_CUBO
    {"puntero/cubo_2.bmp", K, 200},       // 1 PUNTERO_CUBO_2
    {"puntero/manzana.bmp", K, SIN_ALFA}, // 2 PUNTERO_MANZANA
};

const Imagen MASCARAS[] = {
    {"mascaras/mascara_1.bmp", K, 100},
};

const Imagen BLOQUES_INFERIORES[] = {
    {"frame_inferior/bloques/cubo_rojo.bmp", K, SIN_ALFA},    // 0 nothing / any other
    {"frame_inferior/bloques/cubo_tierra.bmp", K, SIN_ALFA},  // 1 earth
};

const Imagen OBJETOS_INFERIORES[] = {
    {"frame_inferior/vidas/bola_1.bmp", K, SIN_ALFA},   // 0 saved
    {"frame_inferior/vidas/bola_2.bmp", K, SIN_ALFA},   // 1 under way
    {"frame_inferior/vidas/bola_3.bmp", K, SIN_ALFA},   // 2 lost
    {"objetos/manzana/manzana.bmp", K, SIN_ALFA},       // 3 apple, also the apple object
    {"objetos/manzana/manzana_1.bmp", K, SIN_ALFA},     // 4 the apple just spent
};
constexpr int SLOT_MANZANA = 3;

const Imagen FRAME_RESUMEN[] = {
    {"frames/Resumen.bmp", NK, SIN_ALFA},
};
const Imagen FRAME_GAMEOVER[] = {
    {"frames/gameover.bmp", K, SIN_ALFA},  // 0
    {"frames/continue.bmp", K, SIN_ALFA},  // 1
    {"frames/The_end.bmp", K, SIN_ALFA},   // 2
};
const Imagen FRAME_FULLSCREEN[] = {
    {"frames/fullScreen.bmp", NK, 200},
};
const Imagen FRAME_PAUSE[] = {
    {"frames/pause.bmp", K, SIN_ALFA},   // 0 the pause menu and its questions
    {"frames/salida.bmp", K, SIN_ALFA},  // 1 the exit question over another scene
};
const Imagen FRAME_PRINCIPAL[] = {
    {"frames/principal_1.bmp", K, SIN_ALFA},        // 0 title
    {"frames/principal_2.bmp", K, SIN_ALFA},        // 1 title, clicked
    {"frames/principal/nube_1.bmp", K, 150},        // 2 cloud
};
// In AvisoTactil's order.
const Imagen FRAME_TACTIL[] = {
    {"frames/tactil/principal_1.bmp", K, SIN_ALFA},
    {"frames/tactil/principal_2.bmp", K, SIN_ALFA},
    {"frames/tactil/fase.bmp", NK, SIN_ALFA},
    {"frames/tactil/continue.bmp", K, SIN_ALFA},
    {"frames/tactil/gameover.bmp", K, SIN_ALFA},
};
const Imagen FRAME_FASE[] = {
    {"frames/fases/fase.bmp", NK, SIN_ALFA},   // 0 stage map
    {"frames/fases/flecha.bmp", K, SIN_ALFA},  // 1 arrow
};


// The shade ramp: levels 0-1 take the shadow, 2-22 the shine, slot 23 the
// shadow a block casts on the sea. The shine grows to 150 from level 7; its
// picture lights only the back rims of the top and every other pixel of the
// left face, since a whole white cube at that alpha would wash every high
// cube towards the same pale tint and the kinds would no longer tell apart.
constexpr int ALFA_SOMBRA_INICIAL = 50;
constexpr int PASO_SOMBRA = 30;
constexpr int ALFA_BRILLO_MAXIMO = 150;
constexpr int PASO_BRILLO = 30;
const char* const SOMBRA = "sombra/sombra.bmp";
const char* const BRILLO = "sombra/brillo.bmp";
const Imagen IMAGEN_SOMBRA_SUELO = {"sombra/sombra_bloques.bmp", K, 200};

// Where the pictures construction leaves for later go; null: each one is
// prepared as it is loaded.
std::vector<Paleta::Pendiente>* aplazadas = nullptr;

// Prepares one loaded picture for fast drawing on the screen, the way this
// platform draws (plataforma.h).
SDL_Surface* convertir(SDL_Surface* cargada, bool clave, int alfa, const char* camino)
{
    SDL_Surface* lista = prepararImagen(cargada, clave, alfa);
    if (!lista) {
        abortarCarga("cannot prepare picture", camino, SDL_GetError());
    }
    return lista;
}

// Loads one picture and checks it, then prepares it into its slot, now or
// later (aplazadas).
void poner(SDL_Surface*& destino, const char* ruta, bool clave, int alfa)
{
    char camino[256];
    std::snprintf(camino, sizeof camino, "%s%s", RAIZ, ruta);
    SDL_Surface* cargada = cargarImagen(camino);
    if (!cargada) {
        abortarCarga("cannot load picture", camino, IMG_GetError());
    }
    char motivo[64];
    if (!tamanoAdmitido(ruta, cargada->w, cargada->h, motivo, sizeof motivo)) {
        abortarCarga("picture of the wrong size", camino, motivo);
    }
    if (aplazadas != nullptr) {
        aplazadas->push_back({&destino, cargada, clave, alfa, camino});
    } else {
        destino = convertir(cargada, clave, alfa, camino);
    }
}

void poner(SDL_Surface*& destino, const Imagen& imagen)
{
    poner(destino, imagen.ruta, imagen.clave, imagen.alfa);
}

template <std::size_t N>
void llenar(SDL_Surface* (&slots)[N], const Imagen* tabla, int cuantos, int desde = 0)
{
    for (int i = 0; i < cuantos; ++i) {
        poner(slots[desde + i], tabla[i]);
    }
}

template <std::size_t N>
void liberar(SDL_Surface* (&slots)[N])
{
    for (SDL_Surface*& s : slots) {
        if (s) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
    }
}

// A slot of a member, or null for an index outside it.
template <std::size_t N>
SDL_Surface* slot(SDL_Surface* const (&slots)[N], int i)
{
    return (i >= 0 && i < static_cast<int>(N)) ? slots[i] : nullptr;
}

// Row of the moflo table by direction (DERARR, DERABJ, IZQABJ, IZQARR).
int indiceDireccion(int direccion)
{
    switch (direccion) {
    case DERARR: return 0;
    case DERABJ: return 1;
    case IZQABJ: return 2;
    case IZQARR: return 3;
    default: return -1;
    }
}

// First slot of each jump set, by direction in the order above.
const int BASE_MISMO_NIVEL[4] = {80, 8, 44, 124};
const int BASE_NIVEL_SUPERIOR[4] = {100, 20, 56, 136};
const int BASE_NIVEL_INFERIOR[4] = {112, 32, 68, 148};
constexpr int IMAGENES_CAMINANDO = 2;

}  // namespace

void Paleta::leerArchivosAntes()
{
    leerImagenesAntes(RAIZ);
}

Paleta::Paleta()
    : bloques(), fondos(), objetos(), puntero(), sombras(), mascaras(),
      bloques_inferiores(), objetos_inferiores(), frame_resumen(), frame_gameover(),
      frame_fullScreen(), frame_pause(), frame_principal(), frame_fase(), frame_tactil()
{
    // The title's pictures first, prepared at once: the first frame shows
    // them. The rest are prepared while that frame waits to be shown.
    llenar(frame_principal, FRAME_PRINCIPAL, cuantas(FRAME_PRINCIPAL));
    for (int i = 0; i < FRAMES_MAR; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "fondos/mar/fondo_%d.bmp", i + 1);
        poner(fondos[i], ruta, false, SIN_ALFA);
    }
    llenar(mascaras, MASCARAS, cuantas(MASCARAS));

    aplazadas = &pendientes_;
    llenar(frame_tactil, FRAME_TACTIL, cuantas(FRAME_TACTIL));
    llenar(frame_fase, FRAME_FASE, cuantas(FRAME_FASE));
    llenar(frame_resumen, FRAME_RESUMEN, cuantas(FRAME_RESUMEN));
    llenar(frame_gameover, FRAME_GAMEOVER, cuantas(FRAME_GAMEOVER));
    llenar(frame_pause, FRAME_PAUSE, cuantas(FRAME_PAUSE));
    llenar(frame_fullScreen, FRAME_FULLSCREEN, cuantas(FRAME_FULLSCREEN));
    llenar(bloques_inferiores, BLOQUES_INFERIORES, cuantas(BLOQUES_INFERIORES));
    llenar(objetos_inferiores, OBJETOS_INFERIORES, cuantas(OBJETOS_INFERIORES));

    llenar(bloques, BLOQUES, cuantas(BLOQUES));

    llenar(objetos, CAMINANDO, cuantas(CAMINANDO));
    for (const Salto& salto : SALTOS) {
        for (int i = 0; i < SLOTS_SALTO; ++i) {
            int imagen = (i < IMAGENES_SALTO ? i : IMAGENES_SALTO - 1) + 1;
            char ruta[128];
            std::snprintf(ruta, sizeof ruta, "%sbola_saltando_%d.bmp", salto.carpeta, imagen);
            poner(objetos[salto.base + i], ruta, true, SIN_ALFA);
        }
    }
    llenar(objetos, FINAL_OBJETOS, cuantas(FINAL_OBJETOS), SLOT_MURIENDO);

    llenar(puntero, PUNTEROS, cuantas(PUNTEROS));

    // The shade ramp, as two loops: shadow fading out over the lowest
    // levels, then shine growing up to a ceiling.
    int nivel = 0;
    for (int alfa = ALFA_SOMBRA_INICIAL; nivel < NIVELES_SOMBRA && alfa >= 0; ++nivel) {
        poner(sombras[nivel], SOMBRA, true, alfa);
        alfa = alfa - nivel - PASO_SOMBRA;
    }
    for (int alfa = 0; nivel < NIVELES_SOMBRA; ++nivel) {
        if (alfa > ALFA_BRILLO_MAXIMO - 1) {
            alfa = ALFA_BRILLO_MAXIMO;
        }
        poner(sombras[nivel], BRILLO, true, alfa);
        alfa = alfa + nivel + PASO_BRILLO;
    }
    poner(sombras[SOMBRA_SUELO], IMAGEN_SOMBRA_SUELO);
    aplazadas = nullptr;
    olvidarImagenesLeidas();
}

bool Paleta::prepararPendientes()
{
    if (pendientes_.empty()) {
        return false;
    }
    for (const Pendiente& p : pendientes_) {
        *p.slot = convertir(p.cargada, p.clave, p.alfa, p.camino.c_str());
    }
    pendientes_.clear();
    pendientes_.shrink_to_fit();
    olvidarImagenesLeidas();  // what the reading thread's arena held is free now
    return true;
}

Paleta::~Paleta()
{
    derivadas_.reset();  // its pictures are made from these
    for (const Pendiente& p : pendientes_) {
        SDL_FreeSurface(p.cargada);
    }
    // Every slot holds its own surface (a file loaded twice gives two).
    liberar(bloques);
    liberar(fondos);
    liberar(objetos);
    liberar(puntero);
    liberar(sombras);
    liberar(mascaras);
    liberar(bloques_inferiores);
    liberar(objetos_inferiores);
    liberar(frame_resumen);
    liberar(frame_gameover);
    liberar(frame_fullScreen);
    liberar(frame_pause);
    liberar(frame_principal);
    liberar(frame_fase);
    liberar(frame_tactil);
}

SDL_Surface* Paleta::getBloque(int tipoBloque, int nivel)
{
    listas();
    const int tipo = tipoBloque >> DESPLAZAMIENTO_TIPO_BLOQUE;
    const int frame = (tipoBloque & MASCARA_FRAME_BLOQUE) >> DESPLAZAMIENTO_FRAME_BLOQUE;
    if (tipo == (CUBO_TIERRA >> DESPLAZAMIENTO_TIPO_BLOQUE) && nivel == 0) {
        return slot(bloques, 11 + frame);
    }
    if (tipo == (CUBO_LABA >> DESPLAZAMIENTO_TIPO_BLOQUE)) {
        return slot(bloques, 15 + frame);
    }
    if (tipo >= (CUBO_ROJO >> DESPLAZAMIENTO_TIPO_BLOQUE) && tipo <= (CUBO_DOCE >> DESPLAZAMIENTO_TIPO_BLOQUE)) {
        return slot(bloques, tipo - 1);
    }
    return nullptr;
}

SDL_Surface* Paleta::getObjeto(int tipoObjeto)
{
    listas();
    const int tipo = tipoObjeto & MASCARA_TIPO_OBJETO;
    if (tipo == OBJETO_MANZANA) {
        return objetos_inferiores[SLOT_MANZANA];
    }
    if (tipo == OBJETO_RELOJ_VERDE) {
        return objetos[SLOT_RELOJ_VERDE];
    }
    if (tipo == OBJETO_RELOJ_ROJO) {
        return objetos[SLOT_RELOJ_ROJO];
    }
    if (tipo != OBJETO_MOFLO && tipo != OBJETO_MOFLO_2) {
        return nullptr;
    }
    const int d = indiceDireccion(tipoObjeto & MASCARA_DIRECCION);
    if (d < 0) {
        return nullptr;
    }
    const int n = (tipoObjeto & MASCARA_FRAME_OBJETO) >> DESPLAZAMIENTO_FRAME_OBJETO;
    switch (tipoObjeto & MASCARA_ACCION) {
    case ACCION_CAMINANDO: return objetos[IMAGENES_CAMINANDO * d + n % IMAGENES_CAMINANDO];
    case ACCION_SALTANDO_MISMO_NIVEL: return slot(objetos, BASE_MISMO_NIVEL[d] + n);
    case ACCION_SALTANDO_NIVEL_SUPERIOR: return slot(objetos, BASE_NIVEL_SUPERIOR[d] + n);
    case ACCION_SALTANDO_NIVEL_INFERIOR: return slot(objetos, BASE_NIVEL_INFERIOR[d] + n);
    case ACCION_MURIENDO: return slot(objetos, SLOT_MURIENDO + n);
    case ACCION_MUERTO: return objetos[SLOT_MUERTO_VISTO];
    default: return nullptr;
    }
}

SDL_Surface* Paleta::getFondo(int tipoFondo)
{
    return slot(fondos, (tipoFondo & MASCARA_FRAME_FONDO) >> DESPLAZAMIENTO_FRAME_FONDO);
}

SDL_Surface* Paleta::getPuntero(int tipoPuntero)
{
    listas();
    return slot(puntero, tipoPuntero - 1);
}

SDL_Surface* Paleta::getSombra(int tipoSombra)
{
    listas();
    return slot(sombras, tipoSombra);
}

SDL_Surface* Paleta::getMascara(int tipoMascara)
{
    return slot(mascaras, tipoMascara);
}

SDL_Surface* Paleta::getBloqueInferior(int tipobloque)
{
    listas();
    return bloques_inferiores[tipobloque == CUBO_TIERRA ? 1 : 0];
}

SDL_Surface* Paleta::getObjetoInferior(int tipoobjeto)
{
    listas();
    return slot(objetos_inferiores, tipoobjeto);
}

SDL_Surface* Paleta::getPrincipal(int frame)
{
    return slot(frame_principal, frame);
}

SDL_Surface* Paleta::getFase(int frame)
{
    listas();
    return slot(frame_fase, frame);
}

SDL_Surface* Paleta::getResumen() { listas(); return frame_resumen[0]; }
SDL_Surface* Paleta::getGameOver() { listas(); return frame_gameover[0]; }
SDL_Surface* Paleta::getContinue() { listas(); return frame_gameover[1]; }
SDL_Surface* Paleta::getTheEnd() { listas(); return frame_gameover[2]; }
SDL_Surface* Paleta::getPause() { listas(); return frame_pause[0]; }
SDL_Surface* Paleta::getSalida() { listas(); return frame_pause[1]; }
SDL_Surface* Paleta::getFrameFullScreen() { listas(); return frame_fullScreen[0]; }

SDL_Surface* Paleta::getTactil(int aviso)
{
    listas();
    return slot(frame_tactil, aviso);
}

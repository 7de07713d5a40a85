// The font check in the browser: Emscripten's SDL_ttf draws with the
// canvas, naming the font file as a CSS font family, and the page declares
// that family from the game's font file. Until it has loaded, or if it
// failed to, the browser draws every text in another font of its own, so
// the check is that the family is there and loaded. A letter missing from
// the font would be drawn from another font too: only the whole face can
// be checked here.
#include "plataforma.h"

#include "web/arranque.h"

#include <emscripten.h>

namespace {

// Whether the page holds a loaded font face of family `familia` (the
// family as the page names it, in quotes or not).
EM_JS(int, caraCargada, (const char* familia), {
    var nombre = UTF8ToString(familia);
    var cargada = 0;
    document.fonts.forEach(function(cara) {
        if (cara.family.replace(/[\x22\x27]/g, "") === nombre && cara.status === "loaded") {
            cargada = 1;
        }
    });
    return cargada;
});

}  // namespace

const char* faltaEnFuente(TTF_Font* fuente, const char* archivo, const char* letras)
{
    (void)letras;
    cederSiToca();
    if (fuente == nullptr || caraCargada(archivo) == 0) {
        return "the page has not loaded it";
    }
    return nullptr;
}

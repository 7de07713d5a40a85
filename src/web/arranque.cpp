#include "web/arranque.h"

#include <emscripten.h>

namespace {

// A slice of the start-up, in ms: on a phone's CPU some times slower a
// slice still stays below the 50 ms a browser counts as a long task.
constexpr double RODAJA_ARRANQUE_MS = 4.0;

// The wait for the browser's next task: a message to the page itself,
// which comes back at once, where a timer is held back a few ms once a few
// have followed each other. Asyncify unwinds the program meanwhile, so this
// is one of its imports in the program that yields (src/web/pagina.cmake).
EM_JS(void, esperarTarea, (), {
    Asyncify.handleSleep(function(despertar) {
        var canal = new MessageChannel();
        canal.port1.onmessage = function() {
            canal.port1.close();
            callUserCallback(despertar);
        };
        canal.port2.postMessage(0);
    });
});

bool cediendo = false;
double finRodaja = 0.0;  // when the running slice is up (ms of emscripten_get_now)

}  // namespace

void cederAlCargar(bool ceder)
{
    cediendo = ceder;
    finRodaja = 0.0;
}

void cederSiToca()
{
    if (cediendo && emscripten_get_now() >= finRodaja) {
        esperarTarea();
        finRodaja = emscripten_get_now() + RODAJA_ARRANQUE_MS;
    }
}

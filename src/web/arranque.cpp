#include "web/arranque.h"

#include <emscripten.h>

namespace {

// A slice of the start-up, in ms: on a phone's CPU some times slower a
// slice still stays below the 50 ms a browser counts as a long task.
constexpr double RODAJA_ARRANQUE_MS = 8.0;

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
        emscripten_sleep(0);
        finRodaja = emscripten_get_now() + RODAJA_ARRANQUE_MS;
    }
}

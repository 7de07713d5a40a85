// Start-up failures: one line on standard error, and for the fatal ones
// exit status 1.
#include "fallo.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// Reports go through stdio, while SilencioAjeno redirects descriptor 2 itself, so text that
// bypasses stdio is dropped too. A message from abortarCarga or avisar printed while one lives is
// lost as well: end it first.
void abortarCarga(const char* que, const char* ruta, const char* motivo)
{
    const char* porque = motivo ? motivo : SDL_GetError();
    std::fprintf(stderr, "moflos: %s %s: %s\n", que, ruta, (porque && *porque) ? porque : "unknown error");
    std::fflush(stderr);
    std::exit(1);
}

void avisar(const char* que, const char* motivo, const char* despues)
{
    std::fprintf(stderr, "moflos: %s: %s; %s\n", que, (motivo && *motivo) ? motivo : "unknown error", despues);
    std::fflush(stderr);
}

SilencioAjeno::SilencioAjeno() : errores(-1)
{
    std::fflush(stderr);
    const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nulo < 0) {
        return;
    }
    // Copied before dup2 replaces descriptor 2; without a copy nothing is redirected, as nothing
    // could be restored.
    errores = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (errores >= 0) {
        dup2(nulo, STDERR_FILENO);
    }
    close(nulo);
}

SilencioAjeno::~SilencioAjeno()
{
    if (errores >= 0) {
        dup2(errores, STDERR_FILENO);
        close(errores);
    }
}

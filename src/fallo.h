// The one way start-up gives up: a missing or unreadable file, or no
// display, ends the program with one clear line and a non-zero status.
#ifndef MOFLOS_FALLO_H
#define MOFLOS_FALLO_H

// Prints "moflos: <que> <ruta>: <motivo>" to standard error and exits with
// status 1. `motivo` may be null (then SDL_GetError() is used).
[[noreturn]] void abortarCarga(const char* que, const char* ruta, const char* motivo);

// A start-up step the game plays on without: "moflos: <que>: <motivo>;
// <despues>" on standard error, once.
void avisar(const char* que, const char* motivo, const char* despues);

// While one lives, what the libraries write to standard error is dropped:
// the sound and display libraries print lines of their own (ALSA's with no
// sound card, Wayland's with no session) before the game's one line says
// the same in its words.
class SilencioAjeno {
public:
    SilencioAjeno();
    ~SilencioAjeno();
    SilencioAjeno(const SilencioAjeno&) = delete;
    SilencioAjeno& operator=(const SilencioAjeno&) = delete;

private:
    int errores;  // standard error, kept aside; -1 if it could not be
};

#endif

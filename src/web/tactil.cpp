// The page tells the game it is played by touch (tactil.js): from then on
// the game's prompts say TAP where they say CLICK.
#include "main.h"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void moflosPantallaTactil()
{
    pantallaTactil = true;
}

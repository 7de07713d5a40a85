// The browser build ships every picture and sound compressed, under the
// game's own paths with another extension.
#ifndef MOFLOS_RUTA_WEB_H
#define MOFLOS_RUTA_WEB_H

#include <string>

// `ruta` with its extension (from the last dot of the file name on)
// replaced by `extension`.
inline std::string conExtension(const char* ruta, const char* extension)
{
    std::string nueva(ruta);
    const std::string::size_type punto = nueva.rfind('.');
    const std::string::size_type barra = nueva.rfind('/');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) {
        nueva.erase(punto);
    }
    return nueva + extension;
}

#endif

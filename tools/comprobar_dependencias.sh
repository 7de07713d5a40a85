#!/usr/bin/env bash
# CI, on a machine set up by tools/dependencias.sh: every package that each
# set-up command needs is named in that command's list (dependencias.sh
# --lista), or is pulled in by one that is. What each command needs is read
# from the build itself: the programs and pkg-config modules CMake looks
# for, the CMake packages it finds, the Python modules the generators
# import, the programs the test scripts check for and the browser the
# browser tests drive; with the few programs the build runs by name. Each is
# traced with dpkg to the package that installed it here. Installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

fallos=0
fallar() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

# Names found by a pattern of grep -E in files, the name being the pattern's
# last word: buscar <pattern> <files...>
buscar() {
  local patron=$1
  shift
  grep -hoE "$patron" "$@" 2>/dev/null | awk '{print $NF}' | tr -d ')' | sort -u || true
}

# The package a file on this machine came from, or nothing.
paquete_de() {
  local ruta
  ruta=$(readlink -f "$1")
  # Debian's merged /usr: the file may be listed under /bin or /lib.
  { dpkg -S "$ruta" 2>/dev/null || dpkg -S "${ruta#/usr}" 2>/dev/null || true; } | head -n1 | cut -d: -f1
}

# Every need of one command as "<kind> <name>" lines.
necesidades() {
  local cmake_juego=(CMakeLists.txt src/CMakeLists.txt cmake/endurecer.cmake cmake/instalar.cmake
    tools/CMakeLists.txt tools/*.cmake packaging/*.cmake)
  case "$1" in
    juego)
      buscar 'find_program\([A-Z0-9_]+ [A-Za-z0-9_.+-]+' "${cmake_juego[@]}" | sed 's/^/programa /'
      grep -hoE 'pkg_check_modules\([^)]*\)' "${cmake_juego[@]}" |
        sed -E 's/pkg_check_modules\([A-Z0-9_]+//; s/\)//; s/REQUIRED|IMPORTED_TARGET|QUIET//g' |
        tr ' ' '\n' | grep . | sed 's/^/modulo /'
      # Run by name: the build chain, and CPack's Debian generator's tools.
      printf 'programa %s\n' cmake make c++ pkg-config file dpkg-shlibdeps
      buscar '^(import|from) [A-Za-z_]+' tools/*.py | sed 's/^/python /'
      ;;
    web)
      printf 'programa %s\n' cmake make emcc emcmake node oggenc
      echo "archivo /usr/share/nodejs/acorn/package.json"
      buscar '^(import|from) [A-Za-z_]+' tools/*.py | sed 's/^/python /'
      ;;
    pruebas)
      necesidades juego
      necesidades web
      local cmake_pruebas=(tests/*.cmake tests/CMakeLists.txt bench/CMakeLists.txt)
      buscar 'find_program\([A-Z0-9_]+ [A-Za-z0-9_.+-]+' "${cmake_pruebas[@]}" | sed 's/^/programa /'
      grep -hoE 'pkg_check_modules\([^)]*\)' "${cmake_pruebas[@]}" |
        sed -E 's/pkg_check_modules\([A-Z0-9_]+//; s/\)//; s/REQUIRED|IMPORTED_TARGET|QUIET//g' |
        tr ' ' '\n' | grep . | sed 's/^/modulo /'
      buscar 'find_package\([A-Za-z0-9_]+' "${cmake_pruebas[@]}" | sed 's/^find_package(//; s/^/cmake /'
      { grep -hoE '^ *for programa in [^;]*' tests/*/*.sh tools/*.sh packaging/*.sh | sed 's/.*for programa in //' | tr ' ' '\n'
        buscar 'command -v [a-z0-9_-]+' tests/*/*.sh tools/*.sh packaging/*.sh; } |
        grep . | sort -u | sed 's/^/programa /'
      buscar '^(import|from) [A-Za-z_]+' tests/*/*.py | sed 's/^/python /'
      # The browser the browser tests drive, and the helper it needs to
      # sandbox itself where unprivileged user namespaces are off.
      grep -hoE '"/usr/bin/[a-z0-9_-]+"' tests/web/*.cjs | tr -d '"' | sed 's/^/archivo /'
      echo "archivo /usr/lib/chromium/chrome-sandbox"
      ;;
  esac
}

# The file on this machine that meets a need, or nothing.
archivo_de() {
  local tipo=$1 nombre=$2
  case "$tipo" in
    # Debian's own first: the build names /usr/bin/python3 outright.
    programa) [ -x "/usr/bin/$nombre" ] && echo "/usr/bin/$nombre" || command -v "$nombre" 2>/dev/null || true ;;
    archivo) [ -e "$nombre" ] && echo "$nombre" || true ;;
    modulo) pkg-config --path "$nombre" 2>/dev/null || true ;;
    cmake) dpkg -S "/${nombre}Config.cmake" "/${nombre,,}-config.cmake" "/Find${nombre}.cmake" 2>/dev/null |
             head -n1 | sed 's/^[^:]*: //' || true ;;
    python)
      # The project's own modules and Python's standard library are no
      # package of their own to name.
      /usr/bin/python3 - "$nombre" <<'EOF' 2>/dev/null || true
import importlib.util, sys, sysconfig
modulo = importlib.util.find_spec(sys.argv[1])
if modulo and modulo.origin and "dist-packages" in modulo.origin:
    print(modulo.origin)
EOF
      ;;
  esac
}

for modo in juego web pruebas; do
  opcion=()
  [ "$modo" = pruebas ] || opcion=("--$modo")
  orden="dependencias.sh${opcion[*]:+ ${opcion[*]}}"
  mapfile -t lista < <(bash tools/dependencias.sh "${opcion[@]}" --lista)
  # The listed packages and everything they pull in, as installed here.
  cubiertos=" $(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${lista[@]}" 2>/dev/null | grep -v '^ ' | sed 's/:.*//' |
    sort -u | tr '\n' ' ') "
  vistas=0
  while read -r tipo nombre; do
    [ -n "$nombre" ] || continue
    archivo=$(archivo_de "$tipo" "$nombre")
    if [ -z "$archivo" ]; then
      # Python's names that are the project's own, and CMake's optional
      # packages, may be absent; everything else must be here.
      case "$tipo" in python | cmake) continue ;; esac
      fallar "$orden: $tipo $nombre is not on this machine"
      continue
    fi
    paquete=$(paquete_de "$archivo")
    if [ -z "$paquete" ]; then
      fallar "$orden: $tipo $nombre ($archivo) comes from no Debian package"
    elif [[ "$cubiertos" != *" $paquete "* ]] &&
      [ "$(dpkg-query -W -f='${Essential}' "$paquete" 2>/dev/null)" != yes ]; then
      # Debian's essential packages are on every system.
      fallar "$orden: $tipo $nombre comes from $paquete, which its list neither names nor pulls in"
    fi
    vistas=$((vistas + 1))
  done < <(necesidades "$modo" | sort -u)
  echo "ok   $orden: $vistas needs traced to the packages of its list"
done
[ "$fallos" -eq 0 ]

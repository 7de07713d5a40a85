#!/usr/bin/env bash
# The game writes no file: it runs for a few seconds in a copy of its asset
# tree made read-only, with a fresh read-only HOME, and afterwards both
# trees list exactly as before (names, kinds, sizes, modes and modification
# times). Run as root, chmod stops nothing, so the listing is the proof;
# where strace is installed, the game's own file calls are checked too: no
# file is opened for writing, created, renamed or removed outside /dev,
# both on the title screen of the game itself and through every scene of
# a random-play run (the fuzz_eventos driver of BUILD/herramientas).
# Usage: solo_lectura.sh BUILD
. "$(dirname "$0")/comun.sh"
build=$(cd "$1" && pwd)
MOFLOS=$build/moflos
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
copiarArbol "$build" "$tmp/juego"
mkdir "$tmp/casa"
chmod -R a-w "$tmp/juego" "$tmp/casa"

listar() {
  find "$tmp/juego" "$tmp/casa" -printf '%p %y %s %m %T@\n' | sort
}
antes=$(listar)
sleep 1  # a file written now would carry a later time
ejecutar "$tmp/juego" 4 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$tmp/casa" \
  XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= XDG_STATE_HOME=
[ "$rc" = 124 ] || fallar "the game ended with status $rc in a read-only directory"
despues=$(listar)
if [ "$antes" != "$despues" ]; then
  diff <(printf '%s\n' "$antes") <(printf '%s\n' "$despues") >&2 || true
  fallar "the working directory or HOME changed"
fi
echo "ok: working directory and HOME unchanged ($(printf '%s\n' "$antes" | wc -l) entries)"

# rastrear NAME SECONDS COMMAND...: the file calls of COMMAND run in the
# read-only copy; fails on any call that writes.
rastrear() {
  local nombre=$1 segundos=$2
  shift 2
  local registro=$tmp/strace_$nombre.txt
  chmod u+w "$tmp"
  (cd "$tmp/juego" && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$tmp/casa" \
     timeout -s TERM "$segundos" strace -f -qq -o "$registro" \
     -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,ftruncate \
     "$@" >/dev/null 2>&1) || true
  [ -s "$registro" ] || fallar "$nombre: strace recorded nothing"
  local escrituras
  escrituras=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir|rename|unlink|truncate' "$registro" |
               grep -v -E '"/dev/|"/proc/|"/sys/|= -1 E' || true)
  if [ -n "$escrituras" ]; then
    printf '%s\n' "$escrituras" >&2
    fallar "$nombre: files opened for writing"
  fi
  echo "ok: $nombre: strace saw $(grep -c . "$registro") file calls, none writing"
}

if command -v strace >/dev/null; then
  rastrear title 4 "$MOFLOS"
  if [ -x "$build/herramientas/fuzz_eventos" ]; then
    rastrear every_scene 300 "$build/herramientas/fuzz_eventos" --turnos 20000 --semilla 2 --todas-las-escenas
  fi
  [ "$(listar)" = "$antes" ] || fallar "the working directory or HOME changed during the traced runs"
fi

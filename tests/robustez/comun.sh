# Shared by the start-up fault scripts: a private copy of the game's asset
# tree (directories made anew, files as symlinks into the build tree, so a
# file can be taken away or replaced without touching the build) and one run
# of the built game in it.
set -euo pipefail

# copiarArbol BUILD DESTINO: recursos/ and ARCADE_N.ttf of BUILD, linked.
copiarArbol() {
  mkdir -p "$2"
  cp -rs "$1/recursos" "$2/"
  ln -s "$1/ARCADE_N.ttf" "$2/ARCADE_N.ttf"
}

# ejecutar DIR SEGUNDOS [VAR=valor ...]: runs the game in DIR for at most
# SEGUNDOS; sets $rc and $errores (standard error).
ejecutar() {
  local dir=$1 segundos=$2
  shift 2
  set +e
  errores=$(cd "$dir" && env "$@" timeout -s TERM "$segundos" "$MOFLOS" 2>&1 >/dev/null)
  rc=$?
  set -e
}

fallar() {
  echo "FAIL: $*" >&2
  [ -n "${errores:-}" ] && printf 'standard error was:\n%s\n' "$errores" >&2
  exit 1
}

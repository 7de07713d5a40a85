#!/bin/sh
# Launcher check: installs the build tree into prefixes with spaces and
# quotes and starts the installed launcher from elsewhere: relocated, through
# a symlink, copied away from its data (the install-time fallback), with
# arguments. A stand-in game records where it was started and with how many
# arguments; the real game must then run headless without a word on stderr.
#   probar_lanzador.sh <build dir> <scratch dir>
set -u
build=$1
trabajo=$2
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

rm -rf "$trabajo"
mkdir -p "$trabajo/otro sitio" "$trabajo/enlaces" "$trabajo/suelto"
informe="$trabajo/informe"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

instalar() { # <prefix> [<destdir>]
  DESTDIR=${2:-} cmake --install "$build" --prefix "$1" >"$trabajo/instalar.log" 2>&1 \
    || { cat "$trabajo/instalar.log"; echo "FAIL: cmake --install --prefix $1"; exit 1; }
}
suplantar() { # <program dir>: the stand-in game that reports its directory and arguments
  rm -f "$1/moflos"
  printf '#!/bin/sh\n{ pwd -P; echo "$#"; } > "$MOFLOS_INFORME"\n' > "$1/moflos"
  chmod +x "$1/moflos"
}
comprobar() { # <case> <launcher> <expected data dir>
  rm -f "$informe"
  (cd "$trabajo/otro sitio" && MOFLOS_INFORME="$informe" "$2" -x "uno dos") \
    || falla "$1: launcher exited with status $?"
  esperado=$(cd "$3" && pwd -P)
  if [ ! -f "$informe" ]; then
    falla "$1: the game was not started"
  elif [ "$(sed -n 1p "$informe")" != "$esperado" ]; then
    falla "$1: game started in '$(sed -n 1p "$informe")', not in '$esperado'"
  elif [ "$(sed -n 2p "$informe")" != 0 ]; then
    falla "$1: game got $(sed -n 2p "$informe") arguments, not none"
  else
    echo "ok: $1"
  fi
}

# A prefix moved after installing: the staged tree is the only copy.
reubicada="$trabajo/raíz reubicada"
instalar "/opt/moflos juego" "$reubicada"
lanzador="$reubicada/opt/moflos juego/games/moflos"
datos="$reubicada/opt/moflos juego/share/games/moflos"
programas="$reubicada/opt/moflos juego/lib/games/moflos"

# The real game, headless, for a few seconds: still running or a clean exit,
# nothing on stderr.
(cd "$trabajo/otro sitio" && timeout -k 2 4 "$lanzador" -x >"$trabajo/salida" 2>"$trabajo/errores")
estado=$?
if [ "$estado" -ne 0 ] && [ "$estado" -ne 124 ]; then
  falla "real game: exit status $estado"; cat "$trabajo/errores"
elif [ -s "$trabajo/errores" ]; then
  falla "real game wrote to stderr:"; cat "$trabajo/errores"
else
  echo "ok: real game ran headless from another directory (status $estado)"
fi

suplantar "$programas"
comprobar "relocated prefix" "$lanzador" "$datos"
ln -s "$lanzador" "$trabajo/enlaces/moflos"
comprobar "through a symlink" "$trabajo/enlaces/moflos" "$datos"

# A launcher copied away from its prefix falls back to the installed directory.
prefijo="$trabajo/prefijo con 'comilla' y \$signo"
instalar "$prefijo"
suplantar "$prefijo/lib/games/moflos"
cp "$prefijo/games/moflos" "$trabajo/suelto/moflos"
comprobar "install-time fallback" "$trabajo/suelto/moflos" "$prefijo/share/games/moflos"

if [ "$fallos" -ne 0 ]; then
  echo "$fallos launcher check(s) failed"
  exit 1
fi
rm -rf "$trabajo"

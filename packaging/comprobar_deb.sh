#!/usr/bin/env bash
# The built Debian package as a packager checks it: its dependencies cover
# every library the game links, a clean system installs it with sdl12-compat,
# lintian finds nothing wrong, the program carries Debian's hardening, and
# the package stays light. Scratch files stay in the given directory.
#   comprobar_deb.sh <package> <scratch dir>
set -euo pipefail
paquete=$(realpath "$1")
trabajo=$2
peso_maximo=15000000   # bytes: 15 MB
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

rm -rf "$trabajo"
mkdir -p "$trabajo"
dpkg-deb -x "$paquete" "$trabajo/raiz"
programa="$trabajo/raiz/usr/lib/games/moflos/moflos"
[ -x "$programa" ] || { echo "FAIL: the package has no /usr/lib/games/moflos/moflos"; exit 1; }

# Every shared library the game links must be covered by the dependencies:
# by the package that ships it here, or by a name that package provides.
depende=" $(dpkg-deb -f "$paquete" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | tr '\n' ' ') "
cubiertas=yes
for biblioteca in $(objdump -p "$programa" | awk '/NEEDED/ {print $2}'); do
  cubierta=no
  for dueno in $(dpkg -S "*/$biblioteca" 2>/dev/null | awk -v b="/$biblioteca" \
      'substr($0, length($0) - length(b) + 1) == b { sub(/: .*/, ""); gsub(/:[a-z0-9]+/, ""); gsub(/,/, " "); print }'); do
    for nombre in "$dueno" $(dpkg-query -W -f='${Provides}' "$dueno" 2>/dev/null | sed 's/([^)]*)//g; s/,/ /g'); do
      case "$depende" in *" $nombre "*) cubierta=yes ;; esac
    done
  done
  [ "$cubierta" = yes ] || { falla "no dependency covers $biblioteca"; cubiertas=no; }
done
[ "$cubiertas" = yes ] && echo "ok: the dependencies cover every library the game links"

# A clean system: apt, simulating against an empty package state, must pull
# in sdl12-compat's libSDL, not the classic one. The package caches are not
# written, so nothing outside the scratch directory changes.
: > "$trabajo/estado_vacio"
if apt-get -s -o Dir::State::status="$trabajo/estado_vacio" \
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
    install "$paquete" >"$trabajo/simulacion" 2>&1; then
  grep -E '^Inst (libsdl|moflos)' "$trabajo/simulacion" | sed 's/^/  /'
  if ! grep -q '^Inst libsdl1\.2-compat-shim ' "$trabajo/simulacion"; then
    falla "a clean install does not pull in libsdl1.2-compat-shim"
  elif grep -q '^Inst libsdl1\.2debian ' "$trabajo/simulacion"; then
    falla "a clean install pulls in the classic libsdl1.2debian"
  else
    echo "ok: a clean install resolves SDL 1.2 to sdl12-compat"
  fi
else
  cat "$trabajo/simulacion"
  falla "apt cannot install the package on a clean system (are the package lists there? apt-get update)"
fi

# lintian: no error and no warning; informational tags are shown, not fatal.
if command -v lintian >/dev/null; then
  TMPDIR="$trabajo" lintian --display-info "$paquete" >"$trabajo/lintian" 2>&1 || true
  grep -v '^running with root privileges' "$trabajo/lintian" | sed 's/^/  /' || true
  errores=$(grep -c '^E: ' "$trabajo/lintian" || true)
  avisos=$(grep -c '^W: ' "$trabajo/lintian" || true)
  if [ "$errores" -ne 0 ] || [ "$avisos" -ne 0 ]; then
    falla "lintian: $errores error(s), $avisos warning(s)"
  else
    echo "ok: lintian: 0 errors, 0 warnings"
  fi
else
  echo "SKIP: lintian is not installed"
fi

# Debian's hardening, seen in the shipped program: full relro (a read-only
# relocation segment, bound now), the stack protector and fortified calls.
# Each listing is read whole first: grep -q stopping early would break the
# pipe, and pipefail would take that for a miss.
faltan=()
cabeceras=$(readelf -lW "$programa")
dinamica=$(readelf -dW "$programa")
simbolos=$(readelf --dyn-syms -W "$programa")
grep -q 'GNU_RELRO' <<<"$cabeceras" || faltan+=(relro)
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dinamica" || faltan+=(bindnow)
grep -q ' __stack_chk_fail' <<<"$simbolos" || faltan+=("stack protector")
grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$simbolos" || faltan+=(fortify)
if [ ${#faltan[@]} -ne 0 ]; then
  falla "the program lacks hardening: ${faltan[*]}"
else
  echo "ok: the program is hardened (relro, bindnow, stack protector, fortify)"
fi

peso=$(stat -c %s "$paquete")
instalado=$(dpkg-deb -f "$paquete" Installed-Size)
if [ "$peso" -gt "$peso_maximo" ]; then
  falla "the package weighs $peso bytes, more than $peso_maximo"
else
  echo "ok: the package weighs $peso bytes (at most $peso_maximo), installs $instalado KiB"
fi

rm -rf "$trabajo"
[ "$fallos" -eq 0 ] || { echo "$fallos package check(s) failed"; exit 1; }

#!/usr/bin/env bash
# Builds KORVA and runs an analysis.
#   ./run.sh                       the default example project
#   ./run.sh PATH/NAME.kv6d [opts] that project: writes NAME.kv6o and NAME.kv6p beside it
#   ./run.sh --gui [PATH/NAME.kv6d] the window program, with that project open
# Exit status: 0 the run completed, 1 the run stopped, 2 usage error (or no display for --gui).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/packages.sh"
ensure_packages cmake g++ make nlohmann-json3-dev qt6-base-dev qt6-svg-dev fonts-liberation xvfb chromium

gui=0
if [ "${1:-}" = --gui ]; then
  gui=1
  shift
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display for the window program (DISPLAY is not set); try: xvfb-run -a ./run.sh --gui ..." >&2
    exit 2
  fi
fi

project="${1:-$root/examples/clay-pipe-english/clay-pipe-english.kv6d}"
[ $# -gt 0 ] && shift
case "$project" in
  -h|--help) exec "$root/build/bin/korva" --help 2>/dev/null || { sed -n '2,5p' "$0"; exit 0; } ;;
  *.kv6d) ;;
  *) echo "run.sh: expected a project data file NAME.kv6d, got '$project'" >&2; exit 2 ;;
esac

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF &&
       cmake --build "$root/build" -j"$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed" >&2
  exit 1
fi
if ((gui)); then
  [ -x "$root/build/bin/korva-gui" ] || { echo "run.sh: the window program was not built (Qt 6 missing?)" >&2; exit 1; }
  exec "$root/build/bin/korva-gui" "$project" "$@"
fi
exec "$root/build/bin/korva" run "$project" "$@"

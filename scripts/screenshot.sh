#!/usr/bin/env bash
# The README's picture of the window program: a run of an example with the
# report open, and each input dialog and the elevation view as
# docs/dialog-NAME.png, drawn under a virtual X display. Usage: scripts/screenshot.sh [OUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages cmake g++ make qt6-base-dev qt6-svg-dev fonts-liberation xvfb xauth
out="${1:-$root/docs/window-program.png}"
mkdir -p "$(dirname "$out")"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target korva_gui korva >/dev/null

# The run writes its files beside the project: work on a copy of the example.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/examples/clay-pipe-english/* "$work"/
xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/bin/korva-gui" --grab "$out" --run --show report "$work/clay-pipe-english.kv6d"
echo "$out"

# The input dialogs and the elevation view, by the command name that opens
# each, one a line; NAME@EXAMPLE shows it with another example than the clay pipe.
dialogs=(
  SoilLayersNew
  PrintingIncrements1@unified-offshore-si
  CompText
  PrintExtratz1
  DataTitle
  Conedata1
  material
  PileProperties1
  SoilParameters1@fhwa-hpile-english
  ViewSoilLayerCoordinates1@uplift-pipe-english
)
for entry in "${dialogs[@]}"; do
  name="${entry%@*}"
  example=clay-pipe-english
  [[ "$entry" == *@* ]] && example="${entry#*@}"
  [[ -f "$work/$example.kv6d" ]] || cp "$root"/examples/"$example"/* "$work"/
  xvfb-run -a -s "-screen 0 1280x800x24" \
    "$root/build/bin/korva-gui" --grab "$root/docs/dialog-$name.png" --show "$name" "$work/$example.kv6d"
  echo "$root/docs/dialog-$name.png"
done

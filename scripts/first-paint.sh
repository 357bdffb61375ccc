#!/usr/bin/env bash
# Start to first paint of the window program with an example project, under
# a virtual X display: the median of ten starts in milliseconds, wall time
# and the processor time of the program.
# Usage: scripts/first-paint.sh [PROJECT]   (BUILD=folder, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages cmake g++ make qt6-base-dev qt6-svg-dev fonts-liberation xvfb xauth libbenchmark-dev
build="${BUILD:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVA_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_first_paint >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [[ $# -gt 0 ]]; then
  project="$1"
else
  cp "$root"/examples/clay-pipe-english/* "$work"/
  project="$work/clay-pipe-english.kv6d"
fi
# One display for every start, so that only the program's own start is timed.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  for i in $(seq 10); do
    before=$(date +%s%N)
    read -r painted cpu < <("$0" "$1" 2>/dev/null)
    echo $(( (painted - before) / 1000000 )) "$cpu"
  done' "$build/bin/bench_first_paint" "$project" >"$work/times"
median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
wall=$(cut -d' ' -f1 "$work/times" | median)
cpu=$(cut -d' ' -f2 "$work/times" | median)
range=$(cut -d' ' -f1 "$work/times" | sort -n | sed -n '1p;$p' | paste -sd' ')
echo "start to first paint, median of 10 starts: $wall ms wall (${range/ / to } ms), $cpu ms processor time"

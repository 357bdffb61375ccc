#!/usr/bin/env bash
# Builds KORVA with warnings as errors and runs every test: a release build,
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, and each
# fuzz target for FUZZ_SECONDS (default 10) seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/packages.sh"
ensure_packages cmake g++ make nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev locales \
  qt6-base-dev qt6-svg-dev fonts-liberation chromium poppler-utils
jobs="$(nproc)"

# A locale with a decimal comma, for the tests that check files stay in the C notation.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
  sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  locale-gen >/dev/null
fi

build_and_test() { # dir, cmake options...
  local dir="$1"; shift
  echo "== $dir"
  cmake -S "$root" -B "$root/$dir" -DKORVA_WERROR=ON -DKORVA_BENCH=ON "$@" >/dev/null
  cmake --build "$root/$dir" -j"$jobs" >/dev/null
  (cd "$root/$dir" && ctest --output-on-failure -j"$jobs")
}

build_and_test build-test -DCMAKE_BUILD_TYPE=Release
# Leaks inside Qt and fontconfig (caches kept for the process) are theirs, not ours.
# -O1 with line tables: the sanitizers' reports keep their source lines and the build takes half the time of -O2 -g.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  build_and_test build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DKORVA_SANITIZE=ON -DKORVA_BENCH=OFF

echo "== fuzz"
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++-14 -DKORVA_FUZZ=ON -DKORVA_TESTS=OFF -DKORVA_GUI=OFF \
  -DKORVA_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs" --target fuzz_targets >/dev/null
# One target a core at a time, each from its seeds (the project reader also from the examples).
fuzz_one() { # target
  local target="$1" name corpus
  name="$(basename "$target")"
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  cp "$root"/tests/fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
  if [ "$name" = fuzz_project ]; then cp "$root"/examples/*/*.kv6d "$corpus"/; fi
  echo "-- $name for ${FUZZ_SECONDS:-10} s"
  "$target" -max_total_time="${FUZZ_SECONDS:-10}" -max_len=65536 -print_final_stats=0 "$corpus" 2>"$root/build-fuzz/$name.log" ||
    { tail -n 40 "$root/build-fuzz/$name.log"; echo "fuzz target $name failed"; return 1; }
}
export -f fuzz_one
export root
printf '%s\0' "$root"/build-fuzz/bin/fuzz_* | xargs -0 -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {}
echo "All tests and fuzz targets passed."

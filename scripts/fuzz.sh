#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for the given number of seconds (default 600) on its seed corpus. New inputs go to
# build-fuzz/korpus/<name>; a crash leaves its input in build-fuzz/funde/. Add a finding, once
# mended, to fuzz/korpus/<name>/ so that the test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-600}"
shift || true
ziele=("${@:-winkel format tastenfilter standlinien textdatei wegpunkte einstellungen eingabefelder gpx}")
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
cmake --preset fuzz
for z in ${ziele[@]}; do
  cmake --build --preset fuzz --target "fuzz_$z"
done
mkdir -p build-fuzz/funde
for z in ${ziele[@]}; do
  mkdir -p "build-fuzz/korpus/$z"
  echo "== fuzz_$z: $sekunden s"
  ./build-fuzz/fuzz/"fuzz_$z" -max_total_time="$sekunden" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/funde/"$z"- "build-fuzz/korpus/$z" "fuzz/korpus/$z"
done

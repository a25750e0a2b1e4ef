#!/usr/bin/env bash
# Installs what is missing, builds Pelagrix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -DPELAGRIX_BUILD_TESTS=OFF -DPELAGRIX_BUILD_BENCH=OFF
cmake --build --preset default --target Pelagrix
exec ./build/shell/Pelagrix

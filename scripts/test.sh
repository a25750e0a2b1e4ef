#!/usr/bin/env bash
# Installs what is missing, builds Pelagrix with its tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -DPELAGRIX_BUILD_TESTS=ON
cmake --build --preset default
ctest --preset default

#!/usr/bin/env bash
# Builds Pelagrix with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test under
# them; the first error stops the test that met it. Called by CI beside the normal test run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset sanitizer
cmake --build --preset sanitizer
ctest --preset sanitizer

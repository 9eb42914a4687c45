#!/usr/bin/env bash
# Configures (Release, Ninja) and builds the whole tree into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/phase-timer.sh"
run_phase install "$root/scripts/install-deps.sh"
run_phase configure cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
run_phase build cmake --build "$root/build" --parallel "$(nproc)"

#!/usr/bin/env bash
# Configures (Release, Ninja) and builds the whole tree into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/phase-timer.sh"
run_phase install "$root/scripts/install-deps.sh"

# Where the machine has ccache, it keeps compiled objects between runs, so a later build of
# unchanged sources (in this tree or a fresh clone of it: paths are hashed relative to the
# tree) takes them from the cache. Cold, it adds little (depend mode runs no preprocessor).
# The sloppiness lets it cache sources built with the precompiled header.
cache=()
if command -v ccache >/dev/null 2>&1; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_DEPEND=true CCACHE_INODECACHE=true
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
else
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
fi
run_phase configure cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${cache[@]}" >/dev/null
run_phase build cmake --build "$root/build" --parallel "$(nproc)"

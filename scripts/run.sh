#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the embedded database.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/bin/tocarra" "$@"

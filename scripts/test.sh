#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
cd "$root/build"
# The "server" tests need a Firebird server on 127.0.0.1; one runs for this test run only.
run="$(mktemp -d)"
export TOCARRA_TEST_FB_PASSWORD="${TOCARRA_TEST_FB_PASSWORD:-tocarra-test-only}"
if [ "$(id -u)" -eq 0 ] && [ -x /usr/sbin/firebird ] && "$root/scripts/firebird-test-server.sh" start "$run"; then
  trap '"$root/scripts/firebird-test-server.sh" stop "$run"; rm -rf "$run"' EXIT
  ctest --output-on-failure --parallel "$(nproc)" "$@"
else
  rm -rf "$run"
  echo "No Firebird server could be started: the server tests are left out." >&2
  ctest --output-on-failure --parallel "$(nproc)" -LE server "$@"
fi

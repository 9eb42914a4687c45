#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
. "$root/scripts/phase-timer.sh"
cd "$root/build"

run_tests() {
  # The "server" tests need a Firebird server on 127.0.0.1; one runs for this test run only.
  # Starting it needs root (as the install does); without root those tests are left out.
  if [ "$(id -u)" -ne 0 ]; then
    echo "Not root: no Firebird server can be started, the server tests are left out." >&2
    ctest --output-on-failure --parallel "$(nproc)" -LE server "$@"
    return
  fi
  # (set -e does not act inside a timed phase: each step's failure is returned by hand.)
  export TOCARRA_TEST_FB_PASSWORD="${TOCARRA_TEST_FB_PASSWORD:-tocarra-test-only}"
  # The server listens on 127.0.0.1 whatever /etc/hosts says: checked in a private namespace.
  "$root/scripts/firebird-hosts-check.sh" || return
  run="$(mktemp -d)" || return
  trap '"$root/scripts/firebird-test-server.sh" stop "$run"; rm -rf "$run"' EXIT
  "$root/scripts/firebird-test-server.sh" start "$run" || return
  ctest --output-on-failure --parallel "$(nproc)" "$@"
}

run_phase test run_tests "$@"

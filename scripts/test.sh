#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
. "$root/scripts/phase-timer.sh"
cd "$root/build"

# The reasons the skipped GoogleTest cases of the last run gave, one line each.
report_skips() {
  local log="$root/build/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || return 0
  awk '/: Skipped$/ { why = ""; collecting = 1; next }
       collecting && /^\[  SKIPPED \] [^ ]+ \(/ { print "skipped " $4 ": " why; collecting = 0; next }
       collecting { why = why (why == "" ? "" : " ") $0 }' "$log"
}

run_tests() {
  # The "server" tests need a Firebird server on 127.0.0.1; one runs for this test run only.
  # Starting it needs root (as the install does); without root those tests are left out.
  if [ "$(id -u)" -ne 0 ]; then
    echo "Not root: no Firebird server can be started, the server tests are left out." >&2
    local status=0
    ctest --output-on-failure --parallel "$(nproc)" -LE server "$@" || status=$?
    report_skips
    return "$status"
  fi
  # (set -e does not act inside a timed phase: each step's failure is returned by hand.)
  export TOCARRA_TEST_FB_PASSWORD="${TOCARRA_TEST_FB_PASSWORD:-tocarra-test-only}"
  # The server listens on 127.0.0.1 whatever /etc/hosts says: checked in a private namespace.
  "$root/scripts/firebird-hosts-check.sh" || return
  run="$(mktemp -d)" || return
  trap '"$root/scripts/firebird-test-server.sh" stop "$run"; rm -rf "$run"' EXIT
  "$root/scripts/firebird-test-server.sh" start "$run" || return
  local status=0
  ctest --output-on-failure --parallel "$(nproc)" "$@" || status=$?
  report_skips
  return "$status"
}

run_phase test run_tests "$@"

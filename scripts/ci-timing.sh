#!/usr/bin/env bash
# Times a CI run as CI makes it: a fresh clone of the committed tree runs .ci/run, and the
# time of each phase (install, configure, build, test) is printed at the end, with the whole
# run's wall time, its user and system CPU time and the machine's load, so that a change that
# slows CI shows in which phase.
#
#   scripts/ci-timing.sh [--cores N] [--rev REVISION] [--cold-cache] [--keep] [-- <ctest arguments>]
#
#   --cores N       run on the first N processor cores only (taskset), as a smaller machine would;
#                   by default every core this script may use
#   --rev REVISION  the commit to clone (default HEAD of this repository)
#   --cold-cache    build with an empty compiler cache of its own, as a machine that keeps none
#   --keep          keep the clone (its path is printed); by default it is removed
# The output of .ci/run is shown as it runs; the exit status is that of .ci/run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

cores=""
rev="HEAD"
cold_cache=0
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores="${2:?--cores needs a number}"; shift 2 ;;
    --rev) rev="${2:?--rev needs a revision}"; shift 2 ;;
    --cold-cache) cold_cache=1; shift ;;
    --keep) keep=1; shift ;;
    --) shift; break ;;
    *) echo "usage: $0 [--cores N] [--rev REVISION] [--cold-cache] [--keep] [-- <ctest arguments>]" >&2; exit 2 ;;
  esac
done
if [ -n "$cores" ] && ! [[ "$cores" =~ ^[1-9][0-9]*$ ]]; then
  echo "ci-timing: --cores takes a positive number, not \"$cores\"" >&2
  exit 2
fi

commit="$(git -C "$root" rev-parse --verify "${rev}^{commit}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/ci-timing.XXXXXX")"
cleanup() {
  if [ "$keep" -eq 1 ]; then
    echo "ci-timing: the clone is kept in $work/clone" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

git clone --quiet --no-checkout "$root" "$work/clone"
git -C "$work/clone" checkout --quiet --detach "$commit"

export TOCARRA_PHASE_LOG="$work/phases"
: > "$TOCARRA_PHASE_LOG"
if [ "$cold_cache" -eq 1 ]; then
  export CCACHE_DIR="$work/ccache"
fi
pin=()
if [ -n "$cores" ]; then
  pin=(taskset -c "0-$((cores - 1))")
fi

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
status=0
TIMEFORMAT='%R %U %S'
{ time "${pin[@]}" bash "$work/clone/.ci/run" "$@" >&3 2>&3 || status=$?; } 3>&1 2> "$work/times"
read -r wall user sys < <(tail -n 1 "$work/times")
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

minutes() { awk -v s="$1" 'BEGIN { printf "%7.1f s %6.1f min", s, s / 60 }'; }
echo
echo "CI timing of ${commit:0:12} on ${cores:-$(nproc)} core(s)$([ "$cold_cache" -eq 1 ] && echo ", cold compiler cache")"
while read -r name seconds phase_status cpu; do
  printf '  %-10s %s%s%s\n' "$name" "$(minutes "$seconds")" "${cpu:+   CPU $(minutes "$cpu")}" \
    "$([ "$phase_status" = 0 ] || echo "  (exit $phase_status)")"
done < "$TOCARRA_PHASE_LOG"
printf '  %-10s %s\n' "whole run" "$(minutes "$wall")"
printf '  %-10s %s\n' "user CPU" "$(minutes "$user")"
printf '  %-10s %s\n' "system CPU" "$(minutes "$sys")"
echo "  load average before: $load_before, after: $load_after"
echo "  exit status of .ci/run: $status"
exit "$status"

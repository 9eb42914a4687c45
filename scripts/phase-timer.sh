# Sourced by the build and test scripts: runs one phase of a run and says how long it took,
# so that a run which got slower shows in which phase. When TOCARRA_PHASE_LOG names a file,
# each phase also appends "<name> <seconds> <exit status>" to it (scripts/ci-timing.sh reads it).

# run_phase <name> <command> [<argument>...]: runs the command, prints the phase's wall time
# to standard error and returns the command's exit status. The command runs as the left side
# of "||", where bash's set -e does not act: a shell function given here returns its
# failures itself.
run_phase() {
  local name="$1"
  shift
  local start status=0 seconds
  start="$(date +%s.%N)"
  "$@" || status=$?
  seconds="$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')"
  echo "phase ${name}: ${seconds} s (exit ${status})" >&2
  if [ -n "${TOCARRA_PHASE_LOG:-}" ]; then
    echo "${name} ${seconds} ${status}" >> "$TOCARRA_PHASE_LOG"
  fi
  return "$status"
}

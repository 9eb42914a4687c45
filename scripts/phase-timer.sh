# Sourced by the build and test scripts: runs one phase of a run and says how long it took
# and how much processor time its processes used, so that a run which got slower shows in
# which phase. When TOCARRA_PHASE_LOG names a file, each phase also appends
# "<name> <seconds> <exit status> <CPU seconds>" to it (scripts/ci-timing.sh reads it).

# Sets children_cpu to the user and system time of this shell's finished child processes so
# far, in seconds. (times must run in this shell itself: a subshell has children of its own.)
read_children_cpu() {
  local file user system
  file="$(mktemp)"
  times > "$file"
  { read -r _ _; read -r user system; } < "$file"
  rm -f "$file"
  children_cpu="$(awk -v u="$user" -v s="$system" 'BEGIN {
    split(u, a, /[ms]/); split(s, b, /[ms]/); printf "%.1f", a[1] * 60 + a[2] + b[1] * 60 + b[2] }')"
}

# run_phase <name> <command> [<argument>...]: runs the command, prints the phase's wall and
# CPU time to standard error and returns the command's exit status. The command runs as
# the left side of "||", where bash's set -e does not act: a shell function given here
# returns its failures itself.
run_phase() {
  local name="$1"
  shift
  local start cpu_start status=0 seconds cpu children_cpu
  start="$(date +%s.%N)"
  read_children_cpu
  cpu_start="$children_cpu"
  "$@" || status=$?
  seconds="$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')"
  read_children_cpu
  cpu="$(awk -v a="$cpu_start" -v b="$children_cpu" 'BEGIN { printf "%.1f", b - a }')"
  echo "phase ${name}: ${seconds} s, CPU ${cpu} s (exit ${status})" >&2
  if [ -n "${TOCARRA_PHASE_LOG:-}" ]; then
    echo "${name} ${seconds} ${status} ${cpu}" >> "$TOCARRA_PHASE_LOG"
  fi
  return "$status"
}

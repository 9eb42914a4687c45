#!/usr/bin/env bash
# Starts or stops the Firebird server that the "server" tests use, on 127.0.0.1:3050.
#   firebird-test-server.sh start <run-folder>   makes a private Firebird root and a
#       security database of its own in the run folder, SYSDBA's password there being
#       $TOCARRA_TEST_FB_PASSWORD (a test-only value), starts the server, waits for its
#       port and writes its pid into <run-folder>/firebird.pid
#   firebird-test-server.sh listening <run-folder>   prints the addresses that server
#       listens on
#   firebird-test-server.sh stop <run-folder>    stops that server by its pid
# Needs root and the firebird3.0-server package.
#
# The server reads its configuration from the private root (FIREBIRD=<run-folder>/root):
# links to the package's files (a copy of its character sets), a firebird.conf whose first lines bind the server to
# 127.0.0.1 and name the run's security database, and the package's own settings after
# them (Firebird takes the first value of a setting). So the server listens on 127.0.0.1
# only, whatever /etc/hosts says "localhost" is (the package's "RemoteBindAddress =
# localhost" binds only the first address the name resolves to, often ::1), the test
# password never reaches the system's security database, and the system's configuration
# and the user's own server stay as they are. ("-p 3050" is no way: it listens on every
# interface.)
set -euo pipefail
action="${1:?start or stop}"
run="${2:?run folder}"
mkdir -p "$run"
pidfile="$run/firebird.pid"
port=3050

port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

# The folder the package installs Firebird's root in (its firebird.conf, plugins, intl, lib).
package_root() {
  local conf
  conf="$(dpkg-query -L firebird3.0-server-core 2>/dev/null | grep -m1 '/firebird/3\.0/firebird\.conf$' || true)"
  if [ -z "$conf" ]; then
    echo "firebird-test-server: the package firebird3.0-server-core names no firebird.conf" >&2
    return 1
  fi
  dirname "$conf"
}

make_private_root() {
  local package root entry
  package="$(package_root)"
  root="$run/root"
  rm -rf "$root"
  mkdir -p "$root"
  for entry in "$package"/*; do
    case "$(basename "$entry")" in
      firebird.conf) ;;
      # The character sets' module is not taken through a link (the server then knows no
      # WIN1250): its folder (1 MB) is copied.
      intl) cp -RL "$entry" "$root/intl" ;;
      *) ln -s "$entry" "$root/" ;;
    esac
  done
  {
    echo "RemoteBindAddress = 127.0.0.1"
    echo "SecurityDatabase = $run/security3.fdb"
    cat "$package/firebird.conf"
  } > "$root/firebird.conf"
}

# The addresses the process listens on for TCP, one "address:port" a line ([...] for IPv6),
# read from its sockets and the kernel's socket tables in /proc.
listening_addresses() {
  local pid="$1" table sl local_address remote state rest inode address port text i
  local -A inodes=()
  for inode in $(find "/proc/$pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n'); do
    inodes[$inode]=1
  done
  [ ${#inodes[@]} -gt 0 ] || return 0
  for table in /proc/net/tcp /proc/net/tcp6; do
    [ -r "$table" ] || continue
    while read -r sl local_address remote state _ _ _ _ _ inode rest; do
      [ "$state" = 0A ] && [ -n "${inodes[$inode]:-}" ] || continue
      address="${local_address%:*}"
      port=$((16#${local_address#*:}))
      if [ ${#address} -eq 8 ]; then
        text="$((16#${address:6:2})).$((16#${address:4:2})).$((16#${address:2:2})).$((16#${address:0:2}))"
      else
        # Four 32-bit words, each in the kernel's (little-endian) byte order.
        text=""
        for i in 0 8 16 24; do
          text+=":$(printf '%x:%x' $((16#${address:i+6:2}${address:i+4:2})) $((16#${address:i+2:2}${address:i:2})))"
        done
        text="[$(echo "${text#:}" | sed -E 's/(^|:)0(:0)+(:|$)/::/')]"
      fi
      echo "$text:$port"
    done < <(tail -n +2 "$table")
  done
}

# What was seen when the server did not come up on 127.0.0.1.
report_failed_start() {
  local pid="$1" addresses
  if kill -0 "$pid" 2>/dev/null; then
    addresses="$(listening_addresses "$pid" | tr '\n' ' ')"
    if [ -n "$addresses" ]; then
      echo "firebird-test-server: the server (pid $pid) runs but listens on ${addresses}instead of 127.0.0.1:$port" >&2
    else
      echo "firebird-test-server: the server (pid $pid) runs but listens on no TCP port after 10 s" >&2
    fi
  else
    echo "firebird-test-server: the server ended before it listened on 127.0.0.1:$port" >&2
  fi
  echo "firebird-test-server: its configuration: $run/root/firebird.conf; its log follows" >&2
  cat "$run/server.log" >&2
}

case "$action" in
  start)
    : "${TOCARRA_TEST_FB_PASSWORD:?TOCARRA_TEST_FB_PASSWORD must be set}"
    if port_open; then
      echo "firebird-test-server: port $port on 127.0.0.1 is already taken" >&2
      exit 1
    fi
    make_private_root
    # The run's own security database, made anew with SYSDBA's password set through the
    # embedded engine before the server runs. The script file is private and removed at
    # once, so the value never shows in a command line.
    umask 077
    rm -f "$run/security3.fdb"
    printf "CREATE DATABASE '%s';\nCREATE USER SYSDBA PASSWORD '%s';\nCOMMIT;\n" \
      "$run/security3.fdb" "${TOCARRA_TEST_FB_PASSWORD//\'/\'\'}" > "$run/password.sql"
    FIREBIRD="$run/root" FIREBIRD_LOCK="$run/lock" isql-fb -q -user SYSDBA -i "$run/password.sql" \
      > "$run/isql.log" 2>&1 || { rm -f "$run/password.sql"; cat "$run/isql.log" >&2; exit 1; }
    rm -f "$run/password.sql"
    FIREBIRD="$run/root" FIREBIRD_LOCK="$run/lock" /usr/sbin/firebird > "$run/server.log" 2>&1 &
    pid=$!
    echo "$pid" > "$pidfile"
    for _ in $(seq 1 100); do
      port_open && exit 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    report_failed_start "$pid"
    exit 1
    ;;
  listening)
    # The addresses the started server listens on (used by the hosts check).
    [ -f "$pidfile" ] || exit 1
    listening_addresses "$(cat "$pidfile")"
    ;;
  stop)
    [ -f "$pidfile" ] || exit 0
    pid="$(cat "$pidfile")"
    if kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid"
      for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    fi
    rm -f "$pidfile"
    ;;
  *)
    echo "usage: $0 start|listening|stop <run-folder>" >&2
    exit 2
    ;;
esac

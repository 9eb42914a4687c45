#!/usr/bin/env bash
# Starts or stops the Firebird server that the "server" tests use, on 127.0.0.1:3050.
#   firebird-test-server.sh start <run-folder>   sets the SYSDBA password to
#       $TOCARRA_TEST_FB_PASSWORD (a test-only value), starts the server, waits for its
#       port and writes its pid into <run-folder>/firebird.pid
#   firebird-test-server.sh stop <run-folder>    stops that server by its pid
# Needs root and the firebird3.0-server package.
set -euo pipefail
action="${1:?start or stop}"
run="${2:?run folder}"
mkdir -p "$run"
pidfile="$run/firebird.pid"

port_open() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }

case "$action" in
  start)
    : "${TOCARRA_TEST_FB_PASSWORD:?TOCARRA_TEST_FB_PASSWORD must be set}"
    if port_open; then
      echo "firebird-test-server: port 3050 is already taken" >&2
      exit 1
    fi
    # The password is set through the embedded engine before the server runs; the script
    # file is private and removed at once, so the value never shows in a command line.
    umask 077
    printf "ALTER USER SYSDBA SET PASSWORD '%s';\nCOMMIT;\n" "$TOCARRA_TEST_FB_PASSWORD" > "$run/password.sql"
    FIREBIRD_LOCK="$run/lock" isql-fb -q -user SYSDBA -i "$run/password.sql" \
      /var/lib/firebird/3.0/system/security3.fdb > "$run/isql.log" 2>&1 || { rm -f "$run/password.sql"; cat "$run/isql.log" >&2; exit 1; }
    rm -f "$run/password.sql"
    # Without -p the server listens on 127.0.0.1 only (RemoteBindAddress = localhost).
    FIREBIRD_LOCK="$run/lock" /usr/sbin/firebird > "$run/server.log" 2>&1 &
    echo $! > "$pidfile"
    for _ in $(seq 1 100); do
      port_open && exit 0
      kill -0 "$(cat "$pidfile")" 2>/dev/null || break
      sleep 0.1
    done
    echo "firebird-test-server: the server did not start" >&2
    cat "$run/server.log" >&2
    exit 1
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
    echo "usage: $0 start|stop <run-folder>" >&2
    exit 2
    ;;
esac

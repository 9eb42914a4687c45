#!/usr/bin/env bash
# Checks that the test server of scripts/test.sh listens on 127.0.0.1 whatever /etc/hosts
# says. In a private mount and network namespace whose /etc/hosts names ::1 first for
# localhost (as the resolver orders Debian's usual hosts file on many machines), it starts
# the server with scripts/firebird-test-server.sh, checks that it listens on 127.0.0.1:3050
# and on nothing else, and connects over 127.0.0.1 with the test password. The machine's own
# /etc/hosts, its network and any server on its port 3050 are not touched.
# Needs root, iproute2 and the Firebird packages. Where no private namespace can be made (a
# container without the right to), it says so and leaves the check out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port=3050

fail() {
  echo "firebird-hosts-check: $*" >&2
  exit 1
}

if [ "${1:-}" != --inside ]; then
  [ "$(id -u)" -eq 0 ] || fail "needs root (it starts a Firebird server)"
  if ! unshare --mount --net true 2>/dev/null; then
    echo "firebird-hosts-check: no private mount and network namespace can be made here; the check is left out" >&2
    exit 0
  fi
  exec unshare --mount --net bash "${BASH_SOURCE[0]}" --inside
fi

# From here on in the private namespaces.
run="$(mktemp -d)"
trap '"$root/scripts/firebird-test-server.sh" stop "$run/server" || true; rm -rf "$run"' EXIT
export TOCARRA_TEST_FB_PASSWORD="${TOCARRA_TEST_FB_PASSWORD:-tocarra-test-only}"

printf '::1 localhost ip6-localhost ip6-loopback\n127.0.0.1 localhost\n' > "$run/hosts"
mount --bind "$run/hosts" /etc/hosts
ip link set lo up
first="$(getent ahosts localhost | awk 'NR == 1 { print $1 }')"
[ "$first" = "::1" ] || fail "the private hosts file did not make ::1 the first address of localhost (got \"$first\")"

"$root/scripts/firebird-test-server.sh" start "$run/server" || fail "the test server did not start on 127.0.0.1"
addresses="$("$root/scripts/firebird-test-server.sh" listening "$run/server" | sort -u | tr '\n' ' ')"
[ "$addresses" = "127.0.0.1:$port " ] || fail "the test server listens on ${addresses:-nothing}instead of 127.0.0.1:$port only"

# A database made, written and read through the server over 127.0.0.1. The password goes in
# through the environment, never on a command line.
umask 077
cat > "$run/check.sql" <<EOF
CREATE DATABASE '127.0.0.1/$port:$run/check.fdb';
CREATE TABLE T (N INTEGER);
COMMIT;
INSERT INTO T VALUES (3050);
COMMIT;
SELECT 'read ' || N FROM T;
EOF
chmod 0777 "$run"
reply="$(ISC_USER=SYSDBA ISC_PASSWORD="$TOCARRA_TEST_FB_PASSWORD" isql-fb -q -i "$run/check.sql" 2>&1)" ||
  fail "no connection over 127.0.0.1:$port: $reply"
[[ "$reply" == *"read 3050"* ]] || fail "the database over 127.0.0.1:$port did not answer as written: $reply"
echo "firebird-hosts-check: with ::1 first for localhost the test server listens on 127.0.0.1:$port only and answers there"

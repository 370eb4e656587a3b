#!/usr/bin/env bash
# Runs a test program under strace and fails when it sends to or connects with any address but
# this machine's loopback (127.0.0.0/8, ::1): a test may only reach what it starts here.
# Usage: scripts/check-loopback-only.sh <command> [args...]
set -euo pipefail
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
strace -f -qq -e trace=connect,sendto,sendmsg -o "$trace" "$@"
# The addresses of every inet call, loopback left out.
outside=$(grep -oE 'sin_addr=inet_addr\("[^"]+"\)|inet_pton\(AF_INET6, "[^"]+"' "$trace" |
  grep -vE '"127\.[0-9]+\.[0-9]+\.[0-9]+"|"::1"|"::ffff:127\.[0-9.]+"' || true)
if [ -n "$outside" ]; then
  echo "FAIL: $1 reached beyond loopback:" >&2
  echo "$outside" | sort | uniq -c >&2
  exit 1
fi
echo "$(basename "${@: -1}"): $(grep -c 'AF_INET' "$trace" || true) inet calls, none beyond loopback"

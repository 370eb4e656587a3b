#!/usr/bin/env bash
# How much one local Mosquitto carries: PAIRS pairs of ludrim-match processes play BOARDS games of
# 5 x 5 each at once through a broker started here on 127.0.0.1 (stopped by its process id), as
# fast as the computers move. Prints the connections, the games, the moves and PUBLISH messages a
# second the broker passed on, and the broker's processor time and peak memory.
#   bash bench/relay_scale.sh [PAIRS] [BOARDS] [BUILD]     (defaults: 20 10 build)
set -euo pipefail
pairs=${1:-20}
boards=${2:-10}
match=${3:-build}/bin/ludrim-match
work=$(mktemp -d)
broker_pid=
cleanup() {
  [ -n "$broker_pid" ] && kill "$broker_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\nset_tcp_nodelay true\nmax_queued_messages 10000\n' \
  "$port" > "$work/mosquitto.conf"
mosquitto -c "$work/mosquitto.conf" > "$work/broker.log" 2>&1 &
broker_pid=$!
sleep 0.5
start=$(date +%s.%N)
for k in $(seq 1 "$pairs"); do
  timeout 600 "$match" --broker "127.0.0.1:$port" --host --size 5 --boards "$boards" --seed "$k" --wait 60 \
    > "$work/host$k.out" 2> "$work/host$k.err" &
done
for k in $(seq 1 "$pairs"); do
  for _ in $(seq 1 300); do grep -q '^code: ' "$work/host$k.out" && break; sleep 0.1; done
  code=$(grep '^code: ' "$work/host$k.out" | tail -1 | cut -d' ' -f2)
  timeout 600 "$match" --broker "127.0.0.1:$port" --join "$code" --wait 60 > "$work/join$k.out" 2> "$work/join$k.err" &
done
wait $(jobs -p | grep -v "^$broker_pid$") 2>/dev/null || true
end=$(date +%s.%N)
read -r utime stime < <(awk '{print $14, $15}' "/proc/$broker_pid/stat")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$broker_pid/status")
games=$(cat "$work"/host*.out | grep -c '^game ' || true)
moves=$(cat "$work"/host*.out | sed -n 's/^game .*moves \([0-9]*\).*/\1/p' | paste -sd+ | bc)
mismatch=0
for k in $(seq 1 "$pairs"); do
  diff <(sed -n 's/^\(game .*moves [0-9]*\).*/\1/p' "$work/host$k.out") \
       <(sed -n 's/^\(game .*moves [0-9]*\).*/\1/p' "$work/join$k.out") > /dev/null || mismatch=$((mismatch + 1))
done
hz=$(getconf CLK_TCK)
python3 - "$pairs" "$games" "$moves" "$start" "$end" "$utime" "$stime" "$hz" "$hwm" "$mismatch" <<'PY'
import sys
pairs, games, moves = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
seconds = float(sys.argv[5]) - float(sys.argv[4])
cpu = (int(sys.argv[6]) + int(sys.argv[7])) / int(sys.argv[8])
print(f"pairs {pairs} ({2 * pairs} connections), games {games}, moves {moves}, {seconds:.1f} s")
print(f"moves a second through the broker: {moves / seconds:.0f} (each move one PUBLISH in and one out)")
print(f"broker processor time: {cpu:.2f} s ({100 * cpu / seconds:.0f} % of one core), peak memory {int(sys.argv[9]) / 1024:.1f} MiB")
print(f"pairs whose games differ: {sys.argv[10]}")
PY

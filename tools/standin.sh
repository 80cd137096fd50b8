#!/usr/bin/env bash
# Keeps the stand-in and three guests running for as long as any game holds DATA/games.lock. ./run starts it.
# usage: standin.sh BIN DATA [--config FILE]
set -uo pipefail
bin=$1 data=$2
shift 2

trap 'kill $(jobs -p) 2>/dev/null; wait' EXIT

coproc standin { exec "$bin/brambek-standin" --data "$data" --relay-port 0 "$@"; }
read -r ports <&"${standin[0]}" || exit 1
"$bin/brambek-drive" --guests --realtime --clients 3 --home "$data/guests" "$@" </dev/null >&2 &
echo "$ports"

# The lock comes free when the last game has ended, however it ended. Holding it makes a new game wait for the ports.
exec {games}>"$data/games.lock"
flock --exclusive "$games"

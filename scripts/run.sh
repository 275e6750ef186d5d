#!/usr/bin/env bash
# Installs the dependencies, builds, starts the local game server on free
# loopback ports, runs the headless client from launch to the hub, prints the
# scene trace and the loaded player's summary, reads the notice the hub opens
# with and claims the login bonus, goes on from the hub to play the first
# stage of the first world and back, prints the battle's summary, tours the
# hub (the inventory and one animal's level-up, a free summon, the store),
# and stops both. Each hub screen that comes up is printed ("screen: ..."),
# and the player's summary after each step.
#
#   bash scripts/run.sh [--new-player] [--no-battle] [--seed N] [--stay] [--script FILE]
#     --new-player  a publisher account the server does not know: the client
#                   goes through the introduction and the name entry, lands
#                   on the hub with the main tutorial's first page and taps
#                   through its first pages up to the tutorial battle
#     --no-battle   stop on the hub instead of playing a stage
#     --seed N      fix the game's random source: one seed, one battle
#     --stay        keep the client running on the hub (Ctrl-C ends it)
#     --script FILE scripted input for the client once it is on the hub
#                   (after the battle, if one is played)
set -euo pipefail
cd "$(dirname "$0")/.."

fixture=tools/devserver/fixtures/returning_player.json
new_player=0
battle=1
seed=()
stay=()
user_script=""
while [ $# -gt 0 ]; do
  case "$1" in
    --new-player) new_player=1; fixture=tools/devserver/fixtures/new_player.json ;;
    --no-battle) battle=0 ;;
    --seed) seed=(--seed "$2"); shift ;;
    --stay) stay=(--stay) ;;
    --script) user_script="$2"; shift ;;
    *) echo "usage: $0 [--new-player] [--no-battle] [--seed N] [--stay] [--script FILE]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/deps.sh
cmake --preset dev > /dev/null
cmake --build --preset dev -j "$(nproc)" --target startup_client devserver game_data > /dev/null

work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The simulated billing signs purchases with a key pair of this run; the
# local server checks them with its public half.
openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$work/purchase.key" 2> /dev/null
openssl pkey -in "$work/purchase.key" -pubout -out "$work/purchase.pub" 2> /dev/null

# A fresh client records data version 1.9.0; the gate offers 1.9.1, so the
# run downloads and unpacks the archive, then connects.
build/dev/modules/tools/devserver/devserver --fixture "$fixture" \
  --archive build/dev/data/GamePlist.zip --gate data --purchase-public-key "$work/purchase.pub" \
  > "$work/server.out" 2> "$work/server.log" &
server_pid=$!
http_port=""
for _ in $(seq 1 100); do
  http_port=$(sed -n 's/^devserver tcp=[0-9]* http=\([0-9]*\)$/\1/p' "$work/server.out")
  [ -n "$http_port" ] && break
  sleep 0.1
done
if [ -z "$http_port" ]; then
  echo "the local game server did not start" >&2
  cat "$work/server.log" >&2
  exit 1
fi

{
  echo "frames 240"
  echo "touch name login_enter"
  if [ "$new_player" = 1 ]; then
    echo "frames 90"
    echo "touch name intro_ok"
    echo "frames 5"
    echo "type Pip"
    echo "return"
  fi
  if [ "$new_player" = 0 ]; then
    cat scripts/hub_entry.script
  fi
  if [ "$battle" = 1 ] && [ "$new_player" = 1 ]; then
    cat scripts/tutorial.script
  elif [ "$battle" = 1 ]; then
    echo "frames 240"
    cat scripts/battle.script
    cat scripts/tour.script
  fi
  if [ -n "$user_script" ]; then
    echo "frames 240"
    cat "$user_script"
  fi
  # The played road ends the run itself unless the client is to stay.
  if [ "$battle" = 1 ] && [ ${#stay[@]} -eq 0 ]; then echo "stop"; fi
} > "$work/input.script"

# A played road goes on past the hub, in frames of exactly 1/60 s, so that
# one seed plays one battle.
client_stay=("${stay[@]}")
if [ "$battle" = 1 ]; then client_stay=(--stay --fixed-step); fi

status=0
build/dev/modules/Classes/Startup/Client/startup_client --server-list-host "127.0.0.1:$http_port" \
  --writable "$work/client" --script "$work/input.script" --purchase-key "$work/purchase.key" "${seed[@]}" \
  "${client_stay[@]}" \
  2> "$work/client.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the client did not reach the hub (exit $status); its log:" >&2
  tail -n 40 "$work/client.log" >&2
fi
exit "$status"

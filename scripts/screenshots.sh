#!/usr/bin/env bash
# Takes the screenshots shown in the README from the real program, headless and scripted: the home
# screen, the info and help cards, the letters game, the numbers game and a completed board. The board
# is completed by reading the scene dump as the program lays it out, so it works for any board.
# Usage: scripts/screenshots.sh [FOLDER]   (default docs/; build first: scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${BUILD_DIR:-$root/build}/bin/zeltrin
out=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)
seed=${DIZ_RANDOM_SEED:-4}
[ -x "$program" ] || { echo "no program at $program: build first (scripts/build.sh)" >&2; exit 1; }

work=$(mktemp -d)
pid=
finish() {
  exec 3>&- 2>/dev/null || true
  [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
mkfifo "$work/script"
DIZ_SCRIPT="$work/script" DIZ_RANDOM_SEED=$seed "$program" >"$work/out.txt" 2>&1 &
pid=$!
# Opened for reading too, so that this does not wait for a program that never starts reading.
exec 3<>"$work/script"

send() { printf '%s\n' "$@" >&3; }
# Waits until the program has written FILE (it writes it whole, then renames it).
await() {
  for _ in $(seq 1 200); do
    [ -s "$1" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "the program did not write $1; its output:" >&2
  cat "$work/out.txt" >&2
  exit 1
}
shot() { send "screenshot $out/$1.png"; await "$out/$1.png"; }
tap() { send "mouse down $1 $2" "mouse up $1 $2"; }
dumped=0
dump() {
  dumped=$((dumped + 1))
  send "dump $work/scene$dumped.json"
  await "$work/scene$dumped.json"
  scene="$work/scene$dumped.json"
}
# "X Y W H" of the first node that shows IMAGE, in stage coordinates.
bounds() {
  grep -oE "\"bounds\": \[[^]]*\], \"alpha\": [^,]*, \"visible\": [^,]*, \"mouseEnabled\": [^,]*, \"image\": \"$1\"" \
    "$scene" | head -n 1 | sed -E 's/^"bounds": \[([^]]*)\].*/\1/' | tr -d ','
}
centre() { bounds "$1" | awk '{ printf "%s %s\n", $1 + $3 / 2, $2 + $4 / 2 }'; }

rm -f "$out"/{home,info,help,letters,board,numbers}.png
send "wait 3000"
shot home
tap 52 56
send "wait 1300"
shot info
tap 100 700
send "wait 1300"
tap 972 56
send "wait 1300"
shot help
tap 512 384
send "wait 1300"

tap 237 384
send "wait 1500"
shot letters
# Each outline of the board gets its piece from the strip, paging the strip to the piece's icon.
dump
for name in $(grep -oE '"image": "assets/images/objects/lowercase/[a-z]+_off.png"' "$scene" |
              sed -E 's|.*/([a-z]+)_off.png"|\1|'); do
  icon="assets/images/icons/lowercase/${name}_on.png"
  read -r x _ < <(bounds "$icon")
  while awk -v x="$x" 'BEGIN { exit !(x >= 931 || x < 131) }'; do
    if awk -v x="$x" 'BEGIN { exit !(x >= 931) }'; then tap 972 56; else tap 52 56; fi
    send "wait 1500"
    dump
    read -r x _ < <(bounds "$icon")
  done
  read -r fromX fromY < <(centre "$icon")
  # A piece taken from the strip hangs 2 px right of and 1 px below the finger.
  read -r toX toY < <(centre "assets/images/objects/lowercase/${name}_off.png" | awk '{ print $1 - 2, $2 - 1 }')
  send "touch begin 1 $fromX $fromY" "touch move 1 $toX $toY" "touch end 1 $toX $toY" "wait 200"
  dump
done
grep -q '"image": "assets/images/ui/score_6_6.png"' "$scene" || { echo "the board was not completed" >&2; exit 1; }
send "wait 1500"
shot board

# The numbers game with a piece on its way from the strip to its outline.
tap 40 713
send "wait 2500"
tap 787 384
send "wait 1500"
dump
# The first outline whose icon is on the strip's first page.
for name in $(grep -oE '"image": "assets/images/objects/numbers/[0-9]+_off.png"' "$scene" |
              sed -E 's|.*/([0-9]+)_off.png"|\1|'); do
  read -r x _ < <(bounds "assets/images/icons/numbers/${name}_on.png")
  awk -v x="$x" 'BEGIN { exit !(x >= 131 && x < 931) }' && break
done
read -r fromX fromY < <(centre "assets/images/icons/numbers/${name}_on.png")
read -r toX toY < <(centre "assets/images/objects/numbers/${name}_off.png" | awk '{ print $1 + 60, $2 - 50 }')
send "touch begin 1 $fromX $fromY" "touch move 1 $toX $toY" "wait 100"
shot numbers
send "quit"
exec 3>&-
wait "$pid"
pid=
echo "screenshots written to $out"

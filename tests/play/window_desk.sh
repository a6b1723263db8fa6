#!/usr/bin/env bash
# The letter runner's developer desk in a real window answers the keyboard: S takes a picture every second into the data
# folder, R starts the desk again, and a scene that does not exist is refused with a line that names it.
set -euo pipefail
[ -n "${CHIRPO_IN_XVFB:-}" ] || CHIRPO_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x712x24' "$0" "$@"

data=$(mktemp -d)
trap 'kill -9 ${app:-} 2>/dev/null || true; rm -rf "$data"' EXIT
if XDG_CONFIG_HOME=$data SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" --scene Nowhere 2>"$data/said"; then
    echo "a scene that does not exist was opened" >&2
    exit 1
fi
grep -q "there is no scene Nowhere" "$data/said"

XDG_CONFIG_HOME=$data SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" --scene RunnerDesk 2>"$data/log" &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Chirpo Labrador')
pictures() { find "$data/ScreenshotFolder" -name 'Screenshot*.png' 2>/dev/null | wc -l; }
for _ in $(seq 30); do
    [ "$(pictures)" -gt 0 ] && break
    xdotool windowactivate --sync "$window" key s 2>/dev/null || xdotool key --window "$window" s
    sleep 1
done
[ "$(pictures)" -gt 0 ] || { echo "S took no picture" >&2; exit 1; }
xdotool key --window "$window" r
for _ in $(seq 20); do
    grep -q "restarting RunnerDesk" "$data/log" && break
    sleep 0.5
done
grep -q "restarting RunnerDesk" "$data/log" || { echo "R did not start the desk again" >&2; exit 1; }
kill -TERM $app
wait $app

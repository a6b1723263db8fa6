#!/usr/bin/env bash
# Runs the real program in a real window: picks an age, starts, and closes it. The saved age shows that the clicks landed.
set -euo pipefail
[ -n "${CHIRPO_IN_XVFB:-}" ] || CHIRPO_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x712x24' "$0" "$@"

data=$(mktemp -d)
XDG_CONFIG_HOME=$data SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" &
app=$!
trap 'kill -9 $app 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Chirpo Labrador')
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { xdotool mousemove --window "$window" $(($1 * WIDTH / 720)) $(((1280 - $2) * HEIGHT / 1280)) click 1; }
saved() { grep -aqs PlayerAge "$data"/prefs.db*; }

for _ in $(seq 60); do
    click 550 290
    sleep 1
    click 360 96
    sleep 0.5
    if saved; then break; fi
done
kill -TERM $app
wait $app
saved

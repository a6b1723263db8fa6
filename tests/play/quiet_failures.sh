#!/usr/bin/env bash
# The failures that once went by without a word of the app's own: no GL driver at all, a damaged window icon and a
# damaged encyclopedia. Each must be named on a line of its own.
#
#     tests/play/quiet_failures.sh build/chirpo build/chirpo-drive
set -euo pipefail
[ -n "${CHIRPO_IN_XVFB:-}" ] || CHIRPO_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x712x24' "$0" "$@"
app=$(readlink -f "$1") drive=$(readlink -f "$2")
assets=$(readlink -f "$(dirname "$app")/assets")
work=$(mktemp -d -t chirpo-quiet-XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$work

# spoil NAME: the assets, with NAME replaced by something that is not what it claims to be.
spoil() {
    rm -rf "$work/assets"
    cp -rs "$assets/." "$work/assets"
    rm "$work/assets/$1"
    echo 'not what it seems' >"$work/assets/$1"
}

passed=0 failed=0
# expect WHAT FILE TEXT
expect() {
    if grep -qF -- "$3" "$2"; then
        echo "ok: $1"
        passed=$((passed + 1))
    else
        echo "FAILED: with $1, nothing said \"$3\"; it said:"
        sed 's/^/    /' "$2"
        failed=$((failed + 1))
    fi
}

LIBGL_DRIVERS_PATH=$work/no-drivers timeout 60 "$app" --data-dir "$work/data-gl" >"$work/gl.log" 2>&1 || true
expect "no GL driver" "$work/gl.log" "chirpo: OpenGL ES 3 is not available"

spoil app/icon.png
CHIRPO_ASSETS=$work/assets timeout -s TERM 5 "$app" --data-dir "$work/data-icon" >"$work/icon.log" 2>&1 || true
expect "a damaged icon" "$work/icon.log" "error: the picture $work/assets/app/icon.png is missing or damaged"

spoil data/encyclopedia.json
CHIRPO_ASSETS=$work/assets "$drive" --data-dir "$work/data-cards" --ads off --scene SceneBedRoom >/dev/null \
    2>"$work/cards.log" <<'SCRIPT' || true
until TeddyBear 5
tap TeddyBear
wait 3
SCRIPT
expect "a damaged encyclopedia" "$work/cards.log" \
    "error: the encyclopedia $work/assets/data/encyclopedia.json is damaged"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

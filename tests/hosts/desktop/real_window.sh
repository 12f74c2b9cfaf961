#!/usr/bin/env bash
# Starts the given program on a virtual display and clicks, with real mouse events, from the splash into level 1.
# The display's picture is a file, so that the test can see the level take the map's place.
#
#   real_window.sh PROGRAM [--fullscreen WxH]
#
# With --fullscreen the screen has that size and no window manager, as in a kiosk that starts the game alone: the
# clicks then land where the game must be if it fills the screen.
set -euo pipefail
program=$1
screen=1280x768
options=()
if [[ ${2-} == --fullscreen ]]; then
    screen=${3:?--fullscreen needs the screen size} && options=(--fullscreen)
fi
width=${screen%x*} height=${screen#*x}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; cat "$work/stderr" >&2; exit 1; }
saved() { grep -qs "key=\"$1\" value=\"$2\"" "$work/data/brindlewick/UserDefaults.xml"; }
# Takes stage coordinates, which span 1280x768 in whatever the game fills.
click() { xdotool mousemove $((($1 + 128) * width / 1280)) $(((768 - $2) * height / 768)) click 1; }

Xvfb -displayfd 3 -screen 0 "${screen}x24" -fbdir "$work" -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in {1..300}; do [[ -s $work/display ]] && break; sleep 0.1; done
DISPLAY=:$(<"$work/display")
export DISPLAY XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

cd /
"$program" "${options[@]}" 2>"$work/stderr" &
game=$!
timeout 60 xdotool search --sync --name '^Brindlewick$' >/dev/null || fail "no window opened"

# A busy machine runs the game slowly, so the clicks are repeated until the saved game shows that they have told.
click_until() {
    local key=$1 value=$2
    shift 2
    for _ in {1..120}; do
        saved "$key" "$value" && return
        for point in "$@"; do click $point; sleep 0.5; done
    done
    fail "$key never became $value"
}
click_until ISFirstTimeSelectChar true "623 323" "518 159" # play on the title, then play with the first child

# The bathroom on the map. The picture taken just before the tap that tells is the map's, and the level replaces it.
for _ in {1..120}; do
    cp "$work/Xvfb_screen0" "$work/map"
    click 674 527
    for _ in {1..20}; do saved WhichLevelSelected 1 && break 2; sleep 0.1; done
done
saved WhichLevelSelected 1 || fail "WhichLevelSelected never became 1"
sleep 2
changed=$(cmp -l "$work/map" "$work/Xvfb_screen0" | wc -l || true)
((changed > $(stat -c %s "$work/map") / 2)) || fail "the map is still there: $changed bytes of its picture have changed"

kill -TERM $game || fail "the game has died"
wait $game || fail "the game did not quit cleanly"
! grep -q 'cannot load' "$work/stderr" || fail "assets are missing"

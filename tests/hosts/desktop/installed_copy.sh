#!/usr/bin/env bash
# Installs the given build into an empty folder, plays the copy, shows that a copy with a picture missing refuses to
# start and says why, and removes the copy again.
#
#   installed_copy.sh BUILD SOURCE
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
work=$(mktemp -d)
manifest=$build/install_manifest.txt
# Installing writes the build's list of installed files, which a real installation from this build may need later.
[[ -f $manifest ]] && cp "$manifest" "$work/manifest"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -f "$manifest"; [[ -f $work/manifest ]] && mv "$work/manifest" "$manifest"; rm -rf "$prefix" "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=$(sed -n 's/^Icon=//p' "$prefix"/share/applications/*.desktop)
cd "$prefix/share"
ls applications/"$id".desktop metainfo/"$id".metainfo.xml man/man6/brindlewick.6 doc/brindlewick/COPYING \
    icons/hicolor/scalable/apps/"$id".svg >/dev/null
for size in 48 64 128 256; do
    icon=icons/hicolor/${size}x${size}/apps/$id.png
    # The width and height of a PNG are the two big-endian words at bytes 16 to 23.
    [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == $(printf '%08x%08x' "$size" "$size") ]] || fail "$icon is not $size wide"
done
cd - >/dev/null
# The menu starts what its entry names, from the PATH, where Debian has the games folder.
program=$(PATH="$prefix/games:$PATH" command -v "$(sed -n 's/^Exec=//p' "$prefix"/share/applications/*.desktop)")
[[ $program == "$prefix/games/brindlewick" ]] || fail "the menu would start $program"
"$(dirname "$0")/real_window.sh" "$program"

# A copy that lacks a picture shows a message box that names it, and ends in failure once the box is closed.
rm "$prefix/share/brindlewick/assets/MS_PlayBtn.png"
Xvfb -displayfd 3 -screen 0 1280x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in {1..300}; do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display") XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=none
"$prefix/games/brindlewick" 2>"$work/stderr" &
game=$!
# The box's name is only in UTF-8, which xdotool cannot search by, but can read.
box=
for _ in {1..600}; do
    for window in $(xdotool search --onlyvisible --classname '' 2>/dev/null); do
        [[ $(xdotool getwindowname "$window" 2>/dev/null) == "Brindlewick cannot start" ]] && box=$window && break 2
    done
    sleep 0.1
done
[[ $box ]] || fail "no message box"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key --window "$box" Return
status=0
timeout 30 tail --pid=$game -f /dev/null || fail "the game did not end when its message box was closed"
wait $game || status=$?
((status == 1)) || fail "the game ended with $status"
grep -q "MS_PlayBtn.png" "$work/stderr" || fail "the message does not name the missing picture: $(cat "$work/stderr")"
grep -q "MS_PlayBtn.png" "$work/data/brindlewick/brindlewick.log" || fail "the log does not name the missing picture"

# Uninstalling takes away every file and the game's own folders.
cmake -P "$source/packaging/uninstall.cmake" "$manifest" >/dev/null
left=$(find "$prefix" \( -type f -o -path '*brindlewick*' \) -print)
[[ -z $left ]] || fail "uninstalling left $left"

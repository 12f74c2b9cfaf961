#!/usr/bin/env bash
# Checks the layout of all sources, the order of the folders, and what clang-tidy finds in the game and its tools.
# `cmake --build --preset lint` runs this with the right build folder.
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."

find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

# A folder includes nothing from those after it, no group of activities includes another, and no host another host
# but the stand-in that they share.
layers=(engine app screens activities catalog hosts)
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    above=$(IFS='|' && echo "${layers[*]:i+1}")
    if grep -rnE "#include [\"<]($above)[/.]" "src/${layers[i]}"*; then
        echo "src/${layers[i]} includes from above itself" >&2 && exit 1
    fi
done
if grep -rnE '#include ["<](support|guides)/' src; then
    echo "src includes from tests" >&2 && exit 1
fi
for group in src/activities/*/; do
    if grep -rnE '#include ["<]activities/' "$group" | grep -vE "#include [\"<]activities/(common|$(basename "$group"))/"; then
        echo "$group includes from another group" >&2 && exit 1
    fi
done
for host in src/hosts/*/; do
    if grep -rnE '#include ["<]hosts/' "$host" | grep -vE "#include [\"<]hosts/(stand_in|$(basename "$host"))/"; then
        echo "$host includes from another host" >&2 && exit 1
    fi
done

# What the desktop reads of an installed copy: its menu entry, its entry in software centres, and its manual.
desktop-file-validate "$build"/packaging/*.desktop
appstreamcli validate --no-net --explain "$build"/packaging/*.metainfo.xml
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 packaging/brindlewick.6 2>&1)
[[ -z $warnings ]] || { echo "packaging/brindlewick.6: $warnings" >&2 && exit 1; }

# clang-tidy cannot read g++'s precompiled headers, so it gets a copy of the compile commands without them.
mkdir -p "$build/lint"
sed -E 's/ -Winvalid-pch -include [^ ]+//; s/ -Wshadow=local//' "$build/compile_commands.json" >"$build/lint/compile_commands.json"
find src tools -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy --quiet -p "$build/lint" 2>&1 |
    { grep -v ' generated\.$' || true; }

#!/usr/bin/env bash
# Installs the given build into an empty folder and plays the copy.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
cd "$prefix/share"
ls applications/*.desktop icons/hicolor/256x256/apps/*.png metainfo/*.metainfo.xml man/man6/brindlewick.6
cd - >/dev/null
"$(dirname "$0")/real_window.sh" "$prefix/bin/brindlewick"

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    scripts/install-packages.sh play
    [[ -f build/build.ninja ]] || cmake --preset play --log-level=WARNING
    cmake --build --preset play
) >&2
exec "$root/build/brindlewick" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display, GPU or sound card.
#
#   ./test.sh [--shots DIR] [--sanitize] [CTEST OPTIONS]
#
#   --shots DIR   the play tests write a screenshot of every step into DIR
#   --sanitize    under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail

preset=test
ctest_options=()
while (($#)); do
    case $1 in
    --shots) BRINDLEWICK_SHOTS=$(realpath -m "${2:?--shots needs a folder}") && export BRINDLEWICK_SHOTS && shift ;;
    --sanitize) preset=sanitize ;;
    *) ctest_options+=("$1") ;;
    esac
    shift
done

cd "$(dirname "$(readlink -f "$0")")"
scripts/install-packages.sh play test
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${ctest_options[@]}"

#!/usr/bin/env bash
# Installs whichever Debian packages are missing for the named purposes: play, test, lint.
set -euo pipefail

declare -A packages=(
    [play]="g++ cmake ninja-build pkg-config
            libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
            libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libpugixml-dev libfmt-dev libcli11-dev
            librsvg2-dev sox lame flite abcmidi fluidsynth timgm6mb-soundfont fonts-quicksand fonts-leckerli-one"
    [test]="libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xfonts-base xdotool librsvg2-bin"
    [lint]="clang-format clang-tidy appstream desktop-file-utils groff-base"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Assuming that the packages named in $0 are installed." >&2
    exit 0
fi

wanted=()
for purpose in "$@"; do
    wanted+=(${packages[$purpose]})
done
# One question for all of them: dpkg-query names those that it knows, and is silent on the others.
installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Brindlewick needs these packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    echo "Installing them with sudo, which may ask for your password."
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

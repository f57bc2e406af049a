#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, but only
# those that are missing, so a second run costs nothing. `deps.sh fuzz` adds clang with
# its runtime libraries (libFuzzer and the sanitizers) for the fuzz targets.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libqt6svg6
  libfluidsynth-dev fluidsynth timgm6mb-soundfont abcmidi
  libespeak-ng-dev libpcaudio-dev espeak-ng-data
  googletest libgtest-dev libbenchmark-dev
  imagemagick fonts-liberation
  xvfb xauth openbox xdotool libx11-dev libxtst-dev libxdamage-dev
  appstream desktop-file-utils lintian
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

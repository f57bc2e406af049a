#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, on Debian 12
# (bookworm, Qt 6.4) and Debian 13 (trixie, Qt 6.8), but only those that are missing, so a
# second run costs nothing. `deps.sh fuzz` adds clang with its runtime libraries (libFuzzer
# and the sanitizers) for the fuzz targets.
set -euo pipefail

# Both releases name every package alike; what differs is their versions (Qt 6.4 and 6.8,
# Google Benchmark 1.7 and 1.9), which the code reads either way. A release added here gets
# its own names where they differ.
release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
case "$release" in
  bookworm|trixie) ;;
  *) echo "deps.sh: made for Debian 12 (bookworm) and 13 (trixie), not '${release:-unknown}'; trying the same packages" >&2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libqt6svg6 qt6-wayland
  libfluidsynth-dev fluidsynth timgm6mb-soundfont abcmidi
  libespeak-ng-dev libpcaudio-dev espeak-ng-data
  googletest libgtest-dev libbenchmark-dev
  imagemagick fonts-liberation
  xvfb xauth openbox x11-utils xdotool libx11-dev libxtst-dev libxdamage-dev
  weston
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

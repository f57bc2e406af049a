#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, on Debian 12
# (bookworm, Qt 6.4) and Debian 13 (trixie, Qt 6.8), but only those that are missing, so a
# second run costs nothing. `deps.sh fuzz` adds clang with its runtime libraries (libFuzzer
# and the sanitizers) for the fuzz targets.
set -euo pipefail

# The two releases name almost every package alike; where their versions differ (Qt 6.4 and
# 6.8, Google Benchmark 1.7 and 1.9) the code reads either. Debian 13 moved Qt's SVG icon
# engine, which draws the window icon, out of libqt6svg6 into a package of its own.
release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
only_13=()
case "$release" in
  bookworm) ;;
  trixie) only_13=(qt6-svg-plugins) ;;
  *) echo "deps.sh: made for Debian 12 (bookworm) and 13 (trixie), not '${release:-unknown}'; trying Debian 13's packages" >&2
     only_13=(qt6-svg-plugins) ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libqt6svg6 qt6-wayland
  libfluidsynth-dev fluidsynth timgm6mb-soundfont abcmidi
  libespeak-ng-dev libpcaudio-dev espeak-ng-data
  googletest libgtest-dev libbenchmark-dev
  imagemagick fonts-liberation
  xvfb xauth openbox x11-utils xdotool libx11-dev libxtst-dev libxdamage-dev
  dbus-daemon at-spi2-core python3-pyatspi pulseaudio pulseaudio-utils
  weston mutter kwin-wayland kwin-style-breeze xwayland libcap2-bin bc
  appstream desktop-file-utils lintian
  "${only_13[@]}"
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

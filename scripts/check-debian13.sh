#!/usr/bin/env bash
# Proves the two README commands on a fresh Debian 13 (trixie, Qt 6.8): makes a minimal trixie
# root with mmdebstrap in a temporary folder, copies this checkout and the painting pack into
# it, and there lets scripts/deps.sh install what it names, builds the dev preset and runs
# every test. Then it builds the package and installs it into a second fresh root, where the
# program must start (on the offscreen platform) and answer --version.
# Run as root on a Debian machine: `bash scripts/check-debian13.sh [--keep DIR]`.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

keep=""
if [ "${1:-}" = --keep ]; then
  keep=${2:?--keep needs a folder}
fi
command -v mmdebstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap

work=${keep:-$(mktemp -d /var/tmp/verfvonk-trixie.XXXXXX)}
root=$work/root
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  if [ -z "$keep" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

in_root() {
  local r=$1
  shift
  chroot "$r" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
}
mount_root() {
  local r=$1
  for d in proc sys dev dev/pts; do
    mkdir -p "$r/$d"
  done
  mount -t proc proc "$r/proc" && mounted=("$r/proc" "${mounted[@]}")
  mount --rbind /sys "$r/sys" && mounted=("$r/sys" "${mounted[@]}")
  mount --rbind /dev "$r/dev" && mounted=("$r/dev" "${mounted[@]}")
  mkdir -p "$r/tmp" && chmod 1777 "$r/tmp"
}

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "== a fresh Debian 13 root in $root"
  mkdir -p "$work"
  mmdebstrap --variant=apt --include=ca-certificates,sudo,git trixie "$root" >"$work/mmdebstrap.log" 2>&1 ||
    { tail -20 "$work/mmdebstrap.log"; exit 1; }
fi
mount_root "$root"

echo "== this checkout and the painting pack, copied in"
rm -rf "$root/src"
mkdir -p "$root/src/main"
git ls-files -z | (cd "$top" && tar --null -T - -cf -) | tar -xf - -C "$root/src/main"
cp -r "$top/../shared" "$root/src/shared"

echo "== the test command, inside (Debian $(cat "$root/etc/debian_version"))"
in_root "$root" bash -c 'cd /src/main && bash scripts/deps.sh && dpkg-query -W -f="Qt \${Version}\n" qt6-base-dev &&
  cmake --preset dev >/dev/null && cmake --build --preset dev && ctest --preset dev' 2>&1 | tee "$work/test.log" | tail -40
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "FAILED: the test command in Debian 13 (log: $work/test.log)"; exit "$status"; }

echo "== the package, built inside and installed into a second fresh root"
in_root "$root" bash -c 'cd /src/main && cmake --workflow --preset package' >"$work/package.log" 2>&1 ||
  { tail -20 "$work/package.log"; exit 1; }
deb=$(ls "$root"/src/main/build/pkg/verfvonk_*.deb | head -1)
root2=$work/root2
rm -rf "$root2"
mmdebstrap --variant=apt trixie "$root2" >>"$work/mmdebstrap.log" 2>&1
mount_root "$root2"
cp "$deb" "$root2/tmp/"
in_root "$root2" bash -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/$(basename "$deb") >/dev/null &&
  verfvonk --version && dpkg-query -W -f='Recommends: \${Recommends}\n' verfvonk &&
  ls /usr/lib/x86_64-linux-gnu/qt6/plugins/iconengines/libqsvgicon.so &&
  ls /usr/share/verfvonk/Data/Help.txt /usr/share/verfvonk/Geluid/cooleys.mid &&
  cd /tmp && (QT_QPA_PLATFORM=offscreen timeout 8 verfvonk 2>/tmp/verfvonk.err; rc=\$?; cat /tmp/verfvonk.err;
    [ \$rc -eq 124 ] || { echo \"ended with \$rc\"; exit 1; }
    ! grep -E 'afbeelding niet te laden|geen MIDI-bestand' /tmp/verfvonk.err || { echo 'paintings or tunes not found'; exit 1; }
    echo 'started, found its paintings and tunes, and still running after 8 s')"
echo "OK: Debian 13 builds, passes every test, and installs and starts the package"

#!/usr/bin/env bash
# Proves the README's commands on a fresh Debian 12 or 13 as a newcomer runs them: makes a
# minimal root of that release with mmdebstrap, copies this checkout and the painting pack into
# it, and there runs the test command (`bash scripts/test.sh`: scripts/deps.sh, then both
# halves, the normal build and the one under the sanitizers). Then, on a busy two-core machine,
# both halves' tests again (`taskset -c 0,1` beside two busy loops on those cores), the three
# fuzz targets for 60 s each, and last the package, built there and installed into a second
# fresh root, where the program must start (on the offscreen platform) and answer --version.
# Every step runs even when one before it failed; the summary at the end names each step's
# result and wall time.
#
# Run as root on a Debian machine:
#   bash scripts/check-debian.sh 12|13|bookworm|trixie [--keep DIR] [--fuzz SECONDS] [--cores A,B]
# --keep DIR keeps the roots in DIR and reuses them: the packages the test command installed
# stay, so a second run only copies the checkout in anew and builds in clean build folders
# (with a compiler cache kept in DIR). --cores names the two cores of the busy run (0,1), so
# that two checks can run side by side without sharing them.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

case "${1:-}" in
  12|bookworm) release=bookworm; nummer=12 ;;
  13|trixie) release=trixie; nummer=13 ;;
  *) echo "usage: check-debian.sh 12|13|bookworm|trixie [--keep DIR] [--fuzz SECONDS]" >&2; exit 2 ;;
esac
shift
keep=""
fuzz_seconds=60
cores=0,1
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=${2:?--keep needs a folder}; shift 2 ;;
    --fuzz) fuzz_seconds=${2:?--fuzz needs seconds}; shift 2 ;;
    --cores) cores=${2:?--cores needs two cores, as 0,1}; shift 2 ;;
    *) echo "check-debian.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
command -v mmdebstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap

work=${keep:-$(mktemp -d "/var/tmp/verfvonk-$release.XXXXXX")}
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root
mounted=()
busy=()
cleanup() {
  for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${busy[@]}"; do wait "$p" 2>/dev/null || true; done
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  if [ -z "$keep" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

in_root() {
  local r=$1
  shift
  chroot "$r" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "${launcher[@]}" "$@"
}
mount_root() {
  local r=$1
  for d in proc sys dev; do
    mkdir -p "$r/$d"
  done
  mount -t proc proc "$r/proc" && mounted=("$r/proc" "${mounted[@]}")
  mount --rbind /sys "$r/sys" && mounted=("$r/sys" "${mounted[@]}")
  mount --rbind /dev "$r/dev" && mounted=("$r/dev" "${mounted[@]}")
  mkdir -p "$r/tmp" && chmod 1777 "$r/tmp"
}
# A fresh root, or (with --keep) the one made before. The second root, for the package, starts
# from a pristine copy each time, so that it is fresh however often it is used.
fresh_root() {
  local r=$1
  shift
  if [ ! -x "$r/usr/bin/apt-get" ]; then
    remove "$r" || return 1
    mmdebstrap --variant=apt "$@" "$release" "$r" >>"$work/mmdebstrap.log" 2>&1 ||
      { tail -20 "$work/mmdebstrap.log"; return 1; }
  fi
}
# Removes a root, never through a mount left in it (a bound /dev is the machine's own).
remove() {
  local r=$1
  [ -e "$r" ] || return 0
  findmnt -rn -o TARGET | grep -F "$r/" | sort -r | while read -r m; do umount -l "$m" || true; done
  if findmnt -rn -o TARGET | grep -qF "$r/"; then
    echo "check-debian: $r still has mounts; not removed" >&2
    return 1
  fi
  rm -rf "$r"
}

summary=()
failed=0
# step NAME LOG COMMAND...: runs COMMAND, its output into LOG, and notes the result and time.
step() {
  local name=$1 log=$2
  shift 2
  echo "== $name"
  local start=$SECONDS rc=0
  "$@" >"$log" 2>&1 || rc=$?
  local took=$((SECONDS - start))
  local line
  line=$(printf '%-52s %s  %dm%02ds' "$name" "$([ "$rc" -eq 0 ] && echo ok || echo "FAILED (rc $rc)")" $((took / 60)) $((took % 60)))
  summary+=("$line")
  grep -E '^[0-9]+% tests passed|^Total Test time|^The following tests FAILED|^[[:space:]]+[0-9]+ - ' "$log" | sed 's/^/   /' || true
  [ "$rc" -eq 0 ] || { failed=1; echo "   (log: $log)"; tail -15 "$log" | sed 's/^/   | /'; }
}

started=$SECONDS
first=yes
[ -x "$root/usr/bin/apt-get" ] && first=no
fresh_root "$root" --include=ca-certificates,sudo,git || exit 1
mount_root "$root"
launcher=()
if [ -n "$keep" ]; then
  # A later run builds everything anew in clean folders; the cache only spares the compiler.
  [ -x "$root/usr/bin/ccache" ] || in_root "$root" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ccache' >"$work/ccache.log" 2>&1
  mkdir -p "$work/ccache"
  mkdir -p "$root/var/cache/verfvonk-ccache"
  mount --bind "$work/ccache" "$root/var/cache/verfvonk-ccache" && mounted=("$root/var/cache/verfvonk-ccache" "${mounted[@]}")
  launcher=(CCACHE_DIR=/var/cache/verfvonk-ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

echo "== Debian $(cat "$root/etc/debian_version") root in $root ($([ $first = yes ] && echo fresh || echo kept)); this checkout and the painting pack copied in"
rm -rf "$root/src"
mkdir -p "$root/src/main"
git ls-files -z --cached --others --exclude-standard | (cd "$top" && tar --null -T - -cf -) | tar -xf - -C "$root/src/main"
cp -rL "$top/../shared" "$root/src/shared"   # the pack may be reached through a link
logs=$work/logs
rm -rf "$logs" && mkdir -p "$logs"
# The root's own user, as a newcomer's account: no data of the program before the tests run.
rm -rf "$root"/root/.local/share/Verfvonk "$root"/root/.config/Verfvonk "$root"/root/.cache/Verfvonk

step "test command (bash scripts/test.sh)" "$logs/test.log" in_root "$root" bash -c \
  'cd /src/main && dpkg-query -W -f="Qt \${Version}\n" qt6-base-dev 2>/dev/null; gcc --version | head -1; bash scripts/test.sh'

# Two busy loops on the two cores the tests may use: a CI machine with other work beside it.
for core in ${cores//,/ }; do
  taskset -c "$core" bash -c 'while :; do :; done' &
  busy+=($!)
done
step "ctest --preset dev, 2 busy cores (taskset -c $cores)" "$logs/dev-busy.log" in_root "$root" bash -c \
  "cd /src/main && taskset -c $cores ctest --preset dev"
step "ctest --preset asan, 2 busy cores (taskset -c $cores)" "$logs/asan-busy.log" in_root "$root" bash -c \
  "cd /src/main && taskset -c $cores ctest --preset asan"
for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
for p in "${busy[@]}"; do wait "$p" 2>/dev/null || true; done
busy=()

step "fuzz targets, ${fuzz_seconds} s each (bash fuzz/run.sh $fuzz_seconds)" "$logs/fuzz.log" in_root "$root" bash -c \
  "cd /src/main && bash fuzz/run.sh $fuzz_seconds"
grep -E '^== |stat::number_of_executed_units|^SUMMARY' "$logs/fuzz.log" | sed 's/^/   /' || true

# The tests write only into their temporary folders, never into the user's data.
user_folders() {
  local found
  found=$(find "$root/root" -path "$root/root/.cache/ccache" -prune -o -iname '*verfvonk*' -print)
  [ -z "$found" ] || { echo "the tests wrote into the user's folders:"; echo "$found"; return 1; }
  echo "nothing of the program in $root/root"
}
step "the user's own folders untouched" "$logs/user-folders.log" user_folders

package() {
  in_root "$root" bash -c 'cd /src/main && cmake --workflow --preset package' || return 1
  local deb
  deb=$(ls "$root"/src/main/build/pkg/verfvonk_*.deb | head -1)
  local root2=$work/root2
  fresh_root "$work/root2-pristine" || return 1
  remove "$root2" || return 1
  cp -a "$work/root2-pristine" "$root2"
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
}
step "package built, installed into a fresh root, started" "$logs/package.log" package

echo
echo "== Debian $nummer ($release), $(nproc) cores; logs in $logs"
printf '%s\n' "${summary[@]}"
total=$((SECONDS - started))
printf 'all: %dm%02ds\n' $((total / 60)) $((total % 60))
if [ "$failed" -ne 0 ]; then
  echo "FAILED: see the steps above"
  exit 1
fi
echo "OK: Debian $nummer passes the test command, its tests on two busy cores and the fuzz targets, and installs and starts the package"

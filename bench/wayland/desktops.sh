#!/usr/bin/env bash
# The idle menu on each Wayland desktop, beside the bare window that shows the same running
# title (drawn as a client-side decoration must): the program's peak memory at the menu, its
# own CPU and the compositor's over the same seconds, for both.
#   desktops.sh PROGRAM BARE [--size WxH] [--idle S] [desktop...]   (desktops: wayland gnome kde)
# PROGRAM is the release build's verfvonk, BARE its verfvonk_x11_bare. Prints one line a run.
set -euo pipefail
program=$(realpath "$1")
bare=$(realpath "$2")
shift 2
size=1920x1080
idle=30
if [ "${1:-}" = --size ]; then size=$2; shift 2; fi
if [ "${1:-}" = --idle ]; then idle=$2; shift 2; fi
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(wayland gnome kde)
run=$(dirname "$(realpath "$0")")/../../tests/support/desktop-run.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/desktops.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One desktop, one program: prints "ours-cpu compositor-cpu peak-KiB".
measure() {
  local desktop=$1 kind=$2
  rm -rf "$work/data" "$work/config"
  DESKTOP_RUN_DISPLAY=$work/display DESKTOP_RUN_COMPOSITOR_PID=$work/compositor \
    bash "$run" "$desktop" --size "$size" bash -c '
    set -u
    ticks() { awk "{print \$14 + \$15}" /proc/$1/stat; }
    hz=$(getconf CLK_TCK)
    export XDG_DATA_HOME='"$work"'/data XDG_CONFIG_HOME='"$work"'/config
    D=$(cat '"$work"'/display); C=$(cat '"$work"'/compositor)
    if [ '"$kind"' = ours ]; then
      cd "$(dirname '"$program"')"; '"$program"' >/dev/null 2>&1 & P=$!
      # The name box stands after the start-up screen; answered, the menu stays idle.
      sleep 6; DISPLAY=$D xdotool type Anna; DISPLAY=$D xdotool key Return
    else
      '"$bare"' --title >/dev/null 2>&1 & P=$!
    fi
    sleep 4
    a=$(ticks $P); c=$(ticks $C)
    sleep '"$idle"'
    b=$(ticks $P); d=$(ticks $C)
    peak=$(awk "/VmHWM/ {print \$2}" /proc/$P/status)
    kill $P; wait $P 2>/dev/null
    echo "$(echo "scale=3; ($b-$a)/$hz" | bc) $(echo "scale=3; ($d-$c)/$hz" | bc) $peak"
  ' 2>/dev/null | tail -n 1
}

echo "desktop  size  idle(s)  ours: own CPU, compositor CPU, peak MiB | bare window: own CPU, compositor CPU, peak MiB"
for desktop in "${desktops[@]}"; do
  read -r o_cpu o_comp o_peak < <(measure "$desktop" ours || echo "- - 0")
  read -r b_cpu b_comp b_peak < <(measure "$desktop" bare || echo "- - 0")
  printf '%-8s %s %s  %s s, %s s, %d MiB | %s s, %s s, %d MiB\n' "$desktop" "$size" "$idle" \
    "$o_cpu" "$o_comp" $((o_peak / 1024)) "$b_cpu" "$b_comp" $((b_peak / 1024))
done

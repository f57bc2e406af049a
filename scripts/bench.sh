#!/usr/bin/env bash
# Runs every benchmark and writes the README's table of figures from what they measured, so
# that the README never shows a figure that the code did not produce.
#
#   bash scripts/bench.sh            3 runs of each whole-session benchmark, medians
#   bash scripts/bench.sh --runs 5   more runs
#   bash scripts/bench.sh --quick    1 run each, 10 s idle measurements: a look, not the table
#                                    (the README is left alone)
#   bash scripts/bench.sh --table    writes the table again from the last run's results
#                                    (build/bench-results), running nothing
#
# VERFVONK_BENCH_DISPLAY=N makes the X servers of the desktop runs :N (one at a time), for a
# machine where others take displays from the same range.
#
# The program under test on X11 is the Release build (build/release); the benchmark programs
# and the offscreen runs, which link the program's libraries, are built by the dev preset
# (RelWithDebInfo, build/dev). The test command (scripts/test.sh) runs none of this.
# CPU figures depend on what else the machine does: ours and each baseline are measured in
# the same run, and each figure is the median of the runs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
idle=30
quick=0
table_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --quick) quick=1; runs=1; idle=10; shift ;;
    --table) table_only=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

out=build/bench-results
if [ "$table_only" = 0 ]; then
  bash scripts/deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target verfvonk_session_bench verfvonk_menu_bench verfvonk_puzzel_screen_bench \
    verfvonk_board_bench verfvonk_bench_music verfvonk_x11_bench verfvonk_x11_bare

  rm -rf "$out"
  mkdir -p "$out"
  bench=build/dev/bench
  program=build/release/verfvonk/verfvonk
  scherm=()
  if [ -n "${VERFVONK_BENCH_DISPLAY:-}" ]; then scherm=(--display "$VERFVONK_BENCH_DISPLAY"); fi
  started=$(date -u '+%Y-%m-%d %H:%M UTC')
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)

  for r in $(seq 1 "$runs"); do
    echo "== run $r of $runs"
    "$bench/x11/verfvonk_x11_bench" "${scherm[@]}" --program "$program" --bare "$bench/x11/verfvonk_x11_bare" \
      --size 1920x1080 --idle "$idle" --cache-home "$out/cache-x11-1080" | tee "$out/x11-1080-$r.txt"
    "$bench/x11/verfvonk_x11_bench" "${scherm[@]}" --program "$program" --bare "$bench/x11/verfvonk_x11_bare" \
      --size 3840x2160 --idle "$idle" --cache-home "$out/cache-x11-2160" | tee "$out/x11-2160-$r.txt"
    # A Wayland session that stops leaves its rows empty and says why under its table; the
    # X11 figures, which the budgets are judged on, stand without it.
    "$bench/x11/verfvonk_x11_bench" "${scherm[@]}" --wayland --program "$program" --bare "$bench/x11/verfvonk_x11_bare" \
      --size 1920x1080 --idle "$idle" 2>&1 | tee "$out/wl-1080-$r.txt" || true
    "$bench/x11/verfvonk_x11_bench" "${scherm[@]}" --wayland --program "$program" --bare "$bench/x11/verfvonk_x11_bare" \
      --size 3840x2160 --idle "$idle" 2>&1 | tee "$out/wl-2160-$r.txt" || true
    "$bench/session/verfvonk_session_bench" --idle "$idle" | tee "$out/session-$r.txt"
  done
  "$bench/menu/verfvonk_menu_bench" | tee "$out/menu.txt"
  "$bench/puzzle/screen/verfvonk_puzzel_screen_bench" | tee "$out/puzzle.txt"
  "$bench/puzzle/verfvonk_board_bench" --benchmark_min_time=0.2 | tee "$out/board.txt"
  "$bench/music/verfvonk_bench_music" --driver file --seconds "$idle" | tee "$out/music.txt"
  # The picture question's screen change, from the program's libraries built as released.
  cmake -S . -B build/bench-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERFVONK_TESTS=ON >/dev/null
  cmake --build build/bench-release --target verfvonk_vraag_bench
  for size in 1920x1080 3840x2160; do
    build/bench-release/bench/vraag/verfvonk_vraag_bench "$size" | tee "$out/vraag-$size.txt"
  done
  load_after=$(cut -d' ' -f1-3 /proc/loadavg)
  printf 'started=%q\nruns=%q\nquick=%q\nload_before=%q\nload_after=%q\n' "$started" "$runs" "$quick" "$load_before" "$load_after" > "$out/meta"
fi
[ -f "$out/meta" ] || { echo "no results in $out: run the benchmarks first" >&2; exit 1; }
. "$out/meta"
if [ "$quick" = 1 ]; then idle=10; fi

# The median of the numbers on standard input, "-" when there are none.
middle() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Every value of one RESULT key over the runs of one kind, a line each.
values() {  # kind key
  cat "$out"/"$1"-*.txt 2>/dev/null | awk -v k="$2" '$1 == "RESULT" && $2 == k { print $3 }'
}

# The median of one RESULT key over the runs of one kind.
median() {  # kind key
  values "$1" "$2" | middle
}

# The median over the runs of one kind of ours / baseline, each run's pair taken together:
# the two are measured over the same seconds, while the machine's load moves between runs.
# Where a run measured its pair in several windows (KEY_window_ratio), every window counts.
ratio_median() {  # kind key
  local f
  for f in "$out"/"$1"-*.txt; do
    [ -e "$f" ] || continue
    awk -v k="$2" '$1 == "RESULT" && $2 == k { a = $3 } $1 == "RESULT" && $2 == k "_baseline" { b = $3 }
      $1 == "RESULT" && $2 == k "_window_ratio" { print $3; w = 1 }
      END { if (!w && a != "" && b > 0) print a / b }' "$f"
  done | middle
}

# Every window's ratio of one kind, lowest first, for the spread under the table.
window_ratios() {  # kind key
  values "$1" "$2_window_ratio" | sort -g | awk '{ printf "%s%.2f", (NR > 1 ? ", " : ""), $1 }'
}

# One row: what, unit, decimals, budget text, budget value (or "x1.25" for a factor of the
# baseline), then the keys for offscreen, the desktop at 1920 x 1080 and at 3840 x 2160 ("" for
# none). The desktop is X11; with desktop=wl Wayland, and the offscreen columns left out.
desktop=x11
row() {
  local what="$1" unit="$2" dec="$3" btext="$4" bval="$5" kofs="$6" k1080="$7" k2160="$8" b2160="${9:-}"
  awk -v what="$what" -v unit="$unit" -v dec="$dec" -v btext="$btext" -v bval="$bval" -v b2160="$b2160" \
      -v alleen="$( [ "$desktop" = x11 ] && echo 0 || echo 1)" \
      -v o="$( [ -n "$kofs" ] && median session "$kofs" || echo -)" \
      -v ob="$( [ -n "$kofs" ] && median session "${kofs}_baseline" || echo -)" \
      -v x="$( [ -n "$k1080" ] && median "$desktop-1080" "$k1080" || echo -)" \
      -v xb="$( [ -n "$k1080" ] && median "$desktop-1080" "${k1080}_baseline" || echo -)" \
      -v y="$( [ -n "$k2160" ] && median "$desktop-2160" "$k2160" || echo -)" \
      -v yb="$( [ -n "$k2160" ] && median "$desktop-2160" "${k2160}_baseline" || echo -)" \
      -v oq="$( [ -n "$kofs" ] && ratio_median session "$kofs" || echo -)" \
      -v xq="$( [ -n "$k1080" ] && ratio_median "$desktop-1080" "$k1080" || echo -)" \
      -v yq="$( [ -n "$k2160" ] && ratio_median "$desktop-2160" "$k2160" || echo -)" '
    function f(v) { return v == "-" ? "-" : sprintf("%." dec "f %s", v, unit) }
    function r(q) { return q == "-" ? "-" : sprintf("%.2fx", q) }
    # A budget of "xF" is F times the baseline of the same run: judged on the median ratio.
    function judge(v, q, limit) {
      if (v == "-") return "";
      if (limit ~ /^x/) return q == "-" ? "" : (q <= substr(limit, 2) + 0 ? "ok" : "OVER");
      if (limit == "") return "";
      return v <= limit + 0 ? "ok" : "OVER"
    }
    function verdict(j) { return j ~ /OVER/ ? "OVER" : j == "" ? "" : "ok" }
    BEGIN {
      lim4k = b2160 == "" ? bval : b2160
      if (alleen)
        printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", what, f(x), f(xb), r(xq), f(y), f(yb), r(yq), btext,
          verdict(judge(x, xq, bval) judge(y, yq, lim4k))
      else
        printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", what, f(o), f(ob), r(oq), f(x), f(xb), r(xq), f(y), f(yb),
          r(yq), btext,
          verdict(judge(o, oq, bval) judge(x, xq, bval) judge(y, yq, lim4k))
    }'
}

table="$out/table.md"
{
  echo "Measured by \`bash scripts/bench.sh\` on $started: $runs run(s), medians; each ratio is the median of the runs' ratios (ours and baseline of one run measured over the same seconds; the idle menu on X11 is measured in several 30 s windows per run, and its ratio is the median of all of them)."
  echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo);"
  echo "$(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | cut -d+ -f1);"
  echo "load average $load_before before and $load_after after (the machine is shared: CPU figures move with it)."
  echo "X11: the Release build on Xvfb with openbox, driven through XTEST, /proc of the process; offscreen: bench/session (RelWithDebInfo)."
  echo "Baselines: offscreen, the fair ones of bench/support/eerlijk.h; on X11, the bare program (idle) and its board of the same size (drags)."
  echo "Every figure that depends on the board is measured at 3 x 3 (the largest pieces), 5 x 5 (the default) and 10 x 10, each on its own row: the worst row is the verdict."
  echo
  echo "| figure | offscreen ours | offscreen baseline | ratio | X11 1920x1080 ours | X11 1920x1080 baseline | ratio | X11 3840x2160 ours | X11 3840x2160 baseline | ratio | budget | |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
  row "start-up to start-up screen drawn, wall" ms 0 "<= 250 ms" 250 startup_ms startup_ms startup_ms
  row "start-up to start-up screen drawn, CPU" s 3 "<= 0.2 s" 0.2 startup_cpu_s startup_cpu_s startup_cpu_s
  row "&nbsp;&nbsp;start-up wall beside the bare start-up screen" ms 0 "<= 1.3 x bare" x1.3 "" startup_vs_bare_ms startup_vs_bare_ms
  row "&nbsp;&nbsp;start-up peak memory beside the bare start-up screen" MiB 1 "<= 1.3 x bare" x1.3 "" startup_vs_bare_mib startup_vs_bare_mib
  row "CPU to build the menu, tick to its pictures done (X11 baseline: the fair menu)" s 3 "<= 0.25 s (1920x1080)" 0.25 "" menu_build_cpu_s menu_build_cpu_s 1000
  row "idle menu's resident memory beside the fair menu (19 thumbnails, frame, preview)" MiB 1 "<= 1.3 x fair" x1.3 "" menu_vs_fair_mib menu_vs_fair_mib
  row "menu's resident memory after its first round trip (menu, puzzle, information, menu)" MiB 1 "" "" "" menu_rss_trip1_mib menu_rss_trip1_mib
  row "&nbsp;&nbsp;its growth from the first to the tenth round trip" MiB 1 "<= 2 MiB" 2 "" menu_rss_growth_mib menu_rss_growth_mib
  row "tick to menu drawn, 19 thumbnails" ms 1 "<= 250 ms" 250 menu_ms "" ""
  row "one hover, preview repainted (median)" ms 3 "<= 2 ms" 2 hover_ms "" ""
  row "10 x 10 puzzle load, click to first frame" ms 1 "<= 150 ms" 150 puzzle_load_ms "" ""
  row "one drag move, event to frame (median)" ms 3 "<= 4 ms" 4 drag_ms "" ""
  # Every figure that depends on the board at each size, judged row by row: the worst row rules.
  for n in 3 5 10; do
    # Offscreen, the session plays 10 x 10 only; bench/puzzle/screen has every size below.
    ofs=""; [ "$n" = 10 ] && ofs=drag_cpu100_s
    row "CPU per 100 drag moves, $n x $n (X11: steps of <= 8 px, as a hand moves)" s 3 "<= 0.03 s (1920x1080)" 0.03 "$ofs" drag_cpu100_s_n$n drag_cpu100_s_n$n 1000
    row "&nbsp;&nbsp;for reference: Qt's floor, one child moved per move, $n x $n" s 3 "" "" "" drag_floor_cpu100_s_n$n drag_floor_cpu100_s_n$n
    row "CPU per 100 drag moves, $n x $n, a move every 8 ms (125 Hz; X11 baseline: Qt's floor at that pace)" s 3 "<= 0.03 s (1920x1080)" 0.03 "" drag_tempo_cpu100_s_n$n drag_tempo_cpu100_s_n$n 1000
    row "&nbsp;&nbsp;the same beside Qt's floor at that pace, $n x $n" s 3 "<= 0.6 x floor" x0.6 "" drag_tempo_vs_floor_n$n drag_tempo_vs_floor_n$n
    row "&nbsp;&nbsp;for reference: drags of 8 jumps (a pick-up and drop every 8 moves), $n x $n" s 3 "" "" "" drag_jumps_cpu100_s_n$n drag_jumps_cpu100_s_n$n
    row "&nbsp;&nbsp;for reference: Qt's floor, drags of 8 jumps, $n x $n" s 3 "" "" "" drag_jumps_floor_cpu100_s_n$n drag_jumps_floor_cpu100_s_n$n
  done
  for n in 3 5 10; do
    row "screen switch, menu -> puzzle $n x $n (click to fully drawn)" ms 0 "<= 150 ms / 250 ms at 4K" 150 "" switch_menu_puzzle_n${n}_ms switch_menu_puzzle_n${n}_ms 250
  done
  for n in 3 5 10; do
    row "screen switch, puzzle $n x $n -> information" ms 0 "<= 150 ms / 250 ms at 4K" 150 "" switch_puzzle_info_n${n}_ms switch_puzzle_info_n${n}_ms 250
  done
  row "screen switch, information -> menu (slowest of the run's ten)" ms 0 "<= 150 ms / 250 ms at 4K" 150 "" switch_info_menu_ms switch_info_menu_ms 250
  row "screen switch, menu -> album (all 76 paintings)" ms 0 "<= 150 ms / 250 ms at 4K" 150 "" switch_menu_album_ms switch_menu_album_ms 250
  row "idle menu, music off, CPU per 30 s" s 3 "<= 1.25 x baseline" x1.25 "" idle_cpu30_s idle_cpu30_s
  row "idle menu, music playing, share of a core" % 2 "<= 3 %" 3 music_pct "" ""
  row "one scrolling help window, share of a core" % 2 "<= 2 % / 4 % at 4K" 2 "" help_pct help_pct 4
  row "five scrolling help windows, music on, share of a core" % 2 "<= 13 % / 23 % at 4K" 13 "" help5_pct help5_pct 23
  row "peak resident memory, whole session (VmHWM)" MiB 1 "<= 100 MiB / 200 MiB at 4K" 100 peak_mib peak_mib peak_mib 200
  row "peak resident memory, the session and then five help windows (VmHWM)" MiB 1 "<= 100 MiB / 200 MiB at 4K" 100 "" help5_peak_mib help5_peak_mib 200
  echo
  if ls "$out"/wl-1080-*.txt >/dev/null 2>&1; then
    echo "Wayland: the same Release build and session as a client of weston (desktop shell, no panel), which draws into an Xvfb whose keyboard and pointer are its seat; driven through XTEST, /proc of the process. The baseline is the same bare program, also a Wayland client; the drags have none there (their boards' windows cannot be found from outside)."
    echo
    echo "| figure | Wayland 1920x1080 ours | baseline | ratio | Wayland 3840x2160 ours | baseline | ratio | budget | |"
    echo "|---|---|---|---|---|---|---|---|---|"
    desktop=wl
    row "start-up to start-up screen drawn, wall" ms 0 "<= 250 ms" 250 "" startup_ms startup_ms
    row "start-up to start-up screen drawn, CPU" s 3 "<= 0.2 s" 0.2 "" startup_cpu_s startup_cpu_s
    for n in 3 5 10; do
      row "CPU per 100 drag moves, $n x $n, steps of <= 8 px" s 3 "<= 0.03 s (1920x1080)" 0.03 "" drag_cpu100_s_n$n drag_cpu100_s_n$n 1000
    done
    for n in 3 5 10; do
      row "screen switch, menu -> puzzle $n x $n" ms 0 "<= 150 ms / 250 ms at 4K" 150 "" switch_menu_puzzle_n${n}_ms switch_menu_puzzle_n${n}_ms 250
    done
    row "screen switch, information -> menu (slowest of five)" ms 0 "<= 150 ms / 250 ms at 4K" 150 "" switch_info_menu_ms switch_info_menu_ms 250
    row "idle menu, music off, CPU per 30 s" s 3 "<= 1.25 x baseline" x1.25 "" idle_cpu30_s idle_cpu30_s
    row "one scrolling help window, share of a core" % 2 "<= 2 % / 4 % at 4K" 2 "" help_pct help_pct 4
    row "five scrolling help windows, music on, share of a core" % 2 "<= 13 % / 23 % at 4K" 13 "" help5_pct help5_pct 23
    row "peak resident memory, whole session (VmHWM)" MiB 1 "<= 100 MiB / 200 MiB at 4K" 100 "" peak_mib peak_mib 200
    desktop=x11
    echo
    stops=$(grep -h "bench stopped" "$out"/wl-*.txt | sort | uniq -c | sed 's/^ *//' || true)
    if [ -n "$stops" ]; then
      echo "Wayland sessions that stopped before their end (count, reason): $(echo "$stops" | paste -sd ';' | sed 's/;/; /g')."
      echo
    fi
  fi
  for kind in x11 wl; do
    for size in 1920x1080 3840x2160; do
      w=$(window_ratios "$kind-${size#*x}" idle_cpu30_s)
      if [ -n "$w" ]; then
        echo "Idle menu on $( [ $kind = x11 ] && echo X11 || echo Wayland) at $size, every ${idle} s window's ratio to the baseline: $w."
        echo
      fi
    done
  done
  echo "The other benchmarks of the same run (their own lines, in \`$out\`):"
  echo
  echo '```'
  grep -hE '(ok|OVER)$' "$out/menu.txt" "$out/puzzle.txt" "$out/music.txt" || true
  grep -hE 'ons / basis' "$out/board.txt" || true
  echo '```'
} > "$table"
cat "$table"

if [ "$quick" = 1 ]; then
  echo "(--quick: the README is left as it was)"
  exit 0
fi
# The table replaces whatever stands between the README's two markers.
awk -v table="$table" '
  /<!-- bench:begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
  /<!-- bench:end -->/ { skip = 0 }
  !skip { print }' README.md > "$out/README.md"
mv "$out/README.md" README.md
echo "README.md: table written"

#!/usr/bin/env bash
# Times vantu-run on the largest project against copying its two output files with cp,
# pair by pair, and reports the ratio of the medians and vantu-run's peak memory.
#   bench/vantu_run_vs_cp.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-21}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bin/analysis_bench" --write-project="$work/largest"
export SOURCE_DATE_EPOCH=1394010423
"$build/bin/vantu-run" "$work/largest.vt6d" >/dev/null 2>&1

now() { date +%s%N; }
run_times=() cp_times=()
for ((i = 0; i < runs; i++)); do
  t0=$(now); "$build/bin/vantu-run" "$work/largest.vt6d" >/dev/null 2>&1; t1=$(now)
  cp "$work/largest.vt6o" "$work/copy.vt6o"; cp "$work/largest.vt6p" "$work/copy.vt6p"; t2=$(now)
  run_times+=($((t1 - t0))) cp_times+=($((t2 - t1)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mr=$(median "${run_times[@]}") mc=$(median "${cp_times[@]}")
peak=$(/usr/bin/time -f %M "$build/bin/vantu-run" "$work/largest.vt6d" 2>&1 >/dev/null | tail -1)
echo "runs: $runs"
echo "vantu-run median: $((mr / 1000)) us"
echo "cp of both outputs median: $((mc / 1000)) us"
awk -v a="$mr" -v b="$mc" 'BEGIN {printf "ratio vantu-run / cp: %.2f\n", a / b}'
echo "vantu-run peak memory: $((peak / 1024)) MB ($peak kB)"
echo "outputs: $(wc -c <"$work/largest.vt6o") + $(wc -c <"$work/largest.vt6p") bytes"

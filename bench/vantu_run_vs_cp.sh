#!/usr/bin/env bash
# Times the whole vantu-run process on the largest project against one cp process that
# copies its two output files (cp REPORT PLOT DIR/), pair by pair, and reports the
# medians, the median of the pair ratios, and vantu-run's peak memory.
#   bench/vantu_run_vs_cp.sh [BUILD_DIR] [PAIRS]
set -euo pipefail
build="${1:-build}"
pairs="${2:-21}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/copy"
"$build/bin/analysis_bench" --write-project="$work/largest"
export SOURCE_DATE_EPOCH=1394010423
"$build/bin/vantu-run" "$work/largest.vt6d" >/dev/null 2>&1   # warm-up, and the files to copy

source "$(dirname "$0")/timing.sh"
run_times=() cp_times=() ratios=()
for ((i = 0; i < pairs; i++)); do
  t0=$(now); "$build/bin/vantu-run" "$work/largest.vt6d" >/dev/null 2>&1; t1=$(now)
  cp "$work/largest.vt6o" "$work/largest.vt6p" "$work/copy/"; t2=$(now)
  run_times+=($((t1 - t0))) cp_times+=($((t2 - t1)))
  ratios+=("$(awk -v a=$((t1 - t0)) -v b=$((t2 - t1)) 'BEGIN {printf "%.4f", a / b}')")
done
peak=$(/usr/bin/time -f %M "$build/bin/vantu-run" "$work/largest.vt6d" 2>&1 >/dev/null | tail -1)
echo "pairs: $pairs"
echo "vantu-run median: $(median "${run_times[@]}") us"
echo "cp of both outputs median: $(median "${cp_times[@]}") us"
echo "median of the pair ratios vantu-run / cp: $(median "${ratios[@]}")"
echo "vantu-run peak memory: $((peak / 1024)) MB ($peak kB)"
echo "outputs: $(wc -c <"$work/largest.vt6o") + $(wc -c <"$work/largest.vt6p") bytes"

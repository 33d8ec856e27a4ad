#!/usr/bin/env bash
# Times a batch of copies of the largest project run by one vantu-run call with -j JOBS
# against the same copies run one after the other by single vantu-run calls, in turn,
# and reports the medians and the median of the pair ratios.
#   bench/vantu_run_batch.sh [BUILD_DIR] [COPIES] [JOBS] [PAIRS]
set -euo pipefail
build="${1:-build}"
copies="${2:-100}"
jobs="${3:-2}"
pairs="${4:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/batch"
"$build/bin/analysis_bench" --write-project="$work/largest"
for ((i = 1; i <= copies; i++)); do
  cp "$work/largest.vt6d" "$work/batch/p$i.vt6d"
  cp "$work/largest.cpt" "$work/batch/p$i.cpt"
done
export SOURCE_DATE_EPOCH=1394010423
run="$build/bin/vantu-run"

source "$(dirname "$0")/timing.sh"
batch_times=() single_times=() ratios=()
for ((p = 0; p < pairs; p++)); do
  t0=$(now); "$run" -j "$jobs" "$work/batch" >/dev/null 2>&1; t1=$(now)
  for f in "$work"/batch/*.vt6d; do "$run" "$f" >/dev/null 2>&1; done; t2=$(now)
  batch_times+=($((t1 - t0))) single_times+=($((t2 - t1)))
  ratios+=("$(awk -v a=$((t2 - t1)) -v b=$((t1 - t0)) 'BEGIN {printf "%.3f", a / b}')")
done
echo "pairs: $pairs, copies: $copies"
echo "vantu-run -j $jobs on the folder, median: $(median "${batch_times[@]}") us"
echo "$copies single vantu-run calls, median: $(median "${single_times[@]}") us"
echo "median of the pair ratios single calls / batch: $(median "${ratios[@]}")"

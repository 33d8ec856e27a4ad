#!/usr/bin/env bash
# Runs fuzz targets one after the other, each for a bounded time on its seed corpus
# (tests/fuzz/corpus/<target>) with the dictionary, under AddressSanitizer and UBSan.
# Stops at the first finding: the input that caused it stays in BUILD/fuzz-runs/<target>/.
#
#   tests/fuzz/run_fuzzers.sh BUILD [SECONDS_EACH] [TARGET...]
#
# BUILD is a build folder configured with -DVANTU_FUZZ=ON and built with `--target
# fuzzers`; the targets are engine_input, names_file, project_file, plot_file,
# cpt_source, column_stream, evaluator, reader_agreement, run_results and study_file (all
# of them by default).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: run_fuzzers.sh BUILD [SECONDS_EACH] [TARGET...]}
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(engine_input names_file project_file plot_file cpt_source column_stream evaluator reader_agreement
           run_results study_file)
fi

# The readers that take a path read files from a scratch folder: in memory when there is one.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for t in "${targets[@]}"; do
  work="$build/fuzz-runs/$t"
  rm -rf "$work"
  mkdir -p "$work/corpus"
  # New inputs go to the work folder; the seed corpus in the repository is only read.
  if ! "$build/bin/${t}_fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -dict="$here/vantu.dict" -artifact_prefix="$work/" -print_final_stats=1 \
      "$work/corpus" "$here/corpus/$t" >"$work/log" 2>&1; then
    tail -n 80 "$work/log"
    echo "fuzz target $t: FINDING (input kept in $work/)"
    exit 1
  fi
  echo "fuzz target $t: $(grep -m1 '^Done' "$work/log"), $(ls "$work/corpus" | wc -l) new inputs"
done
echo "fuzzing: ${#targets[@]} targets, no finding"

#!/usr/bin/env bash
# The Python module's vantu.run on a loaded project against the C++ in-memory analysis of
# the same project (analysis_bench's BM_ExampleInMemory), both as CPU time per run: the
# median of seven rounds in each. Prints both and their ratio.
# Usage: bench/python_vs_cpp.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
source=$(cd "$(dirname "$0")/.." && pwd)
cpp=$("$build/bin/analysis_bench" --benchmark_filter='^BM_ExampleInMemory$' --benchmark_repetitions=7 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
      awk -F, '/_median/ { print $4 / 1000 }')   # CPU time, us to ms
python=$(PYTHONPATH="$build/python" /usr/bin/python3 - "$source/examples/pipe_pile_english.vt6d" <<'PY'
import sys
import time

import vantu

project = vantu.Project.load(sys.argv[1])
rounds = []
for _ in range(7):
    start = time.process_time()
    for _ in range(300):
        vantu.run(project)
    rounds.append((time.process_time() - start) / 300 * 1000)
print(sorted(rounds)[3])
PY
)
echo "C++ in memory:   $cpp ms CPU per run"
echo "Python vantu.run: $python ms CPU per run"
awk -v p="$python" -v c="$cpp" 'BEGIN { printf "ratio Python / C++: %.2f\n", p / c }'

#!/usr/bin/env bash
# A parameter study against the way it is done without one: the same 2000 varied
# projects of the bundled English example (all five onshore methods; the friction
# angle of layer 3 shifted and the undrained strength of layer 2 scaled, as the study's
# realizations sample them) saved as 2000 project files by the Python module and run
# by `vantu-run -j JOBS` on their folder, against `vantu-run --study -j JOBS`, in turn,
# pair by pair; reports the medians and the median of the pair ratios. The files are
# made before the timing, from the study's own realizations table.
#   bench/study_vs_files.sh [BUILD_DIR] [REALIZATIONS] [JOBS] [PAIRS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
realizations="${2:-2000}"
jobs="${3:-2}"
pairs="${4:-3}"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/varied"
# The example with the user-specified method selected too (line 8: the nine method flags).
awk 'NR == 8 { print "1 1 1 1 1 0 0 0 0 \r"; next } { print }' "$here/examples/pipe_pile_english.vt6d" >"$work/pile.vt6d"
cp "$here/examples/pipe_pile_english.cpt" "$work/pile.cpt"
cat >"$work/pile.vt6s" <<STUDY
{"format": "vantu-study", "format_version": 1, "project": "pile.vt6d",
 "kind": "monte_carlo", "realizations": $realizations, "seed": 1, "parameters": [
  {"layer": 3, "value": "friction_angle", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 2}},
  {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
   "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}}],
 "correlation": [[1, -0.3], [-0.3, 1]]}
STUDY
"$build/bin/vantu-run" --study "$work/pile.vt6s" -o "$work/once" >/dev/null
PYTHONPATH="$build/python" /usr/bin/python3 - "$work" <<'PY'
import sys
from pathlib import Path

import pandas as pd
import vantu

work = Path(sys.argv[1])
table = pd.read_csv(work / "once" / "pile.csv" / "realizations.csv")
for _, row in table.iterrows():
    p = vantu.Project.load(work / "pile.vt6d")
    sand, clay = p.layers[2], p.layers[1]
    for values in (sand.top, sand.bottom):
        values.friction_angle = values.friction_angle + row["layer_3_friction_angle_shift_deg"]
    for values in (clay.top, clay.bottom):
        values.undrained_shear_strength = values.undrained_shear_strength * row["layer_2_undrained_shear_strength_scale"]
    p.save(work / "varied" / f"r{int(row['realization']):05d}.vt6d")
PY
run="$build/bin/vantu-run"
source "$(dirname "$0")/timing.sh"
study_times=() files_times=() ratios=()
for ((p = 0; p < pairs; p++)); do
  t0=$(now); "$run" --study "$work/pile.vt6s" -j "$jobs" -o "$work/study" >/dev/null 2>&1; t1=$(now)
  "$run" -j "$jobs" "$work/varied" >/dev/null 2>&1; t2=$(now)
  study_times+=($((t1 - t0))) files_times+=($((t2 - t1)))
  ratios+=("$(awk -v a=$((t2 - t1)) -v b=$((t1 - t0)) 'BEGIN {printf "%.2f", a / b}')")
done
echo "pairs: $pairs, realizations: $realizations, jobs: $jobs"
echo "vantu-run --study, median: $(median "${study_times[@]}") us"
echo "vantu-run on the folder of varied files, median: $(median "${files_times[@]}") us"
echo "median of the pair ratios files / study: $(median "${ratios[@]}")"

#!/usr/bin/env bash
# Takes the README's screenshots from a real run of the bundled English example:
# vantu-run analyses a copy of it, then vantu-screenshots opens the results in the graph
# windows and the profile view offscreen and grabs them into docs/.
#   tools/take_screenshots.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/examples/pipe_pile_english.vt6d "$here"/examples/pipe_pile_english.cpt "$work"/
"$build"/bin/vantu-run "$work"/pipe_pile_english.vt6d >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$build"/bin/vantu-screenshots "$work"/pipe_pile_english.vt6d "$here"/docs

#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary prefix and runs
# the packaged programs from there: vantu-run on a bundled example, and vantu6 offscreen
# (open the example, run the analysis, quit). A package that misses a file fails here.
# Usage: tools/package-check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --contents "$deb" | awk '{print $6, $7, $8}' | sed 's|^\./||' >"$work/contents"
for f in usr/bin/vantu6 usr/bin/vantu-run usr/lib/vantu/VANTU2014_DLL.so usr/lib/vantu/vantu_run_plots.so usr/share/applications/vantu6.desktop \
         usr/share/mime/packages/vantu6.xml usr/share/man/man1/vantu-run.1 usr/share/doc/vantu/users-manual.md; do
  grep -q "^$f" "$work/contents" || { echo "the package lacks $f"; exit 1; }
done
grep -q '^Exec=/usr/bin/vantu6 %f$' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/vantu6.desktop) \
  || { echo "the packaged desktop entry does not start /usr/bin/vantu6"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
mkdir -p "$work/project"
cp "$source/examples/pipe_pile_english.vt6d" "$source/examples/pipe_pile_english.cpt" "$work/project/"
"$root/usr/bin/vantu-run" "$work/project/pipe_pile_english.vt6d"
rm "$work/project/pipe_pile_english.vt6o" "$work/project/pipe_pile_english.vt6p"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/vantu6" --run --quit "$work/project/pipe_pile_english.vt6d"
test -s "$work/project/pipe_pile_english.vt6o" && test -s "$work/project/pipe_pile_english.vt6p"
echo "packaged programs: ok"

#!/usr/bin/env bash
# Installs the build into a prefix whose path holds a blank and a non-ASCII letter, then
# checks that every file is where the desktop, the manual-page reader and the programs
# look for it, and that both installed programs work from there.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR [python|no-python]
set -uo pipefail
build=$1
source=$2
python=${3:-no-python}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/Programme für Pfähle/usr"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [ -f "$prefix/$1" ] || fail "missing $1"; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; exit 1; }

# The programs and the engine library in one folder, linked from bin.
for f in lib/vantu/vantu6 lib/vantu/vantu-run lib/vantu/VANTU2014_DLL.so lib/vantu/vantu_run_plots.so; do expect_file "$f"; done
for program in vantu6 vantu-run; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
  [ "$(readlink "$prefix/bin/$program")" = "../lib/vantu/$program" ] || fail "bin/$program is not a relative link"
  [ -x "$prefix/bin/$program" ] || fail "bin/$program does not lead to a program"
done
# The Python module in the Debian layout, usable from there.
if [ "$python" != python ]; then
  :
elif ! [ -f "$prefix/lib/python3/dist-packages/vantu/__init__.py" ]; then
  fail "missing lib/python3/dist-packages/vantu/__init__.py"
elif ls "$prefix"/lib/python3/dist-packages/vantu/_engine*.so >/dev/null 2>&1; then
  PYTHONPATH="$prefix/lib/python3/dist-packages" /usr/bin/python3 -c \
    'import sys, vantu; sys.exit(vantu.run(vantu.Project.load(sys.argv[1])).status)' "$source/examples/pipe_pile_english.vt6d" \
    || fail "the installed Python module does not analyse the example"
else
  fail "missing lib/python3/dist-packages/vantu/_engine*.so"
fi
# Desktop integration.
expect_file share/applications/vantu6.desktop
expect_file share/mime/packages/vantu6.xml
expect_file share/icons/hicolor/scalable/apps/vantu6.svg
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vantu6.desktop" || fail "desktop-file-validate"
fi
grep -q "^Exec=\"$prefix/bin/vantu6\" %f\$" "$prefix/share/applications/vantu6.desktop" \
  || fail "Exec does not name the installed program: $(grep ^Exec "$prefix/share/applications/vantu6.desktop")"
grep -q '^MimeType=application/x-vantu-project;application/x-vantu-project-old;$' \
  "$prefix/share/applications/vantu6.desktop" || fail "MimeType"
if command -v update-mime-database >/dev/null; then
  # The install ran the database update for the prefix; both types are known by it.
  for type in x-vantu-project x-vantu-project-old; do
    [ -f "$prefix/share/mime/application/$type.xml" ] || fail "the MIME database lacks application/$type"
  done
  grep -q '\*\.vt6d' "$prefix/share/mime/globs2" || fail "no *.vt6d glob in the MIME database"
fi
# Manual pages and manuals.
for page in vantu6.1 vantu-run.1; do
  expect_file "share/man/man1/$page"
  if command -v man >/dev/null; then
    MANPATH="$prefix/share/man" man -w "${page%.1}" >/dev/null 2>&1 || fail "man does not find ${page%.1}"
  fi
done
for doc in contents.md users-manual.md technical-manual.md verification.md results-format.md main-window.png \
           examples/pipe_pile_english.vt6d examples/pipe_pile_english.cpt; do
  expect_file "share/doc/vantu/$doc"
done

# vantu-run from the prefix, on a project in a folder with a blank and a non-ASCII letter.
projects="$work/Projekt Brücke"
mkdir -p "$projects"
cp "$source/examples/pipe_pile_english.vt6d" "$source/examples/pipe_pile_english.cpt" "$projects/"
"$prefix/bin/vantu-run" --version | grep -q '2014\.6\.4' || fail "vantu-run --version"
"$prefix/bin/vantu-run" --help >/dev/null || fail "vantu-run --help"
"$prefix/bin/vantu-run" "$projects/pipe_pile_english.vt6d" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "installed vantu-run"; }
[ -s "$projects/pipe_pile_english.vt6o" ] || fail "vantu-run wrote no report"
# The results data and the pictures (the plots module is found beside the installed program).
"$prefix/bin/vantu-run" --json --plots "$work/plots" -o "$work/out" "$projects/pipe_pile_english.vt6d" \
  >"$work/run2.log" 2>&1 || { cat "$work/run2.log"; fail "installed vantu-run --json --plots"; }
[ -s "$work/out/pipe_pile_english.json" ] || fail "vantu-run --json wrote no results data"
[ -s "$work/plots/pipe_pile_english.pdf" ] || fail "vantu-run --plots wrote no PDF"

# vantu6 from the prefix: --help and --version without a display, then a run offscreen.
rm -f "$projects"/pipe_pile_english.vt6[op]
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; "$prefix/bin/vantu6" --version) | grep -q '2014\.6\.4' || fail "vantu6 --version"
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; "$prefix/bin/vantu6" --help) >"$work/help.txt" || fail "vantu6 --help"
grep -q "Manuals (also in the Help menu): $prefix/share/doc/vantu" "$work/help.txt" \
  || fail "vantu6 does not find its installed manuals: $(grep Manuals "$work/help.txt")"
QT_QPA_PLATFORM=offscreen "$prefix/bin/vantu6" --run --quit "$projects/pipe_pile_english.vt6d" >"$work/gui.log" 2>&1 \
  || { cat "$work/gui.log"; fail "installed vantu6 --run --quit"; }
[ -s "$projects/pipe_pile_english.vt6o" ] && [ -s "$projects/pipe_pile_english.vt6p" ] \
  || fail "vantu6 wrote no report and plot data"

if [ "$failures" -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "install tree and installed programs: ok"

#!/usr/bin/env bash
# Installs clang with its sanitizer and libFuzzer runtimes, which only the fuzz targets
# (tests/fuzz, a build folder of their own) need; the ordinary build and tests do not.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null

#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need (pybind11, python3-dev,
# numpy and pandas: the Python module and its tests; python3-distributed: Dask, on which
# the Python module runs a parameter study on a cluster, tested with a local one).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev time \
  qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation2 nlohmann-json3-dev libdragonbox-dev \
  desktop-file-utils dpkg-dev \
  python3 python3-dev pybind11-dev python3-numpy python3-pandas python3-distributed >/dev/null

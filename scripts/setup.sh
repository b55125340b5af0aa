#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, where they are missing.
set -eu
pkgs="cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev liblpsolve55-dev
      libsuitesparse-dev minpack-dev libeigen3-dev libcairo2-dev libfltk1.3-dev fonts-dejavu-core xvfb xauth
      poppler-utils ghostscript python3 qpdf libxtst-dev evilwm libharfbuzz-dev fonts-urw-base35 zlib1g-dev libdeflate-dev clang libclang-rt-dev clang-tidy clang-format p7zip-full ccache valgrind lld"
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

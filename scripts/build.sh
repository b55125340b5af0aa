#!/usr/bin/env bash
# Configures and builds the project into build/ (BUILD_DIR overrides).
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
# A compiler cache, where the machine has one, makes a rebuild of unchanged sources (a fresh
# clone, another work tree of the same sources) a matter of seconds.
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# the test sources are compiled with a precompiled header, which the cache takes only when told
# that the header's build time and its macros may differ between compiles
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# Optimised, with line tables rather than full debug information: every backtrace and sanitizer
# report keeps its files and lines, and the sources compile in about 60 % of the time (pass
# -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" for variables in a debugger).
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" -j "$jobs"

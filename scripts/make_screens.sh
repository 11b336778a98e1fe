#!/bin/sh
# Pictures of four screens for the README, from the release build: the
# naming page, the main screen, the planner with its grid and the
# save-slot screen, played on the headless backend.
#   scripts/make_screens.sh [FOLDER]   (default docs/screens)
set -e
cd "$(dirname "$0")/.."
out=${1:-docs/screens}
mkdir -p "$out"
cmake --preset release -DQV_BUILD_BENCH=ON >/dev/null
cmake --build --preset release -j "${QV_JOBS:-$(nproc)}" --target make_screens
build/optimized/bin/make_screens "$out"

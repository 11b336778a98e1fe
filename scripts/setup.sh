# Shared set-up of ./play and ./test: the Debian packages, then the release
# build with the sample data beside the program. Sourced, not run.

# What building and playing needs.
QV_PLAY_PACKAGES="build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  libsdl2-dev libmpg123-dev libfluidsynth-dev libmp3lame-dev
  libpng-dev zlib1g-dev libfreetype-dev libfontconfig-dev libglib2.0-dev
  fonts-arphic-uming timgm6mb-soundfont fcitx5-frontend-qt6"
# What the suites, the benchmarks and the fuzz targets add.
QV_TEST_PACKAGES="git libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev"

# Installs the packages named in the arguments that are missing.
qv_install_packages() {
  missing=""
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

# The game and its sample data only. A folder configured before is not
# configured again: the build itself reruns CMake when a list changed.
qv_build_game() {
  if [ ! -f build/optimized/CMakeCache.txt ]; then
    cmake --preset release >/dev/null || return 1
  fi
  cmake --build --preset release -j "$(nproc)" --target qv1 sampledata
}

# The release folder with the benchmarks as well.
qv_build_release_all() {
  cmake --preset release -DQV_BUILD_BENCH=ON >/dev/null &&
    cmake --build --preset release -j "$(nproc)"
}

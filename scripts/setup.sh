# Shared set-up of ./play and ./test: the Debian packages, then the release
# build with the sample data beside the program. Sourced, not run.

QV_PACKAGES="build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-translations-l10n libgl-dev
  libsdl2-dev libmpg123-dev libfluidsynth-dev libmp3lame-dev
  libpng-dev zlib1g-dev libfreetype-dev libfontconfig-dev
  fonts-arphic-uming timgm6mb-soundfont
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev"

qv_install_packages() {
  missing=""
  for p in $QV_PACKAGES; do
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

qv_build_preset() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(nproc)"
}

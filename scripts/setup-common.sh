# Shared by ./run and ./test: installs what is missing, then configures and builds.
# Sourced, not executed; expects SKELDA_ROOT to be set by the caller.

SKELDA_PACKAGES=(
  cmake g++ make ninja-build lld
  qt6-base-dev qt6-image-formats-plugins libjpeg62-turbo-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue fonts-urw-base35
  ccache pkg-config python3 zlib1g-dev libchm-dev
  libpugixml-dev libzip-dev libxlsxwriter-dev mdbtools libxml2-dev
  libcsv-dev poppler-utils clang
)

# What the fuzz tree needs besides (scripts/fuzz): clang's fuzzer and sanitizer runtimes (clang
# itself every tree needs, for scripts/check-dropped-answers).
SKELDA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# skelda_missing_packages [PACKAGE...]: those of the given packages (by default SKELDA_PACKAGES)
# that are not installed.
skelda_missing_packages() {
  local pkg missing=()
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${SKELDA_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

# skelda_install_packages [PACKAGE...]: installs what is missing of them (by default SKELDA_PACKAGES).
skelda_install_packages() {
  local missing
  missing=$(skelda_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing Debian packages: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: $missing" >&2; return 1; }
    sudo=(sudo)
  fi
  # A list older than a day may no longer name the current package versions.
  local lists=/var/lib/apt/lists
  if [ -z "$(find "$lists" -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -n 1)" ]; then
    "${sudo[@]}" apt-get update -q
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends $missing
}

# skelda_configure BUILD_DIR [CMAKE_OPTION...]: configures the tree in BUILD_DIR as ./run and ./test
# build it (scripts/build-time too, with its own launchers after these options).
skelda_configure() {
  local build_dir=$1; shift
  local launcher=()
  if command -v ccache >/dev/null; then
    # Paths inside the checkout are hashed relative to it, so that a clone elsewhere reuses the
    # cached objects of another. Without the sloppiness ccache refuses every file compiled with a
    # precompiled header (cmake/SkeldaPrecompiledHeaders.cmake), nearly all of them. The settings
    # go with each compile, so that a later `cmake --build` outside these scripts keeps them.
    local ccache="env;CCACHE_BASEDIR=${CCACHE_BASEDIR:-$SKELDA_ROOT};CCACHE_NOHASHDIR=1"
    ccache+=";CCACHE_SLOPPINESS=pch_defines,time_macros;ccache"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$ccache" -DCMAKE_C_COMPILER_LAUNCHER="$ccache")
  fi
  # Ninja where it is installed; a folder configured before keeps the generator it was made with.
  local generator=()
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    if command -v ninja >/dev/null; then generator=(-G Ninja); else generator=(-G "Unix Makefiles"); fi
  fi
  cmake -S "$SKELDA_ROOT" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
}

# skelda_build BUILD_DIR [CMAKE_OPTION...]: configures, then builds everything on every core.
skelda_build() {
  local build_dir=$1; shift
  # Configuring every time is cheap and picks up folders added since the last build.
  skelda_configure "$build_dir" "$@"
  cmake --build "$build_dir" --parallel "$(nproc)"
}

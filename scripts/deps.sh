# Sourced by scripts/test and scripts/run: installs, only when missing, what the build and the
# tests need on Debian 12. A second run finds everything and never touches the network.
# (Qt Charts' CMake package needs Qt OpenGL's, which qt6-charts-dev does not pull in. lrelease and
# lupdate make and check the window's translations; Qt's own translate its standard buttons;
# the window in Chinese needs a font that has the characters.)
dz_packages_build=(build-essential cmake pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libxcb1-dev libgtest-dev
                   qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
                   libgmock-dev mbpoll socat fonts-dejavu-core xvfb libcli11-dev nlohmann-json3-dev
                   dbus-daemon at-spi2-core python3-pyatspi
                   ser2net)
dz_packages_gui=(xauth imagemagick poppler-utils)
# The vanishing-host measurement: network namespaces and a veth pair.
dz_packages_netbench=(iproute2)
dz_packages_fuzz=(clang libclang-rt-14-dev)
# The Windows build of the core and its tests under wine (scripts/test --windows); python3 plays
# the device at the other end of the tests' COM ports, and behind ser2net for the network ports.
dz_packages_windows=(cmake g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest
                     wine wine64 python3 libcli11-dev nlohmann-json3-dev ser2net)
# Qt for Windows from Debian's source package (scripts/windows-qt).
dz_packages_windows_qt=(dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools
                        gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix)
# The Windows program's icon and installer (scripts/windows).
dz_packages_windows_app=(librsvg2-bin imagemagick nsis libcli11-dev nlohmann-json3-dev qt6-l10n-tools)
# Its smoke test under wine (scripts/windows-smoke).
dz_packages_windows_smoke=(wine wine64 fonts-wine xvfb xdotool imagemagick x11-utils)

# The Debian package (scripts/package): CPack's DEB generator asks dpkg-shlibdeps (dpkg-dev)
# and file for the dependencies; help2man makes the manual pages; lintian and appstreamcli check.
dz_packages_package=(dpkg-dev file help2man lintian appstream)

dz_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    echo "${missing[@]}"
}

dz_install() {
    local missing
    missing=$(dz_missing "$@")
    [ -z "$missing" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

dz_build() {
    local dir=$1; shift
    # A compiler cache, where the machine has one, makes rebuilds in other trees cheap.
    if command -v ccache >/dev/null; then
        set -- -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache "$@"
        export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$DZ_ROOT}"
    fi
    cmake -S "$DZ_ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

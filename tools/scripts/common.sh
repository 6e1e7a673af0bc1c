# Shared by ./run, ./test and ./bench. Sourcing it changes to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

fail() {
    echo "vantoro: $*" >&2
    exit 1
}

missing_packages() {
    local package installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')
    for package in $(sed 's/#.*//' tools/scripts/packages.txt); do
        grep -qxF "installed $package" <<<"$installed" || echo "$package"
    done
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian: install what tools/scripts/packages.txt lists, then use the CMake presets"
    local missing as_root=() log=build/install.log
    missing=$(missing_packages | xargs)
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "cannot install packages without root or sudo; missing: $missing"
        as_root=(sudo)
    fi
    echo "Installing $missing"
    mkdir -p build
    # One unreachable source fails the update although the packages may well be there, so only the install decides.
    "${as_root[@]}" apt-get update >"$log" 2>&1 || true
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >>"$log" 2>&1 ||
        fail "cannot install packages ($(grep -m 1 '^E:' "$log" || tail -n 1 "$log")); see $log"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" ${1:+--target "$@"}
}

# Shared by the scripts of this folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local missing=() sudo=() package
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] sets $build to the preset's folder. It talks on standard error only, which leaves
# standard output to the program that is run afterwards.
build() {
    local preset=$1
    shift
    build=$root/build
    [ "$preset" = release ] || build=$root/build-$preset
    {
        install_missing_packages
        [ -f "$build/build.ninja" ] || cmake -S "$root" --preset "$preset"
        cmake --build "$build" --target "${@:-all}"
    } >&2
}

# Shared by ./run, ./test and .ci/run, which source it from the repository's root.

install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' packages.txt)
    if ! grep -qs '^ID=debian' /etc/os-release; then
        [ -d build ] || printf '%s\n' "This is not Debian, so nothing is installed for you." \
            "Chirpo needs your distribution's versions of: ${wanted[*]}"
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$folder" --output-on-failure --no-tests=error \
        --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
}

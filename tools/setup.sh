# Shared by ./play and ./check, which source it from the project's root.

# install_packages [USE]: installs whatever packages.txt lists, for everyone or for that use, and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local missing=() package uses arch sudo=()
    while read -r package _ _ uses; do  # PACKAGE[:ARCH] [# only: USE...]
        [[ $package && $package != \#* ]] || continue
        [[ -z $uses || ${1:-} && " $uses " == *" ${1:-} "* ]] || continue
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done <packages.txt
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*://p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$arch" || "${sudo[@]}" dpkg --add-architecture "$arch"
    done
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}

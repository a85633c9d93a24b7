# What run.sh and test.sh share. Sourced, with ROOT set to the project's folder.

# install_missing PACKAGE...
install_missing() {
    local installed missing sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
        sed -n 's/^installed //p' | sort -u || true)
    missing=$(comm -23 <(printf '%s\n' "$@" | sort -u) <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# install_packages game|all: installs whatever is missing of packages.txt.
install_packages() {
    local last='$'
    [ "$1" = all ] || last='/^# Only test.sh/'
    install_missing $(sed -n "1,${last}p" "$ROOT/packages.txt" | grep -vE '^(#|$)')
}

# build PRESET [TARGET...]: configures on first use, then builds.
build() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] || cmake -S "$ROOT" --preset "$preset" --log-level=WARNING
    ninja -C "$ROOT/build/$preset" "$@"
}

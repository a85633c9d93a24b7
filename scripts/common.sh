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

# install_packages game|house-ads|all: installs whatever is missing of packages.txt: what the game needs, that and
# the section that names scripts/house-ads.sh, or everything.
install_packages() {
    local lines
    case $1 in
    game) lines='1,/^# Only test.sh/p' ;;
    house-ads) lines='1,/^# Only test.sh/p; /^#.*house-ads\.sh/,/^$/p' ;;
    all) lines='p' ;;
    esac
    install_missing $(sed -n "$lines" "$ROOT/packages.txt" | grep -vE '^(#|$)')
}

# build PRESET [TARGET...]: configures on first use, then builds.
build() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] || cmake -S "$ROOT" --preset "$preset" --log-level=WARNING
    ninja -C "$ROOT/build/$preset" "$@"
}

# What run.sh and test.sh share. Sourced, with ROOT set to the project's folder.

# install_packages game|all: installs whatever is missing of packages.txt.
install_packages() {
    local last='$' wanted installed missing sudo=()
    [ "$1" = game ] && last='/^# Only test.sh/'
    wanted=$(sed -n "1,${last}p" "$ROOT/packages.txt" | grep -vE '^(#|$)' | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u || true)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: configures on first use, then builds.
build() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] || cmake -S "$ROOT" --preset "$preset" --log-level=WARNING
    ninja -C "$ROOT/build/$preset" "$@"
}

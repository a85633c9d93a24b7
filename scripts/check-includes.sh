#!/usr/bin/env bash
# Fails if an include points up the layers, or if a library's header gets out of the layers that wrap it.
cd "$(dirname "$0")/../src" || exit
layers=(base engine framework game/data game/assets game/sounds game/services game/race game/gui game/states game/boot)

wrong=$(
    for i in "${!layers[@]}"; do
        for above in "${layers[@]:i+1}"; do
            grep -rn "#include \"$above/" "${layers[i]}"
        done
    done
    grep -rnE '#include <(SDL|GLES|chipmunk|ft2build|freetype|mpg123|curl|pugi|nlohmann)' framework game
)
[ -z "$wrong" ] || { printf 'These includes break the layers:\n%s\n' "$wrong"; exit 1; }

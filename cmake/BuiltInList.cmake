# Writes BuiltInList.inc: a line for each of FILES, under NAMES, and for each file in FOLDER.
# The lines carry the files' hashes, so the list changes, and the game is rebuilt, exactly when a file does.

file(GLOB baked RELATIVE "${FOLDER}" "${FOLDER}/*")
list(APPEND NAMES ${baked})
list(TRANSFORM baked PREPEND "${FOLDER}/")
list(APPEND FILES ${baked})

set(lines "")
foreach(name path IN ZIP_LISTS NAMES FILES)
    string(MAKE_C_IDENTIFIER "${name}" symbol)
    file(MD5 "${path}" hash)
    string(APPEND lines "BUILT_IN(${symbol}, \"${name}\", \"${path}\") // ${hash}\n")
endforeach()
file(CONFIGURE OUTPUT BuiltInList.inc CONTENT "${lines}" @ONLY)

# The files that are compiled into the game: three fonts of the system's, and all that the baker puts in builtin/.

find_file(VROMBO_PLAIN_FONT RobotoCondensed-Bold.ttf PATH_SUFFIXES share/fonts/truetype/roboto/unhinted REQUIRED)
find_file(VROMBO_TITLE_FONT GemunuLibre-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/gemunu-libre REQUIRED)
find_file(VROMBO_CYBER_FONT upheavtt.ttf PATH_SUFFIXES share/fonts/truetype/aenigma REQUIRED)

add_custom_target(builtin_list
    COMMAND "${CMAKE_COMMAND}"
        "-DNAMES=plain.ttf;title.ttf;cyber.ttf"
        "-DFILES=${VROMBO_PLAIN_FONT};${VROMBO_TITLE_FONT};${VROMBO_CYBER_FONT}"
        "-DFOLDER=${VROMBO_BAKED_DIR}/builtin"
        -P "${CMAKE_CURRENT_LIST_DIR}/BuiltInList.cmake"
    BYPRODUCTS BuiltInList.inc
    VERBATIM)

add_dependencies(vrombo_game builtin_list)
set_source_files_properties(game/assets/BuiltIn.cpp PROPERTIES INCLUDE_DIRECTORIES "${CMAKE_CURRENT_BINARY_DIR}")

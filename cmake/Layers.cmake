# vrombo_library(<target> <folder> [EXCEPT <name>...]): a static library of every source file below the folder but
# main.cpp and those named.
function(vrombo_library target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" EXCEPT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    foreach(name IN ITEMS main ${arg_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "/${name}\\.cpp$")
    endforeach()
    add_library(${target} STATIC ${sources})
endfunction()

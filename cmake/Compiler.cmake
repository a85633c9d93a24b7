set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

set(GCC "$<CXX_COMPILER_ID:GNU>")
add_compile_options(
    -Wall -Wextra -Wpedantic $<${GCC}:-Wshadow=local> -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers # designated initializers leave the rest at their defaults on purpose
    $<${GCC}:-Wno-restrict>         # GCC 12 raises it on plain std::string concatenation
    -ffp-contract=off               # the same inputs give the same race on every machine
)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

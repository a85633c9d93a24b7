# Writes CodeStamps.h: for each of STAGES ("NAME:folder,folder"), a hash of the code in CODE that the stage runs.

file(GLOB common "${CODE}/*.h" "${CODE}/*.cpp")
list(FILTER common EXCLUDE REGEX "/(main|Stages|Bakery|Ledger)\\.[a-z]+$") # these decide what runs, not what comes out

set(header "#pragma once\n")
foreach(stage IN LISTS STAGES)
    string(REGEX REPLACE "[:,]" ";" folders "${stage}")
    list(POP_FRONT folders name)
    list(TRANSFORM folders REPLACE ".+" "${CODE}/\\0/*")
    file(GLOB_RECURSE own ${folders})
    set(stamp "")
    foreach(source IN LISTS common own)
        file(READ "${source}" text)
        string(MD5 stamp "${stamp}${text}")
    endforeach()
    string(APPEND header "inline constexpr char CODE_STAMP_${name}[] = \"${stamp}\";\n")
endforeach()
file(WRITE CodeStamps.h "${header}")

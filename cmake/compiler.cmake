# Language level, warnings, sanitizers, and a compiler cache that all checkouts share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ccache)
endif()

# Descriptions are written with designated initializers, which leave most fields to their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 raises these falsely inside the standard library when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
        -Wno-stringop-overread)
endif()
add_compile_options(-g1 -pthread -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})

# Hot code runs for every node of every frame, or for every playout of a search; the rest only reacts to events.
set(OPTIMISE_hot -O2)
set(OPTIMISE_plain -O1)
set(OPTIMISE_test -O0)
if(BRAMBEK_QUICK OR BRAMBEK_SANITIZE OR BRAMBEK_FUZZ)
    set(OPTIMISE_plain -O0)
endif()
if(BRAMBEK_SANITIZE)
    set(OPTIMISE_hot -O1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(BRAMBEK_FUZZ)
    # Everything is instrumented for coverage; only the fuzzers themselves link libFuzzer's main.
    set(OPTIMISE_hot -O1)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # clang finds g++ 12's standard library calling what C++20 deprecates.
    add_compile_options(-Wno-deprecated-declarations)
    add_link_options(-fsanitize=address,undefined)
endif()

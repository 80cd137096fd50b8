# How a folder becomes a library or a program.

set(STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# A precompiled header fits only the flags that it was made with, so there is one for each kind of code.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
foreach(kind hot plain test)
    add_library(headers_${kind} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_compile_options(headers_${kind} PRIVATE ${OPTIMISE_${kind}})
    target_link_libraries(headers_${kind} PRIVATE fmt::fmt)
    target_precompile_headers(headers_${kind} PRIVATE ${STANDARD_HEADERS})
endforeach()
target_link_libraries(headers_test PRIVATE GTest::gmock)
target_precompile_headers(headers_test PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

function(compile_as target kind)
    target_compile_options(${target} PRIVATE ${OPTIMISE_${kind}})
    target_precompile_headers(${target} REUSE_FROM headers_${kind})
endfunction()

# add_layer(name folder [HOT] PUBLIC layers... PRIVATE libraries...): the library brambek_<name>.
function(add_layer name folder)
    cmake_parse_arguments(LAYER "HOT" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(brambek_${name} STATIC ${sources})
    target_link_libraries(brambek_${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
    set_target_properties(brambek_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    if(LAYER_HOT)
        compile_as(brambek_${name} hot)
    else()
        compile_as(brambek_${name} plain)
    endif()
endfunction()

# add_program(name pattern libraries...): build/bin/<name>, with the resources that it reads.
function(add_program name pattern)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    compile_as(${name} plain)
    add_dependencies(${name} resources)
endfunction()

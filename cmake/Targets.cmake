# Functions that declare targets from folders.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Where the programs find their files: "../share/kovalune" from "bin".
set(KOVALUNE_SHARE ${PROJECT_BINARY_DIR}/share/kovalune)

# The library headers that nearly every file needs, compiled once.
set(KOVALUNE_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <utility> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# kovalune_sources(<variable> <folder>...): every source file under the folders, a program's Main.cpp apart.
function(kovalune_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kovalune_library(<name> <folder> <library>...): a static library of a folder, on top of other libraries.
function(kovalune_library name folder)
    kovalune_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM EngineHeaders)
endfunction()

# kovalune_program(<name> <source> <library>...): a program that runs on the game's files.
function(kovalune_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM EngineHeaders)
    add_dependencies(${name} GameAssets)
endfunction()

# kovalune_precompile(<name> <header>...): a target that only holds precompiled headers, for others to reuse.
function(kovalune_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

kovalune_precompile(EngineHeaders ${KOVALUNE_COMMON_HEADERS})

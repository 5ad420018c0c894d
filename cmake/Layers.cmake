# How a folder of sources becomes a target.

option(PIPGUARD_UNITY "Compile the files of a folder together" ON)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and share its results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The rules are single precision, rounded at every step, so a multiply and an add must not be fused.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-missing-field-initializers -Werror)
# GCC 12 raises these from inside the standard library's own string and vector code.
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)
# And this one for any class on a file-local base, once its file is compiled in a batch.
add_compile_options(-Wno-subobject-linkage)
add_link_options(-pthread)
include_directories(src ${PROJECT_BINARY_DIR}/generated)

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <unordered_map> <unordered_set> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${common_headers})

# Gives `target` every source below the folders that follow it. Neighbouring files are compiled in batches, which is
# several times faster than one by one; in return, a file-local name must be unique within its folder.
function(target_folders target)
    set(batch_size 10)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} group)
        list(APPEND files_of_${group} ${source})
        list(LENGTH files_of_${group} count)
        math(EXPR batch "(${count} - 1) / ${batch_size}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
    endforeach()
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${PIPGUARD_UNITY} UNITY_BUILD_MODE GROUP)
endfunction()

# add_layer(name FOLDERS folder... [USES library...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    add_library(${name} STATIC)
    target_folders(${name} ${layer_FOLDERS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

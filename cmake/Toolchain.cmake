set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
elseif(EXISTS /usr/libexec/mold/ld)  # A cross compiler looks for its linker by the name ld.
    add_link_options(-B/usr/libexec/mold)
endif()

# No fused multiply-add: two devices must compute the same battle. g++ 12's -Wrestrict misfires on std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# clang 19 reports a deprecated call inside libstdc++ 12: TemporaryBuffer.h hides that one.
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,Clang>:-include${CMAKE_CURRENT_LIST_DIR}/TemporaryBuffer.h>)

set(VEXA_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
if(VEXA_SANITIZE)
    add_compile_options(-fsanitize=${VEXA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    if(VEXA_SANITIZE STREQUAL thread)
        add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)  # Asio's fences, which it cannot follow.
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)  # An index out of range can still lie within a vector's capacity.
    add_link_options(-fsanitize=${VEXA_SANITIZE})
    if(CCACHE)  # Or it would not cache what uses a precompiled header.
        list(INSERT CMAKE_CXX_COMPILER_LAUNCHER 1 CCACHE_SLOPPINESS=pch_defines,time_macros)
    endif()
endif()

# Halves the time of the sanitizer builds. The release build goes without, so that a missing include shows there.
function(vexa_precompile target)
    if(VEXA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        target_precompile_headers(${target} PRIVATE <algorithm> <map> <fmt/format.h> ${ARGN})
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()

# Lists every .cpp below the folders, less each main.cpp and those below EXCLUDE.
function(vexa_sources result)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    foreach(folder ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(vexa_library name)
    vexa_sources(sources ${ARGN})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

function(vexa_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    list(JOIN VEXA_WHOLE_LIBRARIES "," whole)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${whole}")
endfunction()

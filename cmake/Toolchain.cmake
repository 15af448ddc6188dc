# The game's routines are coroutines, and g++ 12 double-frees temporaries inside co_await.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "g++ miscompiles coroutines here; configure with clang (scripts/setup installs clang-19).")
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 17)
    message(FATAL_ERROR "clang ${CMAKE_CXX_COMPILER_VERSION} is too old; clang 17 or later is needed.")
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# Debug info is most of each binary, and every test binary holds the whole game: compressed, a build
# needs half the disk.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz=zlib CURBSTORM_COMPILER_COMPRESSES_DEBUG)
if(CURBSTORM_COMPILER_COMPRESSES_DEBUG)
    add_compile_options(-gz=zlib)
endif()
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" CURBSTORM_LINKER_COMPRESSES_DEBUG)
if(CURBSTORM_LINKER_COMPRESSES_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

set(CURBSTORM_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(CURBSTORM_SANITIZE)
    add_compile_options(-fsanitize=${CURBSTORM_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${CURBSTORM_SANITIZE})
endif()

# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_ENABLE_EXPORTS ON)  # so that logged stacks carry names

option(DRALM_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_library(dralm_options INTERFACE)
target_include_directories(dralm_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(dralm_options INTERFACE GLM_FORCE_CTOR_INIT)

# No contraction: the same seed gives the same battle on every processor. Designated initialisers
# leave fields out on purpose; the other two warnings misfire in g++ 12 inside the standard library.
# Warnings stop the build only where CMAKE_COMPILE_WARNING_AS_ERROR is set, as CI does, so that a
# newer compiler's new warning does not break someone's build.
add_compile_options(-Wall -Wextra -ffp-contract=off -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(DRALM_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(DRALM_ADDRESS_SANITIZER)  # g++ and clang say so in ways of their own
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

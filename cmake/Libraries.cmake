# The libraries, and which layer may use which. packages.txt names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
                  bullet fontconfig freetype2 glesv2 openal sdl2 stb yaml-cpp)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

foreach(name Recast Detour DetourCrowd mcrypt)
    find_library(${name}_LIBRARY ${name} REQUIRED)
endforeach()

set(DRALM_LIBRARIES_OF_engine
    PkgConfig::Engine PkgConfig::Zip CURL::libcurl fmt::fmt OpenSSL::Crypto Threads::Threads
    ${Recast_LIBRARY} ${DetourCrowd_LIBRARY} ${Detour_LIBRARY})
set(DRALM_LIBRARIES_OF_frame OpenSSL::Crypto PkgConfig::Zip pugixml::pugixml)
set(DRALM_LIBRARIES_OF_progress OpenSSL::Crypto)
set(DRALM_LIBRARIES_OF_tests GTest::gmock_main OpenSSL::SSL ${mcrypt_LIBRARY} PkgConfig::Zip)

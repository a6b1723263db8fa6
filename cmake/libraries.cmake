find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)

# Only the engine's and the platform's own sources see these headers.
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 stb tinygltf openal sndfile kissfft-float bullet box2d spdlog)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sqlite3 libcurl libmd pugixml espeak-ng)
pkg_check_modules(Format REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Baker REQUIRED IMPORTED_TARGET fluidsynth tinygltf)
pkg_check_modules(Loopback REQUIRED IMPORTED_TARGET cpp-httplib)

set(ENGINE_LIBRARIES PkgConfig::Format Threads::Threads PRIVATE PkgConfig::Engine)
# The recogniser's pkg-config file names a header folder that Debian does not ship.
add_library(PocketSphinx INTERFACE)
target_include_directories(PocketSphinx SYSTEM INTERFACE /usr/include/pocketsphinx
    /usr/include/${CMAKE_LIBRARY_ARCHITECTURE}/sphinxbase /usr/include/${CMAKE_LIBRARY_ARCHITECTURE})
target_link_libraries(PocketSphinx INTERFACE pocketsphinx sphinxbase)

set(PLATFORM_LIBRARIES PRIVATE PkgConfig::Platform PocketSphinx flite flite_cmu_us_slt flite_usenglish flite_cmulex)
set(BAKER_LIBRARIES PRIVATE PkgConfig::Baker meshoptimizer::meshoptimizer)
set(TEST_LIBRARIES GTest::gmock PkgConfig::Loopback)
add_link_options(-Wl,--as-needed)

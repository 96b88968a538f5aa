find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    bullet-float64 epoxy freetype2 harfbuzz libcurl libdw libenet openal sdl2 SDL2_image vorbisfile)

# What every layer may include.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE glm::glm spdlog::spdlog nlohmann_json::nlohmann_json)

# What only the engine may include, each library from one of its folders.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform Threads::Threads)

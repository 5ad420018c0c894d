# The resource baker, and the target that runs it.

find_package(PkgConfig REQUIRED)
pkg_check_modules(RSVG REQUIRED librsvg-2.0)
find_file(PIPGUARD_FONT Mplus2-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(PIPGUARD_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
file(CONFIGURE OUTPUT generated/BakerPaths.h CONTENT [[
#pragma once

inline constexpr const char* kResourceSources = "@PROJECT_SOURCE_DIR@/resources";
inline constexpr const char* kFontFile = "@PIPGUARD_FONT@";
inline constexpr const char* kSoundFontFile = "@PIPGUARD_SOUND_FONT@";
]])

add_layer(bakery FOLDERS tools/baker/core tools/baker/art tools/baker/sound tools/baker/tables tools/baker/text
    USES game ${RSVG_LIBRARIES} png stb)
target_include_directories(bakery PUBLIC tools)
target_include_directories(bakery SYSTEM PRIVATE ${RSVG_INCLUDE_DIRS})

add_executable(baker tools/baker/main.cpp)
target_link_libraries(baker PRIVATE bakery)

# Runs in every build: the baker itself finds out what has changed.
add_custom_target(resources ALL COMMAND baker COMMENT "Baking resources" VERBATIM)

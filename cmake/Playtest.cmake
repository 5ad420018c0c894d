# The headless driver, and its scripts as tests.

add_layer(playtesting FOLDERS tests/playtest/driver tests/playtest/subjects USES game)
target_include_directories(playtesting PUBLIC tests)

# Each file subjects/<Name>Subject.cpp defines Add<Name>Subject, so a new subject needs no list to be edited.
block()
    file(GLOB subjects CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/playtest/subjects/*Subject.cpp)
    foreach(file IN LISTS subjects)
        cmake_path(GET file STEM subject)
        string(APPEND declarations "void Add${subject}(Playbook& book);\n")
        string(APPEND functions "    Add${subject},\n")
    endforeach()
    file(CONFIGURE OUTPUT generated/PlaytestSubjects.h CONTENT [[
#pragma once

struct Playbook;

@declarations@
inline constexpr void (*kPlaytestSubjects[])(Playbook&) = {
@functions@};
]])
endblock()

add_executable(playtest tests/playtest/main.cpp)
target_link_libraries(playtest PRIVATE playtesting)
add_dependencies(playtest resources)

file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scripts/*.play)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME Script.${name} COMMAND playtest run ${script})
    set_tests_properties(Script.${name} PROPERTIES TIMEOUT 300)
endforeach()
foreach(mode pvp coop practice)
    add_test(NAME Playtest.battles.${mode} COMMAND playtest battles --mode ${mode} --deck random --count 3)
    set_tests_properties(Playtest.battles.${mode} PROPERTIES TIMEOUT 900)
endforeach()
add_test(NAME Playtest.bench COMMAND playtest bench --frames 30)
set_tests_properties(Playtest.bench PROPERTIES TIMEOUT 300)
add_test(NAME Playtest.tour COMMAND playtest tour tour)
set_tests_properties(Playtest.tour PROPERTIES TIMEOUT 900)
add_test(NAME Playtest.monkey COMMAND playtest monkey --minutes 60
    --expect BattleFieldDialog,BattleFieldPVEDialog,PracticeFieldDialog)
set_tests_properties(Playtest.monkey PROPERTIES TIMEOUT 900)

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/Playtest.cmake)

# The folders of tests/ that mirror src/ and tools/ make one program. The game's modules are process-wide, so CTest
# runs every test in a process of its own.
add_executable(unit_tests)
set(PIPGUARD_TEST_FOLDERS "" CACHE STRING "Build only the tests in these folders, such as tests/lobby")
if(NOT PIPGUARD_TEST_FOLDERS)
    set(PIPGUARD_TEST_FOLDERS tests/engine tests/framework tests/kit tests/sdk tests/backend tests/app
        tests/battle tests/abilities tests/ai tests/lobby tests/services tests/settings tests/tools tests/playtest/checks)
endif()
target_folders(unit_tests tests/support ${PIPGUARD_TEST_FOLDERS})
target_precompile_headers(unit_tests PRIVATE ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
# The tests only call the game, and optimising their macros would take most of the build's time.
target_compile_options(unit_tests PRIVATE -O0)
target_include_directories(unit_tests PRIVATE tests)
target_link_libraries(unit_tests PRIVATE playtesting game bakery gmock gtest)
add_dependencies(unit_tests resources)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)

# The real game, started as a player would start it.
foreach(script failures window)
    add_test(NAME Program.${script} COMMAND ${PROJECT_SOURCE_DIR}/tests/programs/${script}.sh $<TARGET_FILE:pipguard>)
    set_tests_properties(Program.${script} PROPERTIES TIMEOUT 300)
endforeach()

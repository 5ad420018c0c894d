include(GoogleTest)

# The folders of tests/ that mirror src/ and tools/ make one program. The game's modules are process-wide, so CTest
# runs every test in a process of its own.
add_executable(unit_tests)
target_folders(unit_tests tests/support tests/engine tests/framework tests/kit tests/sdk tests/backend tests/app
    tests/battle tests/abilities tests/ai tests/lobby tests/services tests/settings tests/tools)
target_include_directories(unit_tests PRIVATE tests)
target_link_libraries(unit_tests PRIVATE game bakery gmock gtest)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)

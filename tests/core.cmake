# The game core needs no window and no application object: GoogleTest's own main.
add_executable(test_engine_core
  core/core_position_test.cpp core/core_generate_test.cpp core/core_classic_test.cpp
  core/core_random_play_test.cpp core/core_fixture.h)
target_link_libraries(test_engine_core PRIVATE engine_core GTest::gtest GTest::gtest_main)
gtest_discover_tests(test_engine_core
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  TIMEOUT 120 DISCOVERY_TIMEOUT 60)

# The searching player, the analysis and the match need no window: GoogleTest's own main.
add_executable(test_search
  search/search_test.cpp search/analysis_test.cpp search/match_test.cpp search/search_fixture.h)
target_link_libraries(test_search PRIVATE match_core search_core GTest::gtest GTest::gtest_main)
gtest_discover_tests(test_search
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  TIMEOUT 120 DISCOVERY_TIMEOUT 60)

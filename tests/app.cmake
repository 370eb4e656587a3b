# The program's windows, driven for real on the offscreen platform.
file(GLOB APP_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app_*.cpp)
ludrim_add_test(test_app SOURCES ${APP_TEST_SOURCES} LIBS app_windows)

# Where every window opens, on a large and on a small screen (the offscreen platform's screen
# is set by a file). The expected size comes in LUDRIM_TEST_SCREEN.
add_executable(test_places places_test.cpp)
target_link_libraries(test_places PRIVATE app_windows ludrim_test_main GTest::gtest Qt6::Test)
foreach(screen 1280x1024 1024x768)
  gtest_discover_tests(test_places TEST_SUFFIX "/${screen}"
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screens/${screen}.json;LUDRIM_TEST_SCREEN=${screen};ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
endforeach()

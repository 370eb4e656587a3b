# The program's windows, driven for real on the offscreen platform.
file(GLOB APP_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app_*.cpp)
ludrim_add_test(test_app SOURCES ${APP_TEST_SOURCES} LIBS app_windows)
add_dependencies(test_app ludrim) # the command line is tried on the real program

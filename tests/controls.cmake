# Support controls and the application object.
file(GLOB CONTROLS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/controls_*.cpp)
ludrim_add_test(test_controls SOURCES ${CONTROLS_TEST_SOURCES} LIBS controls toolkit)

# The score board and preferences windows.
file(GLOB WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows_*.cpp)
if(WINDOWS_TEST_SOURCES AND TARGET scoreboard AND TARGET prefs)
  ludrim_add_test(test_windows SOURCES ${WINDOWS_TEST_SOURCES} LIBS prefs scoreboard controls toolkit)
endif()

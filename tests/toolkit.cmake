ludrim_add_test(test_toolkit SOURCES toolkit_test.cpp toolkit_gui_test.cpp LIBS toolkit)

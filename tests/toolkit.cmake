ludrim_add_test(test_toolkit SOURCES toolkit_test.cpp LIBS toolkit)

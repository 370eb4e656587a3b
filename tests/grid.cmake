ludrim_add_test(test_grid_core SOURCES grid_store_test.cpp LIBS grid_core)
ludrim_add_test(test_grid SOURCES grid_geometry_test.cpp grid_paint_test.cpp grid_input_test.cpp LIBS grid)

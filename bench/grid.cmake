ludrim_add_bench(bench_grid_paint SOURCES grid_paint.cpp LIBS grid)

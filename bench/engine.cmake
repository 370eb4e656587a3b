ludrim_add_bench(bench_engine SOURCES engine_bench.cpp LIBS engine)

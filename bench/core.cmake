ludrim_add_bench(bench_engine_core NO_APP SOURCES core_bench.cpp LIBS engine_core)

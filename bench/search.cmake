# The search needs no window.
ludrim_add_bench(bench_search NO_APP SOURCES search_bench.cpp LIBS search_core)

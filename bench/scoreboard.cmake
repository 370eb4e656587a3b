ludrim_add_bench(bench_files SOURCES files_bench.cpp LIBS scoreboard_core prefs_core)

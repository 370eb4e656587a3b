# The history of games: the Games window at 100,000 games beside an empty history, and the cost of
# keeping a finished game.
ludrim_add_bench(bench_history SOURCES history_bench.cpp LIBS app_windows)

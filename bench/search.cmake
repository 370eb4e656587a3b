# The search needs no window: Google Benchmark's own main.
add_executable(bench_search search_bench.cpp)
target_link_libraries(bench_search PRIVATE search_core benchmark::benchmark benchmark::benchmark_main)
set_target_properties(bench_search PROPERTIES AUTOMOC OFF)

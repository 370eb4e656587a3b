# The network game's messages and a move's round trip over 127.0.0.1; a main of its own with a
# QCoreApplication for the event loop.
add_executable(bench_net net_bench.cpp)
target_link_libraries(bench_net PRIVATE net_core net_relay benchmark::benchmark)
set_target_properties(bench_net PROPERTIES AUTOMOC OFF)

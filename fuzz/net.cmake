# Arbitrary bytes from a peer into the network game's message reader.
ludrim_add_fuzz(fuzz_netmessage SOURCES fuzz_netmessage.cpp LIBS net_core)

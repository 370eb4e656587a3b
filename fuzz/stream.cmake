# Arbitrary bytes through a file into the game-file reader; the codec stands alone beside the stream.
ludrim_add_fuzz(fuzz_gamefile SOURCES fuzz_gamefile.cpp ${CMAKE_SOURCE_DIR}/engine/LudrimFileUn.cpp LIBS stream)

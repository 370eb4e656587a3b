# Arbitrary bytes through a file into the game-file reader; the codec alone, without the engine.
ludrim_add_fuzz(fuzz_gamefile SOURCES fuzz_gamefile.cpp LIBS engine_gamefile)

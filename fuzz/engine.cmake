# Arbitrary bytes through a file into the game-file reader and the engine's whole load, as the
# game window loads a game and shows its save date.
ludrim_add_fuzz(fuzz_gamefile SOURCES fuzz_gamefile.cpp LIBS engine)

# The score board's tallies, counting rule and file.
ludrim_add_test(test_scoreboard_core
  SOURCES scoreboard_model_test.cpp scoreboard_file_test.cpp
  LIBS scoreboard_core)

ludrim_add_test(test_engine
  SOURCES engine_rules_test.cpp engine_board_test.cpp engine_computer_test.cpp engine_timing_test.cpp engine_gamefile_test.cpp
    engine_core_match_test.cpp engine_history_test.cpp
  LIBS engine)

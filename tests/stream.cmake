ludrim_add_test(test_stream SOURCES stream_typestream_test.cpp stream_filestream_test.cpp LIBS stream)
# The game-file codec stands alone beside the stream, without the engine.
ludrim_add_test(test_gamefile SOURCES gamefile_test.cpp gamefile_corpus_test.cpp
                ${CMAKE_SOURCE_DIR}/engine/LudrimFileUn.cpp LIBS stream)
target_compile_definitions(test_gamefile PRIVATE
  LUDRIM_GAMEFILE_CORPUS="${CMAKE_SOURCE_DIR}/fuzz/corpus/fuzz_gamefile")

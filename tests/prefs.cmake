# The INI file, the settings file.
ludrim_add_test(test_prefs_core
  SOURCES ini_file_test.cpp prefs_settings_test.cpp
  LIBS prefs_core)

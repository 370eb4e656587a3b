ludrim_add_fuzz(fuzz_inifile SOURCES fuzz_inifile.cpp LIBS prefs_core)

#pragma once
// The program's command line: --help, --version and an optional game file to open.
#include <QString>
#include <QStringList>

#include <optional>

struct TCommandLine {
    QString GameFile;        // empty: the front screen as usual
    std::optional<int> Exit; // set: the program ends at once with this code (help, version, error)
};

// Reads arguments (the program's name first). --help and --version, and a wrong option, print
// their text (to standard output, or standard error for a mistake) and ask the program to end.
// Without reportMistakes a wrong option is passed over silently (see main).
TCommandLine ParseCommandLine(const QStringList& arguments, bool reportMistakes = true);

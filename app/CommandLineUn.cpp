/*
 * Sorts the program's arguments into a TCommandLine that tells the caller whether to stop, with
 * which exit code, or which saved game to open. Mistakes are looked for first, then help, version
 * and the game file, so a wrong option beside the help option is treated as a mistake. Nothing
 * here ends the program: the text is printed and the exit code handed back.
 */
#include "app/CommandLineUn.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments, bool reportMistakes)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("ParseCommandLine", "Dudeza Ludrim: an intriguing mathematical game of skill for all age ranges."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("ParseCommandLine", "game-file"),
                                 QCoreApplication::translate("ParseCommandLine", "A saved game (.lgf) to open in the game window."),
                                 QCoreApplication::translate("ParseCommandLine", "[game-file]"));
    TCommandLine line;
    // parse only returns false on a mistake, where process would print and exit by itself. Two
    // files parse without error, so errorText is empty and the message about a single game file is
    // used.
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
        if (!reportMistakes)
            return line;
        const QString error = parser.errorText().isEmpty() ? QCoreApplication::translate("ParseCommandLine", "Only one game file can be opened.")
                                                           : parser.errorText();
        Print(stderr, error + QStringLiteral("\n") + parser.helpText());
        line.Exit = 1;
    } else if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        line.Exit = 0;
    } else if (parser.isSet(version)) {
        Print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        line.Exit = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        line.GameFile = parser.positionalArguments().constFirst();
    }
    return line;
}

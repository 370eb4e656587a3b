// Every command of the game window's menus is told in the help of every language the program
// speaks: its caption as the menu shows it, and its key where it has one, in one paragraph, list
// item or table row of that language's help. The menus are walked as the program builds them, so
// a command added later needs its words in each help too.
// ludrim_help_check [language ...] (default: English and every shipped catalogue); exit code 1
// names what is missing. Runs on any platform plug-in (scripts/check-help.sh: offscreen).
#include "app/ApplicationWindowsUn.h"
#include "app/HelpFileUn.h"
#include "app/LanguageUn.h"
#include "app/frmFrontUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstdio>

namespace {

// A caption as words: no accelerator mark, no trailing ellipsis, one kind of space, any case.
QString Words(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    text = text.simplified();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed().toCaseFolded();
}

// The help's paragraphs, list items, table rows and headings, each as plain words.
QStringList HelpBlocks(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression blockEnd(QStringLiteral("</(p|li|tr|h[1-6]|dd|dt)>"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList blocks;
    for (const QString& part : html.split(blockEnd))
        blocks << Words(QTextDocumentFragment::fromHtml(part).toPlainText());
    return blocks;
}

bool HasKey(const QString& block, const QString& key)
{
    const QRegularExpression word(QStringLiteral("(?<![\\w+])") + QRegularExpression::escape(key.toCaseFolded()) +
                                  QStringLiteral("(?![\\w+])"));
    return block.contains(word);
}

struct TCommand {
    QString Path; // "&Game > &Size > 1&0 x 10", for the report
    QString Caption;
    QString Key;
};

void CollectCommands(QMenu* menu, const QString& path, QList<TCommand>& commands)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString here = path + QStringLiteral(" > ") + action->text();
        commands.append({here, action->text(), action->shortcut().toString(QKeySequence::NativeText)});
        if (action->menu())
            CollectCommands(action->menu(), here, commands);
    }
}

// The languages the program ships a catalogue for, beside English.
QStringList ShippedLanguages(const QString& folder)
{
    QStringList languages{QStringLiteral("en")};
    for (const QString& translations : TranslationFolders(folder))
        for (const QFileInfo& qm : QDir(translations).entryInfoList({QStringLiteral("ludrim_*.qm")}, QDir::Files)) {
            const QString language = qm.completeBaseName().mid(7);
            if (!languages.contains(language))
                languages << language;
        }
    return languages;
}

// Returns how many commands the help of language leaves out.
int CheckLanguage(const QString& folder, const QString& language)
{
    const QString installed = InstallTranslators(folder, {language});
    const bool english = language == QLatin1String("en");
    if (installed != (english ? QString() : language)) {
        std::printf("%s: no catalogue\n", qPrintable(language));
        return 1;
    }
    const QString help = LocateHelpFile(folder, kHelpResource, installed);
    if (!english && !QFileInfo(help).fileName().startsWith(QStringLiteral("Help_") + language)) {
        std::printf("%s: no help of its own (found %s)\n", qPrintable(language), qPrintable(help));
        return 1;
    }
    const QStringList blocks = HelpBlocks(help);
    QTemporaryDir data;
    TApplicationWindows windows(data.path().toStdString() + "/");
    QList<TCommand> commands;
    for (QAction* title : windows.GameWindow()->menuBar()->actions())
        if (title->menu()) {
            commands.append({title->text(), title->text(), QString()});
            CollectCommands(title->menu(), title->text(), commands);
        }
    int missing = 0;
    for (const TCommand& command : commands) {
        const QString caption = Words(command.Caption);
        const bool told = std::any_of(blocks.begin(), blocks.end(), [&](const QString& block) {
            return block.contains(caption) && (command.Key.isEmpty() || HasKey(block, command.Key));
        });
        if (!told) {
            ++missing;
            std::printf("%s: %s: \"%s\"%s is not in %s\n", qPrintable(language), qPrintable(command.Path),
                        qPrintable(caption), command.Key.isEmpty() ? "" : qPrintable(QStringLiteral(" with ") + command.Key),
                        qPrintable(QFileInfo(help).fileName()));
        }
    }
    std::printf("%s: %lld menu commands, %d not in the help\n", qPrintable(language),
                static_cast<long long>(commands.size()), missing);
    return missing;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    QStringList languages = QCoreApplication::arguments().mid(1);
    if (languages.isEmpty())
        languages = ShippedLanguages(folder);
    int missing = 0;
    for (const QString& language : languages)
        missing += CheckLanguage(folder, language);
    return missing == 0 ? 0 : 1;
}

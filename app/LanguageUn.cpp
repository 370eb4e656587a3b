/*
 * Chooses the program's language and keeps its translators installed. InstallTranslators goes
 * through the wanted languages in order and stops at the first that is English or has a catalogue.
 * The translators and the language code live in one static object, which ProgramLanguage reads.
 * The help search and the pictures ask ProgramLanguage, so they find translated versions only
 * after InstallTranslators has run.
 */
#include "app/LanguageUn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#ifndef LUDRIM_DATA_FROM_BIN
#define LUDRIM_DATA_FROM_BIN "../share/ludrim"
#endif

namespace {

// Owns the translators: installTranslator does not take ownership, so they must live as long as
// they are installed.
struct TInstalled {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
    QString Language;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

void Uninstall()
{
    TInstalled& installed = Installed();
    // Either pointer may be null, since Qt's own catalogue is optional.
    for (auto* translator : {&installed.Program, &installed.Qt})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    installed.Language.clear();
}

// "de-DE" gives "de_DE" and then "de"; "C" and "POSIX" are English.
QStringList Candidates(const QString& language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    const int cut = name.indexOf(QLatin1Char('_'));
    // Cuts at the first underscore, so "zh-Hant-TW" gives "zh_Hant_TW" and "zh", without
    // "zh_Hant".
    if (cut > 0)
        names << name.left(cut);
    return names;
}

bool IsEnglish(const QString& language)
{
    // The last candidate is the bare language, so "en-GB" is English just as "en" is.
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           Candidates(language).constLast() == QLatin1String("en");
}

// The program's catalogue for one of names, from the first folder that has it.
std::unique_ptr<QTranslator> LoadProgramCatalogue(const QStringList& names, const QStringList& folders,
                                                  QString& found)
{
    // As load() shortens names itself, "de_DE" can already be met by ludrim_de in the first
    // folder, before the second folder is tried.
    for (const QString& name : names)
        for (const QString& folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            // load() also tries shorter names ("ludrim_de" for "ludrim_de_DE"): the catalogue says
            // which language it holds.
            if (translator->load(QStringLiteral("ludrim_") + name, folder)) {
                found = translator->language();
                return translator;
            }
        }
    return nullptr;
}

} // namespace

QStringList TranslationFolders(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    return {bin.filePath(QStringLiteral("translations")),
            QDir::cleanPath(bin.filePath(QStringLiteral(LUDRIM_DATA_FROM_BIN "/translations")))};
}

QString InstallTranslators(const QString& executableFolder, const QStringList& languages)
{
    // Done first, so that each return without a catalogue leaves the program in English and
    // ProgramLanguage empty.
    Uninstall();
    const QStringList wanted = languages.isEmpty() ? QLocale::system().uiLanguages() : languages;
    const QStringList folders = TranslationFolders(executableFolder);
    for (const QString& language : wanted) {
        // The texts in the code are English, so the search ends here even if a later language has
        // a catalogue: "en-GB", "de" installs nothing.
        if (IsEnglish(language))
            return QString();
        QString found;
        std::unique_ptr<QTranslator> program = LoadProgramCatalogue(Candidates(language), folders, found);
        if (!program)
            continue;
        TInstalled& installed = Installed();
        installed.Program = std::move(program);
        QCoreApplication::installTranslator(installed.Program.get());
        // Qt's own texts (dialog buttons, the colour and file dialogs); missing is no error.
        auto qt = std::make_unique<QTranslator>();
        // Uses the language of the catalogue that was loaded, not the one asked for: if "de-DE"
        // was met by a catalogue for "de", this loads qtbase_de.
        if (qt->load(QStringLiteral("qtbase_") + found, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installed.Qt = std::move(qt);
            QCoreApplication::installTranslator(installed.Qt.get());
        }
        installed.Language = found;
        return found;
    }
    return QString();
}

QString ProgramLanguage()
{
    return Installed().Language;
}

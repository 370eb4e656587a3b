#pragma once
// The language the program speaks: the first of the system's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) that the program ships a catalogue for, or English, the
// program's own texts, once English or an unknown language comes first. Qt's own catalogue
// (qtbase) follows, so the colour and file dialogs speak the same language. Only texts on screen
// change: files, their keys and names read from them are the same under every language.
#include <QString>
#include <QStringList>

class QCoreApplication;

// Installs the catalogues for the first shipped language of languages ("de-DE", "fr", ... as
// QLocale::uiLanguages gives them; empty: the system's) into the running application, and
// replaces any this function installed before. Returns the language installed ("de", "fr"),
// empty for English.
QString InstallTranslators(const QString& executableFolder, const QStringList& languages = {});

// The language InstallTranslators installed last; empty for English.
QString ProgramLanguage();

// Where the program's catalogues are looked for: beside the executable, then in the data folder
// of its installation.
QStringList TranslationFolders(const QString& executableFolder);

#pragma once
// Where "Help.hlp" is found: beside the executable (a build tree, a portable copy), in the
// program's data folder of its installation, in the desktop's data folders, and last the copy
// compiled into the program.
#include "app/LanguageUn.h"

#include <QString>

// The copy compiled into the program.
extern const QString kHelpResource;

// The first "Help.hlp" found for a program run from executableFolder; resource is tried last
// (empty: none). With a language ("de"), "Help_de.hlp" in any of these places comes before the
// English file, the fallback. Empty when there is none at all.
QString LocateHelpFile(const QString& executableFolder, const QString& resource = kHelpResource,
                       const QString& language = ProgramLanguage());

#pragma once
// The desktop's "open" of a document or web address, with the shell's result codes:
// above 32 is success, 32 or less a failure code. Tests replace the desktop with a hook.
#include <QUrl>

#include <functional>
#include <string>

using TShellOpenFunc = std::function<int(const std::string& document, const std::string& parameters)>;
using TUrlOpener = std::function<bool(const QUrl& url)>;

// The code a successful open returns.
constexpr int ShellOpenSucceeded = 42;

// Opens document through the hook when one is set, otherwise through the desktop.
int ShellOpen(const std::string& document, const std::string& parameters);
// An empty hook gives the desktop back.
void SetShellOpenHook(TShellOpenFunc hook);

// The desktop's own open: document must be an existing local file or an address with a web
// or mail scheme; it is handed to openUrl as a URL, never to a command line. parameters have
// no place in a URL open and are not used.
int DesktopShellOpen(const std::string& document, const std::string& parameters,
                     const TUrlOpener& openUrl);

#include "toolkit/gui/ShellUn.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace {
// Shell codes for the ways an open can fail here.
constexpr int CodeFileNotFound = 2;
constexpr int CodeNoAssociation = 31;

TShellOpenFunc& Hook()
{
    static TShellOpenFunc hook;
    return hook;
}

bool IsWebScheme(const QString& scheme)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp"), QStringLiteral("mailto")};
    return schemes.contains(scheme.toLower());
}

// The URL to open, or an invalid URL with the failure code in code.
QUrl UrlFor(const QString& document, int& code)
{
    code = CodeFileNotFound;
    if (document.isEmpty())
        return {};
    const QFileInfo local(document);
    if (local.exists())
        return QUrl::fromLocalFile(local.absoluteFilePath());
    const QUrl url(document, QUrl::StrictMode);
    // A one-letter scheme is a drive letter, not an address.
    if (!url.isValid() || url.scheme().size() < 2)
        return {};
    if (url.isLocalFile())
        return QFileInfo::exists(url.toLocalFile()) ? url : QUrl();
    code = CodeNoAssociation;
    return IsWebScheme(url.scheme()) ? url : QUrl();
}
} // namespace

int DesktopShellOpen(const std::string& document, const std::string& /*parameters*/,
                     const TUrlOpener& openUrl)
{
    int code = 0;
    const QUrl url = UrlFor(QString::fromStdString(document), code);
    if (!url.isValid())
        return code;
    return openUrl(url) ? ShellOpenSucceeded : CodeNoAssociation;
}

int ShellOpen(const std::string& document, const std::string& parameters)
{
    if (Hook())
        return Hook()(document, parameters);
    return DesktopShellOpen(document, parameters,
                            [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void SetShellOpenHook(TShellOpenFunc hook)
{
    Hook() = std::move(hook);
}

/*
 * Shows an HTML help document in a QTextBrowser that fills the window. ShowContext loads a
 * document only when its path changes, then scrolls to the anchor; showEvent fits and centres the
 * window.
 */
#include "toolkit/gui/HelpViewerUn.h"

#include "toolkit/gui/PlacementUn.h"

#include <QFileInfo>
#include <QScreen>
#include <QShowEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 560;
} // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Help"));
    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setOpenExternalLinks(true);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    resize(kWidth, kHeight);
    auto close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void THelpViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // leave its size and place alone.
    if (event->spontaneous() || !screen())
        return;
    const QSize room = screen()->availableGeometry().size().shrunkBy(FrameMarginsOf(this));
    // Shrink before centring, since the centred position depends on the size.
    resize(size().boundedTo(room));
    CentreOnDesktop(this);
}

void THelpViewer::ShowContext(const QString& fileName, int context)
{
    // A compiled-in copy (":/...") is read from the program's resources.
    const bool resource = fileName.startsWith(QLatin1Char(':'));
    // Absolute paths make different relative spellings of one file compare equal, which avoids a
    // reload.
    const QString path = resource ? fileName : QFileInfo(fileName).absoluteFilePath();
    if (path != FFileName) {
        FFileName = path;
        // ":/help.html" becomes "qrc:/help.html".
        const QUrl url = resource ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        // The help file is HTML whatever its extension says.
        FBrowser->setSource(url, QTextDocument::HtmlResource);
        // The title can be read only after setSource has loaded the document.
        setWindowTitle(FBrowser->documentTitle().isEmpty() ? tr("Help") : FBrowser->documentTitle());
    }
    FBrowser->scrollToAnchor(QString::number(context));
}

#include "toolkit/gui/HelpViewerUn.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Help"));
    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setOpenExternalLinks(true);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    resize(640, 560);
    auto close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void THelpViewer::ShowContext(const QString& fileName, int context)
{
    // A compiled-in copy (":/...") is read from the program's resources.
    const bool resource = fileName.startsWith(QLatin1Char(':'));
    const QString path = resource ? fileName : QFileInfo(fileName).absoluteFilePath();
    if (path != FFileName) {
        FFileName = path;
        const QUrl url = resource ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        // The help file is HTML whatever its extension says.
        FBrowser->setSource(url, QTextDocument::HtmlResource);
        setWindowTitle(FBrowser->documentTitle().isEmpty() ? QStringLiteral("Help") : FBrowser->documentTitle());
    }
    FBrowser->scrollToAnchor(QString::number(context));
}

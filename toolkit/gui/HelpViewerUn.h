#pragma once
// The help window: the HTML help document in a browser, scrolled to a numbered anchor.
#include <QWidget>

class QTextBrowser;

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Loads fileName (HTML, whatever its extension) when it is not the one shown, then
    // scrolls to <a name="context">.
    void ShowContext(const QString& fileName, int context);

    QTextBrowser* Browser() const { return FBrowser; }
    QString FileName() const { return FFileName; }

protected:
    // Opens in the middle of the desktop, no larger than the screen.
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* FBrowser;
    QString FFileName;
};

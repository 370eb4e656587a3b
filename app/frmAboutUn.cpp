/*
 * Builds the About box from labels at fixed places and one default button that accepts the dialog.
 * Its position is set each time it is shown, not in the constructor, so it follows the main window
 * to wherever that stands by then.
 */
#include "app/frmAboutUn.h"

#include "controls/WidgetKitUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QApplication>
#include <QPushButton>

namespace {
const QString kArial = QStringLiteral("Arial");
}

TfrmAbout::TfrmAbout(QWidget* owner, QWidget* mainWindow) : QDialog(owner), FMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setFont(PixelFont(kArial, 11));
    setFixedSize(240, 160);

    QFrame* panel = MakePanel(this, "Panel1", QRect(8, 8, 225, 145), TBevel::Raised);
    MakeLabel(panel, "Label1", QRect(8, 8, 209, 25), QStringLiteral("Dudeza Ludrim"))
        ->setFont(PixelFont(kArial, 16, true));
    MakeLabel(panel, "Label2", QRect(8, 32, 209, 25), QStringLiteral("v1.10"))->setFont(PixelFont(kArial, 16));
    QLabel* maker = MakeLabel(panel, "Label4", QRect(8, 88, 209, 17), tr("by Dudeza Games"));
    maker->setFont(PixelFont(kArial, 13));
    maker->setWordWrap(true);

    auto ok = new QPushButton(tr("OK"), panel);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(72, 112, 81, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FMainWindow is null if no main window was given or it has been destroyed since; the owner
    // takes its place then.
    CentreOnWindow(this, FMainWindow ? FMainWindow.data() : parentWidget());
}

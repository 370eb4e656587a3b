/*
 * Lets the player pick one of the board sizes from a group of radio buttons. A button's id in
 * FItems, its place in kSizeItems and the ordinal of TLudrimGameSize are one and the same number,
 * so Execute can cast between them; reordering one means reordering the others. Execute checks the
 * proposed size, runs the dialog and writes the choice back only on OK.
 */
#include "app/frmSelectGameSizeUn.h"

#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Each caption needs an access key of its own. The sizes from 10 up mark their second digit, since
// the leading 1 is common to them: 0, 1 and 2 do not clash with 5 to 9.
const char* const kSizeItems[kGameSizeCount] = {"&5 x 5",   "&6 x 6",   "&7 x 7",   "&8 x 8",
                                                "&9 x 9",   "1&0 x 10", "1&1 x 11", "1&2 x 12"};
constexpr int kRowsPerColumn = 4;
} // namespace

TfrmSelectGameSize::TfrmSelectGameSize(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSelectGameSize"));
    setWindowTitle(tr("Select Game Size"));
    setFont(PixelFont(QStringLiteral("Arial"), 11));
    setFixedSize(256, 160);
    BuildRadioGroup();

    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(176, 16, 73, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // Escape reaches QDialog::reject as well, which is the Cancel result.
    BitBtn2 = new QPushButton(tr("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(176, 48, 73, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectGameSize::BuildRadioGroup()
{
    rgpGameSize = new QGroupBox(tr("&Select"), this);
    rgpGameSize->setObjectName(QStringLiteral("rgpGameSize"));
    rgpGameSize->setGeometry(8, 8, 153, 145);
    FItems = new QButtonGroup(this);
    // The sizes stand in a panel of their own inside the frame: a screen reader then says the
    // frame's title once on entering, not again with every size as a label of each. The panel
    // has no name: nothing on screen names it, and a name would be said besides the frame's.
    auto items = new QWidget(rgpGameSize);
    items->setObjectName(QStringLiteral("pnlGameSizeItems"));
    items->setGeometry(0, 0, rgpGameSize->width(), rgpGameSize->height());
    const int columnWidth = (rgpGameSize->width() - 16) / 2;
    const int rowHeight = (rgpGameSize->height() - 24) / kRowsPerColumn;
    for (int i = 0; i < kGameSizeCount; ++i) {
        auto item = new QRadioButton(QString::fromLatin1(kSizeItems[i]), items);
        item->setObjectName(QStringLiteral("rgpGameSizeItem%1").arg(i));
        // Fills the first column downwards, then the second. Columns are (153 - 16) / 2 = 68 wide
        // and rows (145 - 24) / 4 = 30 high, so item 5 (10 x 10) falls in column 1, row 1, at x
        // 76, y 48.
        item->setGeometry(8 + (i / kRowsPerColumn) * columnWidth, 18 + (i % kRowsPerColumn) * rowHeight,
                          columnWidth, rowHeight);
        FItems->addButton(item, i);
        item->installEventFilter(this);
    }
}

bool TfrmSelectGameSize::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event);
        // The id is -1 for anything that is not one of the size buttons, and such a key press is
        // passed on.
        const int index = FItems->id(qobject_cast<QAbstractButton*>(watched));
        int step = 0;
        if (key->modifiers() == Qt::NoModifier && index >= 0) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
                step = -1;
            else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
                step = 1;
        }
        if (step != 0) {
            const int next = index + step;
            // From 9 x 9 (index 4) Up goes to 8 x 8 (index 3) at the foot of the other column. At
            // the first and last size nothing moves, yet the key is still consumed, so Qt's own
            // arrow handling cannot carry the focus elsewhere.
            if (next >= 0 && next < kGameSizeCount)
                SetItemIndex(next);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TfrmSelectGameSize::ItemIndex() const
{
    return FItems->checkedId();
}

void TfrmSelectGameSize::SetItemIndex(int index)
{
    // An index without a button gives null and leaves the choice as it was. The focus goes along
    // with the check mark, so the next arrow key counts from the new size.
    if (QAbstractButton* item = FItems->button(index)) {
        item->setChecked(true);
        item->setFocus();
    }
}

bool TfrmSelectGameSize::Execute(TLudrimGameSize& Size)
{
    SetItemIndex(static_cast<int>(Size));
    // Cancel leaves Size untouched. So does OK with nothing checked, which would otherwise cast -1
    // to a size.
    if (exec() != QDialog::Accepted || ItemIndex() < 0)
        return false;
    Size = static_cast<TLudrimGameSize>(ItemIndex());
    return true;
}

void TfrmSelectGameSize::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnWindow(this, parentWidget());
}

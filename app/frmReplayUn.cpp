/*
 * Turns one stored game into a list of board positions and lets the user walk along it. ShowGame
 * writes the stored bytes to a temporary file, parses that, and replays the moves into FPositions.
 * From then on Step only moves the index FCurrent, and ShowPosition redraws cells, labels and
 * button states for that index, so a step back costs no more than a step forward. Before a game is
 * loaded FPositions holds one default position, which keeps Position() valid.
 */
#include "app/frmReplayUn.h"

#include "app/frmGamesUn.h"
#include "engine/LudrimFileUn.h"
#include "toolkit/gui/GraphicsUn.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCellSize = 38;

// The button's parent owns it; the layout only places it. The object name is the same as the
// member's name, so the button can be found by it.
QPushButton* StepButton(QWidget* parent, const char* name, const QString& caption, QLayout* layout)
{
    auto button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

TfrmReplay::TfrmReplay(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmReplay"));
    setWindowTitle(tr("Game"));
    auto layout = new QVBoxLayout(this);
    lblScores = new QLabel(this);
    lblScores->setObjectName(QStringLiteral("lblScores"));
    layout->addWidget(lblScores);
    tblBoard = new QTableWidget(this);
    tblBoard->setObjectName(QStringLiteral("tblBoard"));
    tblBoard->setAccessibleName(tr("Board"));
    tblBoard->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblBoard->setSelectionMode(QAbstractItemView::NoSelection);
    tblBoard->setFocusPolicy(Qt::StrongFocus);
    tblBoard->horizontalHeader()->setDefaultSectionSize(kCellSize);
    tblBoard->verticalHeader()->setDefaultSectionSize(kCellSize);
    tblBoard->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblBoard->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(tblBoard, 0, Qt::AlignHCenter);
    lblMove = new QLabel(this);
    lblMove->setObjectName(QStringLiteral("lblMove"));
    layout->addWidget(lblMove);

    auto steps = new QHBoxLayout;
    btnFirst = StepButton(this, "btnFirst", tr("&Start"), steps);
    btnBack = StepButton(this, "btnBack", tr("&Back"), steps);
    btnForward = StepButton(this, "btnForward", tr("&Forward"), steps);
    btnLast = StepButton(this, "btnLast", tr("&End"), steps);
    steps->addStretch();
    btnAnalyse = StepButton(this, "btnAnalyse", tr("&Analyse"), steps);
    btnClose = StepButton(this, "btnClose", tr("Close"), steps);
    layout->addLayout(steps);
    btnFirst->setToolTip(tr("the first position (Home)"));
    btnBack->setToolTip(tr("one move back (Left)"));
    btnForward->setToolTip(tr("one move forward (Right)"));
    btnLast->setToolTip(tr("the last position (End)"));

    connect(btnFirst, &QPushButton::clicked, this, [this] { Step(0); });
    // At either end this asks for an index outside the list, such as -1 from position 0; Step
    // clamps it, so no test is needed here.
    connect(btnBack, &QPushButton::clicked, this, [this] { Step(FCurrent - 1); });
    connect(btnForward, &QPushButton::clicked, this, [this] { Step(FCurrent + 1); });
    connect(btnLast, &QPushButton::clicked, this, [this] { Step(Count() - 1); });
    connect(btnAnalyse, &QPushButton::clicked, this, [this] {
        if (OnAnalyse)
            OnAnalyse();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // The keys step wherever the focus is in the window, the board included.
    const std::pair<Qt::Key, QPushButton*> keys[] = {
        {Qt::Key_Home, btnFirst}, {Qt::Key_Left, btnBack}, {Qt::Key_Right, btnForward}, {Qt::Key_End, btnLast}};
    for (const auto& [key, button] : keys) {
        auto shortcut = new QShortcut(QKeySequence(key), this);
        // A plain copy, because a lambda cannot capture a structured binding before C++20. It is
        // captured by value, as the loop's names are gone when the key is pressed.
        QPushButton* target = button;
        connect(shortcut, &QShortcut::activated, this, [target] {
            // Going through the button gives the key the button's own handler and its enabled
            // state, so key and button cannot come to differ.
            if (target->isEnabled())
                target->click();
        });
    }
}

bool TfrmReplay::ShowGame(const TLudrimHistoryGame& Game)
{
    FProblem.clear();
    try {
        // The reader takes a path, not bytes, so the game passes through a file. The directory and
        // its content are removed when the try block is left, also on an exception.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.lgf"));
        QFile file(path);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(Game.GameFile) != Game.GameFile.size())
            throw std::runtime_error(file.errorString().toStdString());
        // Closing flushes the buffered bytes; without it the reader could open a file that is
        // still short or empty.
        file.close();
        const TLudrimGameFileData data = ReadLudrimGameFile(QFile::encodeName(path).toStdString());
        if (data.HasRecord) {
            FStart = data.Record.Start;
            FRecord = data.Record.Moves;
        } else {
            FStart = LudrimFilePosition(data); // only the end is known
            FRecord.clear();
        }
        // The rest of the class counts on one position more than there are moves: index 0 is the
        // start and index k the board after k moves.
        FPositions = LudrimReplay(FStart, FRecord);
    } catch (const std::exception& e) {
        // The exception's text serves as the key for the translation; with no translation found,
        // Qt gives the text back as it is.
        FProblem = QCoreApplication::translate("TLudrimFile", e.what());
        return false;
    }
    FGame = Game;
    const int side = FStart.Side();
    tblBoard->setRowCount(side);
    tblBoard->setColumnCount(side);
    for (int k = 0; k < side; ++k) {
        // Headings count from 1, cells from 0. The table owns the items and deletes those it
        // replaces when another game is shown.
        tblBoard->setHorizontalHeaderItem(k, new QTableWidgetItem(QString::number(k + 1)));
        tblBoard->setVerticalHeaderItem(k, new QTableWidgetItem(QString::number(k + 1)));
    }
    // The board is as big as its cells, not the window.
    tblBoard->setFixedSize(side * kCellSize + tblBoard->verticalHeader()->sizeHint().width() + 2 * tblBoard->frameWidth(),
                           side * kCellSize + tblBoard->horizontalHeader()->sizeHint().height() + 2 * tblBoard->frameWidth());
    tblBoard->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblBoard->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All three texts go in with one arg call, so a percent sign and digit inside a name is not
    // taken for a placeholder.
    setWindowTitle(tr("%1 against %2 - %3")
                       .arg(GamesSideText(Game.Sides[0]), GamesSideText(Game.Sides[1]),
                            QLocale().toString(Game.PlayedAt.toLocalTime(), QLocale::ShortFormat)));
    // The index left from an earlier game may lie beyond the new list, and Position() does not
    // check it, so it goes back to 0 before anything is drawn. FGame is already set, as
    // ShowPosition takes the names from it.
    FCurrent = 0;
    ShowPosition();
    return true;
}

void TfrmReplay::Step(int k)
{
    // With 13 positions, Step(-1) gives 0 and Step(13) gives 12. The list must not be empty, or
    // the upper bound would fall below the lower one.
    FCurrent = std::clamp(k, 0, Count() - 1);
    ShowPosition();
}

void TfrmReplay::ShowPosition()
{
    const TLudrimPosition& p = Position();
    const TColor markerColour = p.Mover() == 0 ? 0xFF0000 : 0x0000FF;
    for (int c = 0; c < p.Side(); ++c) {
        for (int r = 0; r < p.Side(); ++r) {
            // The table wants row then column, the position column then row; swapping one pair
            // alone would mirror the board. Cells have no item until first drawn, also after the
            // table has grown for a larger board, so items are made here on demand and reused.
            QTableWidgetItem* item = tblBoard->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                tblBoard->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(LudrimCellText(p.Cell(c, r))));
            const QColor fill = ToQColor(LudrimCellFill(p, c, r, markerColour));
            item->setBackground(fill);
            item->setForeground(ReadableOn(Qt::black, fill));
        }
    }
    const QString names[2] = {GamesSideText(FGame.Sides[0]), GamesSideText(FGame.Sides[1])};
    lblScores->setText(tr("%1: %2    %3: %4").arg(names[0]).arg(p.Score(0)).arg(names[1]).arg(p.Score(1)));
    const int moves = Count() - 1;
    // Position 0 has no move before it, and FRecord[FCurrent - 1] would read outside the record.
    // At position 3 the move described is FRecord[2], the one that led there; the mask keeps the
    // mover within the two names.
    if (FCurrent == 0)
        lblMove->setText(tr("Start: move 0 of %1").arg(moves));
    else
        lblMove->setText(tr("Move %1 of %2: %3 took %4")
                             .arg(FCurrent)
                             .arg(moves)
                             .arg(names[FRecord[FCurrent - 1].Mover & 1])
                             .arg(FRecord[FCurrent - 1].Value));
    lblMove->setAccessibleName(lblMove->text());
    // With 12 moves, position 12 turns off Forward and End, and position 0 turns off Start and
    // Back. A game without moves has all four off, and Analyse too.
    btnFirst->setEnabled(FCurrent > 0);
    btnBack->setEnabled(FCurrent > 0);
    btnForward->setEnabled(FCurrent < moves);
    btnLast->setEnabled(FCurrent < moves);
    btnAnalyse->setEnabled(!FRecord.empty());
}

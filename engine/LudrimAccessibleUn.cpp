// The board's accessible table and cells, and the announcer that keeps assistive technology told.
#include "engine/LudrimAccessibleUn.h"

#include "controls/LudrimSpeechUn.h"
#include "controls/WidgetKitUn.h"
#include "engine/LudrimUn.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <map>

namespace {

// Takes the column first, while cellAt takes the row first. A negative coordinate, as in a cell
// that stands for none, is off the board. The limits are read from the engine at each call, so Col
// 9 passes on a 12 x 12 board and fails once it is 8 x 8.
bool OnBoard(const TLudrim& engine, int Col, int Row)
{
    return Col >= 0 && Row >= 0 && Col < engine.ColCount() && Row < engine.RowCount();
}

// Player 0 gives the first name; another number gives the second.
QString PlayerName(const TLudrim& engine, int player)
{
    const TLudrimGamePreferences& prefs = engine.Preferences();
    return TextOfBytes(player == 0 ? prefs.Player1Name() : prefs.Player2Name());
}

class TBoardAccessible;

// One square of the board. It holds no object of its own: the engine and its place are all it knows,
// so it reads the engine afresh at every question and is invalid once the square is gone.
class TCellAccessible : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    TCellAccessible(TLudrim* engine, int Col, int Row) : FEngine(engine), FCol(Col), FRow(Row) {}

    // FEngine is tested first because OnBoard dereferences it. Methods that go on to use *FEngine
    // depend on this check having been made.
    bool isValid() const override { return FEngine && OnBoard(*FEngine, FCol, FRow); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return FEngine && FEngine->window() ? FEngine->window()->windowHandle() : nullptr;
    }
    // Goes through Qt's cache, so the board's one table object comes back and indexOfChild can
    // compare it with itself. With the engine gone the result is null.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FEngine); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return LudrimCellName(*FEngine, FCol, FRow);
        if (t == QAccessible::Description)
            return Description();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // CellRect is in the board's own coordinates and a screen reader expects those of the
        // screen, so the corner is mapped and the size kept.
        const QRect r = FEngine->CellRect(FCol, FRow).ToQRect();
        return QRect(FEngine->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Must come before the lines below, which dereference the engine.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = FEngine->FocusFrame() == TGridCoord{FCol, FRow};
        // Disabled means "may not be taken now". SyncCells sends a state change for this flag when
        // the answer flips, so the two must keep using the same test.
        s.disabled = !LudrimMayTakeCell(*FEngine, FCol, FRow);
        s.invisible = !FEngine->isVisible();
        return s;
    }

    // With several base classes each interface lies at its own address inside the object. The cast
    // to the wanted base must come before the conversion to void*, or the caller would use the
    // wrong part.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // --- table cell ---
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FCol; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // --- action: a cell that may be taken now offers "press", which takes it ---
    QStringList actionNames() const override
    {
        if (isValid() && LudrimMayTakeCell(*FEngine, FCol, FRow))
            return {pressAction()};
        return {};
    }
    QString localizedActionName(const QString& name) const override
    {
        return name == pressAction() ? QCoreApplication::translate("TLudrimAccessible", "take") : QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? QCoreApplication::translate("TLudrimAccessible", "take this cell") : QString();
    }
    void doAction(const QString& name) override
    {
        // Only validity is tested here; LudrimTakeCellLater checks whether the cell may be taken,
        // now and again when the click is made.
        if (name == pressAction() && isValid())
            LudrimTakeCellLater(*FEngine, FCol, FRow);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Called by text() after its isValid() check, which this relies on. Both parts can apply,
    // giving "can be taken, the hint"; with neither the text is empty.
    QString Description() const
    {
        QStringList parts;
        if (LudrimMayTakeCell(*FEngine, FCol, FRow))
            parts << QCoreApplication::translate("TLudrimAccessible", "can be taken");
        if (FEngine->HintCell() == TGridCoord{FCol, FRow})
            parts << QCoreApplication::translate("TLudrimAccessible", "the hint");
        return parts.join(QStringLiteral(", "));
    }

    // Becomes null when the board is destroyed, so a cell that Qt still holds turns invalid and
    // does not keep a dangling pointer.
    QPointer<TLudrim> FEngine;
    int FCol;
    int FRow;
};

// The board as a table of side x side cells, made on demand and kept by place (row, column).
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(TLudrim* engine) : QAccessibleWidget(engine, QAccessible::Table) {}
    // The cells have no QObject whose end would make Qt drop them, so the table that registered
    // them has to delete them.
    ~TBoardAccessible() override { DropCells(); }

    // The cast rests on LudrimAccessibleFactory, which makes this object only for the class name
    // "TLudrim".
    TLudrim* Engine() const { return static_cast<TLudrim*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name set on the widget wins; the size is told only when there is none.
            const QString own = QAccessibleWidget::text(t);
            return own.isEmpty() ? QCoreApplication::translate("TLudrimAccessible", "Board, %1 by %2").arg(rowCount()).arg(columnCount()) : own;
        }
        if (t == QAccessible::Description) {
            // The description is the announcer's latest text. Announce sends DescriptionChanged,
            // upon which a screen reader can read it here.
            const TLudrimAnnouncer* announcer = TLudrimAnnouncer::Of(Engine());
            return announcer ? announcer->Announcement() : QString();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }

    int childCount() const override { return rowCount() * columnCount(); }
    // Children are numbered row by row: with 8 columns index 19 is row 19 / 8 = 2, column 19 % 8 =
    // 3. SyncCells, ResetCells and SendFrameFocus count in the same way for their events, so a
    // change here must be made there too.
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || child->role() != QAccessible::Cell)
            return -1;
        // The const_cast is needed because tableCellInterface() is not a const method. The table
        // comparison then turns away a cell of another board, whose row and column would otherwise
        // give a plausible but wrong index.
        auto cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = Engine()->mapFromGlobal(QPoint(x, y));
        const TGridCoord c = Engine()->CellAtPoint(p.x(), p.y());
        // A negative column means that the point hits no cell.
        return c.Col < 0 ? nullptr : cellAt(c.Row, c.Col);
    }
    QAccessibleInterface* focusChild() const override
    {
        const TGridCoord frame = Engine()->FocusFrame();
        // Without the keyboard focus on the board no cell counts as its focused child, even though
        // the frame may still stand on one.
        if (!Engine()->hasFocus() || !OnBoard(*Engine(), frame.Col, frame.Row))
            return nullptr;
        return cellAt(frame.Row, frame.Col);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // --- table ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (!OnBoard(*Engine(), column, row))
            return nullptr;
        // The key uses the largest side and not the present column count, so that it means the
        // same square after a change of size. With the present count, row 2, column 3 would be 19
        // on 8 columns and 27 on 12, and modelChange could not keep the surviving cells.
        const int key = row * kLudrimMaxSide + column;
        const auto it = FCells.find(key);
        // An id whose interface Qt no longer has yields null; a new cell is then made and its id
        // replaces the old one.
        if (it != FCells.end())
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(it->second))
                return cell;
        auto cell = new TCellAccessible(Engine(), column, row);
        // Registering hands the cell to Qt's accessibility cache, so only its id is kept here and
        // it must be removed through deleteAccessibleInterface, not with delete.
        FCells[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    // The board has a focus frame but no selection, so the selection queries answer with nothing
    // and the requests to select are refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return QCoreApplication::translate("TLudrimAccessible", "column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return QCoreApplication::translate("TLudrimAccessible", "row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Engine()->ColCount(); }
    int rowCount() const override { return Engine()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A new size: the cells off the board go; those still on it are the same squares.
    void modelChange(QAccessibleTableModelChangeEvent*) override
    {
        // The ModelReset event sent by ResetCells leads Qt here. From 12 x 12 to 8 x 8 the cell at
        // row 9, column 2 is deleted while row 2, column 3 stays the same object, so a screen
        // reader's hold on it remains good. The iterator moves by ++ or by erase, not both.
        for (auto it = FCells.begin(); it != FCells.end();) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(it->second);
            if (cell && cell->isValid()) {
                ++it;
                continue;
            }
            if (cell)
                QAccessible::deleteAccessibleInterface(it->second);
            it = FCells.erase(it);
        }
    }

private:
    void DropCells()
    {
        // An id may have lost its interface already, so each is looked up before it is deleted.
        for (const auto& [key, id] : FCells)
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        FCells.clear();
    }

    // Mutable because the const cellAt fills it as cells are first asked for.
    mutable std::map<int, QAccessible::Id> FCells;
};

QAccessibleInterface* LudrimAccessibleFactory(const QString& className, QObject* object)
{
    // Qt tries an object's class name and then those of its base classes. Null means "not mine"
    // and lets it go on looking.
    if (className == QLatin1String("TLudrim") && object && object->isWidgetType())
        return new TBoardAccessible(static_cast<TLudrim*>(object));
    return nullptr;
}

} // namespace

// Has to run before anything asks for a board's interface: Qt caches the first one it makes for an
// object, and a plain widget interface would then stay in place of the table.
void InstallLudrimAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(LudrimAccessibleFactory);
}

QString LudrimCellName(const TLudrim& engine, int Col, int Row)
{
    // Counts from 1 for the listener: Col 4, Row 2 gives "row 3, column 5". ScoresAndTurn cuts the
    // finished name at ", " and drops the first two pieces, so the place must contain exactly one
    // ", ", in a translation too.
    const QString place = QCoreApplication::translate("TLudrimAccessible", "row %1, column %2").arg(Row + 1).arg(Col + 1);
    if (!OnBoard(engine, Col, Row))
        return place;
    const TLudrimPosition& position = engine.Position();
    TLudrimCell cell = 0;
    // The grid can be larger than the position it shows. Outside the position the shown text is
    // read as a cell, and text that is none leaves only the place.
    if (Col >= position.Side() || Row >= position.Side()) {
        if (!LudrimTryCellOfText(engine.GetCellText(Col, Row), cell))
            return place;
    } else {
        cell = position.Cell(Col, Row);
    }
    if (cell == kCellTaken)
        return QCoreApplication::translate("TLudrimAccessible", "%1, taken").arg(place);
    if (cell == kCellMarker)
        return QCoreApplication::translate("TLudrimAccessible", "%1, marker").arg(place);
    return QStringLiteral("%1, %2").arg(place).arg(cell);
}

// The board test comes first, so the engine is not asked about a square it does not have.
bool LudrimMayTakeCell(const TLudrim& engine, int Col, int Row)
{
    return OnBoard(engine, Col, Row) && engine.MayTakeCell(Col, Row);
}

// Posted, so that an assistive technology's call returns at once and does not wait through the
// move's flash or a game-over's score board; the click is the mouse's, as Enter's is.
bool LudrimTakeCellLater(TLudrim& engine, int Col, int Row)
{
    // A refusal is told at once by false. True means only that a click has been posted, not that
    // the move was made.
    if (!LudrimMayTakeCell(engine, Col, Row))
        return false;
    QPointer<TLudrim> guarded = &engine;
    QTimer::singleShot(0, &engine, [guarded, Col, Row] {
        // Tested again because the turn or the board's size may have changed between the posting
        // and this call.
        if (!guarded || !LudrimMayTakeCell(*guarded, Col, Row))
            return;
        const QPointF centre = guarded->CellRect(Col, Row).ToQRect().center();
        const QPointF global = guarded->mapToGlobal(centre);
        // The last button argument is the state after the event: the left button is held after the
        // press and no button after the release.
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(guarded, &press);
        // sendEvent runs the handlers before it returns, and they may have destroyed the board, so
        // the pointer is checked before the release.
        if (!guarded)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(guarded, &release);
    });
    return true;
}

// --- the announcer ---

TLudrimAnnouncer::TLudrimAnnouncer(TLudrim* engine) : QObject(engine), FEngine(engine)
{
    setObjectName(QStringLiteral("LudrimAnnouncer"));
    // Moves made before the announcer existed count as seen and are not announced.
    FMovesSeen = engine->TotalMovesMade();
    engine->installEventFilter(this);
    connect(engine, &TCustomGameGrid::FocusFrameChanged, this, [this] {
        // Once the move that moved the frame has finished, so that the cell reads as it now is.
        QTimer::singleShot(0, this, [this] { SendFrameFocus(); });
    });
    HookEngine();
    ResetCells();
}

TLudrimAnnouncer* TLudrimAnnouncer::Of(const TLudrim* engine)
{
    // The constructor makes the announcer a direct child of the engine, so no separate register is
    // needed. Null comes back for a null engine or one without an announcer.
    return engine ? engine->findChild<TLudrimAnnouncer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TLudrimAnnouncer::HookEngine()
{
    TLudrim::TFollower follower;
    follower.AfterScore = [this](QObject*) { NoteMove(); };
    follower.AfterNewGame = [this](QObject*) {
        // Takes over the new game's count, so that its first move is compared with that and not
        // with the old game's total.
        FMovesSeen = FEngine->TotalMovesMade();
        // Empty text clears the description without an event, so the last game's final move is not
        // read as news.
        Announce(QString());
        LudrimForgetSpeech();
        SyncCells();
    };
    // The game has ended here; the game-over handler may wait on the score board.
    follower.BeforeGameOver = [this](QObject*) {
        SyncCells();
        NoteGameOver();
    };
    follower.AfterTurn = [this](QObject*, int) { NoteTurn(); };
    follower.BeforeSizeChanged = [this](QObject*) { ResetCells(); };
    follower.AfterHistoryChanged = [this](QObject*) {
        FMovesSeen = FEngine->TotalMovesMade(); // an undo or redo is no new move
        SyncCells();
    };
    follower.AfterMoveFinished = [this](QObject*) { SyncCells(); };
    follower.AfterHintChanged = [this](QObject*) { NoteHint(); };
    FEngine->Follow(this, std::move(follower));
}

bool TLudrimAnnouncer::Listening() const
{
    // OnEvent counts as a listener, so events can be followed with no assistive technology
    // running. Speech through LudrimSay does not depend on this test.
    return QAccessible::isActive() || OnEvent;
}

// The event lives on the caller's stack, so OnEvent may look at it only during the call.
void TLudrimAnnouncer::Send(QAccessibleEvent& event)
{
    if (OnEvent)
        OnEvent(event);
    QAccessible::updateAccessibility(&event);
}

void TLudrimAnnouncer::Announce(const QString& text)
{
    // A text equal to the last one sends no second event.
    if (text == FAnnouncement)
        return;
    FAnnouncement = text;
    if (!FEngine || text.isEmpty())
        return;
    QAccessibleEvent event(FEngine.data(), QAccessible::DescriptionChanged);
    Send(event);
}

// The score is reported once the core has made a move and before the turn passes: the mover is
// still the player to move, and the marker stands on the cell just taken.
void TLudrimAnnouncer::NoteMove()
{
    const int moves = FEngine->TotalMovesMade();
    // Only a step of exactly one is a new move: with 12 seen, 13 is announced, while 12 or 14 is
    // not. The count is stored before the test, so after a jump the next single move is recognised
    // again.
    const bool oneMore = moves == FMovesSeen + 1;
    FMovesSeen = moves;
    if (!oneMore || !FEngine->MoveRunning())
        return;
    const int col = FEngine->MarkerCol();
    const int row = FEngine->MarkerRow();
    const QString mover = PlayerName(*FEngine, FEngine->CurrentPlayer());
    Announce(tr("%1 took row %2, column %3, %4").arg(mover).arg(row + 1).arg(col + 1).arg(FEngine->LastCellValue()));
    // Spoken with the score as it now stands, player 1's first as on screen.
    LudrimSay(FEngine, tr("%1 took row %2, column %3: %4; score %5 to %6")
                           .arg(mover)
                           .arg(row + 1)
                           .arg(col + 1)
                           .arg(FEngine->LastCellValue())
                           .arg(FEngine->PlayerScore(0))
                           .arg(FEngine->PlayerScore(1)));
}

// Whose turn it is; for a person, the cell the frame first stands on follows in the same note.
void TLudrimAnnouncer::NoteTurn()
{
    // A mover without a move is no turn: the end follows at once.
    if (!FEngine->IsPlaying() || FEngine->PossibleMoves() == 0)
        return;
    const int mover = FEngine->CurrentPlayer();
    LudrimSay(FEngine, tr("%1's turn").arg(PlayerName(*FEngine, mover)));
    // Set only for a human mover: it asks SendFrameFocus to add the frame's cell to the note. A
    // computer's turn needs no cell.
    FTurnCellDue = (mover == 0 ? FEngine->Player1Type() : FEngine->Player2Type()) == ptHuman;
    // If the turn does move the frame, the FocusFrameChanged call may have said the cell and
    // cleared the flag before this runs; the flag is therefore tested again, and the cell is not
    // said twice.
    if (FTurnCellDue)
        QTimer::singleShot(0, this, [this] {
            // A frame already there is not moved by the new turn: it is said here.
            if (FTurnCellDue && FEngine && FEngine->hasFocus())
                SendFrameFocus();
        });
}

// Empty for a result without a sentence of its own, which the callers take as nothing to say. The
// winner is named first, so the names change places when player 2 has won.
QString TLudrimAnnouncer::ResultText() const
{
    const QString one = PlayerName(*FEngine, 0);
    const QString two = PlayerName(*FEngine, 1);
    switch (FEngine->GameResult()) {
    case lgrPlayer1GivenUp: return tr("%1 has resigned").arg(one);
    case lgrPlayer2GivenUp: return tr("%1 has resigned").arg(two);
    case lgrDraw: return tr("%1 drawn with %2").arg(one, two);
    case lgrPlayer1Won: return tr("%1 beat %2").arg(one, two);
    case lgrPlayer2Won: return tr("%1 beat %2").arg(two, one);
    case lgrUserStoppedGame: return tr("Stopped!");
    default: return QString();
    }
}

// The end follows the last move in the same note, which goes out after a moment's quiet: when the
// game window opens the score board now, the note comes while that window is being read.
void TLudrimAnnouncer::NoteGameOver()
{
    // Stops a call still pending from the last turn from adding a cell after the result.
    FTurnCellDue = false;
    const QString result = ResultText();
    if (result.isEmpty())
        return;
    LudrimSay(FEngine, tr("Game over: %1; final score %2 to %3")
                           .arg(result)
                           .arg(FEngine->PlayerScore(0))
                           .arg(FEngine->PlayerScore(1)));
}

// Builds one text of parts joined by ". ", such as "Ann: 12, Bob: 9. last cell value: 7. Ann's
// turn, moves available: 3. row 3: 5, taken, marker, 4". Once the game is over, the result takes
// the place of the turn and the line.
QString TLudrimAnnouncer::ScoresAndTurn() const
{
    if (!FEngine)
        return QString();
    QStringList parts;
    parts << tr("%1: %2, %3: %4")
                 .arg(PlayerName(*FEngine, 0))
                 .arg(FEngine->PlayerScore(0))
                 .arg(PlayerName(*FEngine, 1))
                 .arg(FEngine->PlayerScore(1));
    parts << tr("last cell value: %1").arg(FEngine->LastCellValue());
    if (!FEngine->IsPlaying()) {
        const QString result = ResultText();
        if (!result.isEmpty())
            parts << tr("Game over: %1").arg(result);
        return parts.join(QStringLiteral(". "));
    }
    const int mover = FEngine->CurrentPlayer();
    parts << tr("%1's turn, moves available: %2").arg(PlayerName(*FEngine, mover)).arg(FEngine->PossibleMoves());
    // The mover's line, cell by cell, as a glance along it shows.
    const TLudrimLine line = FEngine->CurrentLine();
    // A line that steps in columns lies along a row: the marker's row is then fixed and i runs
    // over the columns. Otherwise the marker's column is fixed and i runs over the rows.
    const bool alongRow = line.DCol != 0;
    const int side = FEngine->BoardSide();
    QStringList cells;
    for (int i = 0; i < side; ++i) {
        const int col = alongRow ? i : FEngine->MarkerCol();
        const int row = alongRow ? FEngine->MarkerRow() : i;
        const QString name = LudrimCellName(*FEngine, col, row);
        // "row 3, column 5, 7" without its place: the line's own place is said once.
        cells << name.section(QStringLiteral(", "), 2);
    }
    parts << (alongRow ? tr("row %1: %2").arg(FEngine->MarkerRow() + 1)
                       : tr("column %1: %2").arg(FEngine->MarkerCol() + 1))
                 .arg(cells.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(". "));
}

void TLudrimAnnouncer::ReadAloud()
{
    if (!FEngine)
        return;
    // Works during a game and after it, since ScoresAndTurn covers both.
    LudrimSay(FEngine, ScoresAndTurn());
    LudrimSpeakNow();
}

void TLudrimAnnouncer::NoteHint()
{
    const TGridCoord cell = FEngine->HintCell();
    // A hint that is taken away also arrives here, with a negative column, and is not announced.
    if (cell.Col < 0 || !OnBoard(*FEngine, cell.Col, cell.Row))
        return;
    Announce(tr("Hint: %1").arg(LudrimCellName(*FEngine, cell.Col, cell.Row)));
    // Passed on even when Announce sent no event because the same hint was already the
    // description.
    LudrimSay(FEngine, Announcement());
    SyncCells();
}

void TLudrimAnnouncer::SendFrameFocus()
{
    // Reached through zero timers, so the engine, the listener and the focus may have changed
    // since the call was posted. Returning here leaves FTurnCellDue set, and a focus that comes
    // later can still add the cell to a waiting note.
    if (!FEngine || !Listening() || !FEngine->hasFocus())
        return;
    const TGridCoord frame = FEngine->FocusFrame();
    if (!OnBoard(*FEngine, frame.Col, frame.Row))
        return;
    // Changed names and states go out first, so the focus event points to a cell already reported
    // as it now is.
    SyncCells();
    QAccessibleEvent event(FEngine.data(), QAccessible::Focus);
    // The child index is row by row, as in TBoardAccessible::child: row 2, column 3 on 8 columns
    // is 19.
    event.setChild(frame.Row * FEngine->ColCount() + frame.Col);
    Send(event);
    // The turn's note takes the cell along while it waits; once said, the focus says the cell.
    if (FTurnCellDue && !LudrimSpeechWaiting().isEmpty())
        LudrimSay(FEngine, LudrimCellName(*FEngine, frame.Col, frame.Row));
    // Cleared even when the note had already gone, so a later move of the frame does not add its
    // cell to a note about something else.
    FTurnCellDue = false;
}

bool TLudrimAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    // The board's own focus event comes after this one: the frame's cell follows it.
    if (watched == parent() && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] { SendFrameFocus(); });
    // The event is only watched: the base class returns false, and the board still gets it.
    return QObject::eventFilter(watched, event);
}

void TLudrimAnnouncer::SyncCells()
{
    if (!FEngine)
        return;
    if (!Listening()) {
        // An empty list marks the snapshot as stale. When a listener appears, the size test below
        // fails and ResetCells reads the whole board anew, with no flood of events for changes
        // nobody was following.
        FNames.clear();
        return;
    }
    const int columns = FEngine->ColCount();
    const int count = columns * FEngine->RowCount();
    // The loop compares index by index, which has meaning only while the snapshot and the board
    // have the same number of cells.
    if (static_cast<int>(FNames.size()) != count) {
        ResetCells();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int col = i % columns;
        const int row = i / columns;
        QString name = LudrimCellName(*FEngine, col, row);
        const bool takeable = LudrimMayTakeCell(*FEngine, col, row);
        if (name != FNames[i]) {
            QAccessibleEvent event(FEngine.data(), QAccessible::NameChanged);
            event.setChild(i);
            Send(event);
        }
        if (takeable != FTakeable[i]) {
            QAccessible::State changed;
            // In this event the state names the flags that changed, not their new values. The
            // listener gets the value by asking the cell's state().
            changed.disabled = true;
            QAccessibleStateChangeEvent event(FEngine.data(), changed);
            event.setChild(i);
            Send(event);
        }
        // Stored after the comparison, so the next sync sends only what changes from here on.
        FNames[i] = std::move(name);
        FTakeable[i] = takeable;
    }
}

void TLudrimAnnouncer::ResetCells()
{
    if (!FEngine)
        return;
    const int columns = FEngine->ColCount();
    const int count = columns * FEngine->RowCount();
    if (!Listening()) {
        FNames.clear();
        // The count is kept up to date without a listener, so that a later reset compares with the
        // board's latest size.
        FCellCount = count;
        return;
    }
    FNames.assign(static_cast<std::size_t>(count), QString());
    FTakeable.assign(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        FNames[i] = LudrimCellName(*FEngine, i % columns, i / columns);
        FTakeable[i] = LudrimMayTakeCell(*FEngine, i % columns, i / columns);
    }
    // Zero means no count is known yet, so the first snapshot sends nothing. Going from 64 cells
    // to 144 sends the reset, while a fresh snapshot of 64 after 64 does not, as the cells are
    // still the same squares.
    if (FCellCount != 0 && FCellCount != count) {
        QAccessibleTableModelChangeEvent event(FEngine.data(), QAccessibleTableModelChangeEvent::ModelReset);
        Send(event);
    }
    FCellCount = count;
}

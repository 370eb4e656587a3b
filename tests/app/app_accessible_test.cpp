// The program's windows read through Qt's accessibility interfaces, as a screen reader reads them.
#include "app/frmAboutUn.h"
#include "app/frmAnalysisUn.h"
#include "app_fixture.h"
#include "engine/LudrimAccessibleUn.h"

#include <QAccessible>
#include <QGroupBox>

namespace apptest {
namespace {

QAccessibleInterface* Acc(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject* object)
{
    return Acc(object)->text(QAccessible::Name);
}

// Roles a person operates, or reads as a thing of its own: each needs a name.
bool IsControl(const QAccessibleInterface* acc)
{
    switch (acc->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::Canvas:
    case QAccessible::Graphic:
    case QAccessible::ProgressBar:
    case QAccessible::Chart:
    case QAccessible::ButtonMenu:
        return true;
    default:
        // A plain area that takes the focus is a control of its own (the colour boxes).
        return acc->state().focusable && acc->role() == QAccessible::Client;
    }
}

// The controls without a name under root, as "objectName (role)".
void CollectUnnamed(QAccessibleInterface* acc, QStringList& unnamed, int depth = 0)
{
    if (!acc || depth > 30)
        return;
    if (IsControl(acc) && acc->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = acc->object();
        unnamed << QStringLiteral("%1 (role %2)")
                       .arg(object ? object->objectName() + QLatin1Char(' ') + QLatin1String(object->metaObject()->className()) : QStringLiteral("?"))
                       .arg(static_cast<int>(acc->role()));
    }
    if (acc->tableInterface())
        return; // cells are named from their content; the board's are checked on their own
    for (int i = 0; i < acc->childCount(); ++i)
        CollectUnnamed(acc->child(i), unnamed, depth + 1);
}

// The unnamed controls of a window, one a line; empty when every one has a name.
std::string Unnamed(QWidget* window)
{
    QStringList unnamed;
    CollectUnnamed(Acc(window), unnamed);
    return unnamed.join(QLatin1Char('\n')).toStdString();
}

class AccessibleWindowsTest : public AppTest {
protected:
    QAccessibleInterface* Board() const { return Acc(Engine); }
};

TEST_F(AccessibleWindowsTest, ScoreFieldsAreNamedWithTheirPlayerAndFollowTheScoresInReadingOrder)
{
    StartHumanGame();
    EXPECT_EQ(NameOf(Label("txtScore1")), QStringLiteral("Ann: 0"));
    EXPECT_EQ(NameOf(Label("txtScore2")), QStringLiteral("Bob: 0"));
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(HumanMove());
    EXPECT_EQ(NameOf(Label("txtScore1")), QStringLiteral("Ann: %1").arg(Engine->PlayerScore(0)));
    EXPECT_EQ(NameOf(Label("txtScore2")), QStringLiteral("Bob: %1").arg(Engine->PlayerScore(1)));
    EXPECT_EQ(NameOf(Label("txtLastCellValue")), QStringLiteral("Last cell value: %1").arg(Engine->LastCellValue()));
    // Each name is read just before its number.
    QAccessibleInterface* group = Acc(Game->findChild<QGroupBox*>(QStringLiteral("GroupBox1")));
    QStringList order;
    for (int i = 0; i < group->childCount(); ++i)
        order << group->child(i)->text(QAccessible::Name);
    EXPECT_EQ(order.mid(0, 4), (QStringList{QStringLiteral("Ann"), NameOf(Label("txtScore1")), QStringLiteral("Bob"),
                                            NameOf(Label("txtScore2"))}));
}

TEST_F(AccessibleWindowsTest, TheGameWindowsBoardIsATableWhoseFocusedCellIsTheKeyboardFrames)
{
    StartHumanGame(lgs6x6);
    QAccessibleInterface* board = Board();
    ASSERT_NE(board->tableInterface(), nullptr);
    EXPECT_EQ(board->tableInterface()->rowCount(), 6);
    EXPECT_EQ(board->tableInterface()->columnCount(), 6);
    ASSERT_TRUE(Engine->hasFocus());
    QTest::keyClick(Engine, Qt::Key_Right); // the frame is up once the keyboard is used, whatever else shows it
    const TGridCoord frame = Engine->FocusFrame();
    ASSERT_GE(frame.Col, 0);
    QAccessibleInterface* focused = board->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->tableCellInterface()->columnIndex(), frame.Col);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(focused->state().disabled);

    QTest::keyClick(Engine, Qt::Key_Right); // player 1 moves along the row
    ASSERT_NE(Engine->FocusFrame(), frame);
    EXPECT_EQ(board->focusChild()->tableCellInterface()->columnIndex(), Engine->FocusFrame().Col);

    // The press action on the focused cell plays it, as Enter does; the turn then passes to Bob.
    const TGridCoord taken = Engine->FocusFrame();
    board->focusChild()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(WaitFor([this] { return Engine->TotalMovesMade() == 1 && !Engine->MoveRunning(); }));
    EXPECT_EQ(Engine->MarkerCol(), taken.Col);
    EXPECT_EQ(Engine->MarkerRow(), taken.Row);
    EXPECT_EQ(Text("lblTurn").left(10), QStringLiteral("Bob's turn"));
    EXPECT_EQ(NameOf(Label("txtScore1")), QStringLiteral("Ann: %1").arg(Engine->PlayerScore(0)));
}

TEST_F(AccessibleWindowsTest, EveryControlOfEveryWindowHasAName)
{
    EXPECT_EQ(Unnamed(Front), "");
    {
        TfrmSelectGameSize sizes(Front);
        EXPECT_EQ(Unnamed(&sizes), "");
    }
    StartHumanGame();
    ASSERT_TRUE(HumanMove());
    EXPECT_EQ(Unnamed(Game), "");
    auto prefs = Game->findChild<TfrmPreferences*>(QStringLiteral("PreferencesWindow"));
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(Unnamed(prefs), "");
    {
        TfrmAbout about(Game, Front);
        EXPECT_EQ(Unnamed(&about), "");
    }
    EXPECT_EQ(Unnamed(Windows->GameBoard()), "");
    ExecuteAction(Act("actAnalyseGame"));
    ASSERT_NE(Game->AnalysisWindow(), nullptr);
    ASSERT_TRUE(WaitFor([this] { return Game->AnalysisWindow()->findChild<QLabel*>(QStringLiteral("lblMistake"))
                                            ->text()
                                            .size() > 0; }));
    EXPECT_EQ(Unnamed(Game->AnalysisWindow()), "");
    const QString summary =
        Acc(Game->AnalysisWindow()->findChild<QWidget*>(QStringLiteral("chvGame")))->text(QAccessible::Description);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Ann minus Bob after each move, moves 1 to 1:"))) << summary.toStdString();
}

TEST_F(AccessibleWindowsTest, ColourBoxesSayTheirColourInWords)
{
    auto prefs = Game->findChild<TfrmPreferences*>(QStringLiteral("PreferencesWindow"));
    prefs->SetDefaults();
    EXPECT_EQ(NameOf(prefs->pnlColour1), QStringLiteral("Player 1 colour: green"));
    EXPECT_EQ(NameOf(prefs->pnlColour2), QStringLiteral("Player 2 colour: blue"));
    struct {
        TColor Colour;
        const char* Words;
    } const cases[] = {
        {clFuchsia, "fuchsia"},
        {RGBColour(250, 10, 10), "near red"},
        {RGBColour(255, 160, 0), "near orange"},
        {RGBColour(20, 20, 30), "near black"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourInWords(c.Colour), QString::fromLatin1(c.Words));
}

} // namespace
} // namespace apptest

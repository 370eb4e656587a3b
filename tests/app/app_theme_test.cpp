// Texts the program colours itself stay readable in a dark theme and unchanged in the light one;
// the board's font is one whose "<?>" fits the cells.
#include "tests/app/app_fixture.h"

#include "toolkit/gui/GraphicsUn.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace apptest {
namespace {

// Setting a role without naming a colour group sets it for the active, inactive and disabled
// groups alike, so the colours do not depend on which window has the focus.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

// The program's own text colours as shown: the two names, the turn line, the web address.
class ThemeTest : public AppTest {
protected:
    // The order is fixed: the tests index this list and pair it with their expected colours. A
    // game is started on each call, so players and colours must be set before it.
    std::vector<QLabel*> ColouredTexts()
    {
        StartHumanGame();
        return {Label("lblPlayerName1"), Label("lblPlayerName2"), Label("lblTurn"),
                Front->findChild<QLabel*>("Label2")};
    }
    static QColor Shown(QLabel* label) { return label->palette().color(QPalette::WindowText); }
    static QColor Behind(QLabel* label) { return label->palette().color(QPalette::Window); }
};

class DarkThemeTest : public ThemeTest {
protected:
    // Initialised when the fixture is constructed, before SetUp replaces the palette, so it holds
    // the one to put back.
    QPalette Saved = QApplication::palette();
    void SetUp() override
    {
        // The palette goes in before the base SetUp, so what that creates starts out dark;
        // TearDown undoes the two in reverse order.
        QApplication::setPalette(DarkPalette());
        ThemeTest::SetUp();
    }
    void TearDown() override
    {
        ThemeTest::TearDown();
        QApplication::setPalette(Saved);
    }
};

TEST_F(DarkThemeTest, ColouredTextsReadAtLeastFourAndAHalfToOneAndKeepTheirHue)
{
    SetPlayers(false, false);
    // The preference keeps red in the lowest byte: 0x00FFFF is red 255, green 255, blue 0, the
    // QColor(255, 255, 0) expected below.
    Game->UserPreferences().SetPlayer2Colour(0x00FFFF); // yellow: already readable, kept
    const std::vector<QLabel*> labels = ColouredTexts();
    // The colours before any adjustment, in the order of ColouredTexts(). Their hues are 120, 60,
    // 120 and 240; lightening may move a hue by one degree through rounding to whole channel
    // values.
    const QColor given[] = {QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i]->objectName().toStdString());
        EXPECT_EQ(Behind(labels[i]), DarkPalette().color(QPalette::Window));
        EXPECT_GE(ContrastRatio(Shown(labels[i]), Behind(labels[i])), 4.5);
        EXPECT_NEAR(Shown(labels[i]).hslHue(), given[i].hslHue(), 1);
    }
    EXPECT_EQ(Shown(labels[1]), QColor(255, 255, 0));
}

TEST_F(ThemeTest, InTheLightThemeTheColoursAreTodays)
{
    const std::vector<QLabel*> labels = ColouredTexts();
    EXPECT_EQ(Shown(labels[0]), QColor(0, 128, 0));
    EXPECT_EQ(Shown(labels[1]), QColor(0, 0, 255));
    EXPECT_EQ(Shown(labels[2]), QColor(0, 128, 0));
    EXPECT_EQ(Shown(labels[3]), QColor(0, 0, 255));
}

TEST(Contrast, ReadableOnLightensOnDarkDarkensOnLightAndLeavesReadableColours)
{
    struct Case {
        QColor Colour, Background;
        // True where the pair starts below 4.5 to 1, as green on the dark grey does at about 2.7;
        // blue on the light grey has about 7.5 and must come back exactly as given.
        bool Changed;
    } cases[] = {
        {QColor(0, 0, 255), QColor(0x2d, 0x2d, 0x30), true},
        {QColor(0, 128, 0), QColor(0x2d, 0x2d, 0x30), true},
        {QColor(255, 255, 0), QColor(0xef, 0xef, 0xef), true},
        {QColor(0, 0, 0), QColor(0, 0, 0), true},
        {QColor(0, 0, 255), QColor(0xef, 0xef, 0xef), false},
        {QColor(255, 255, 255), QColor(0x2d, 0x2d, 0x30), false},
    };
    for (const Case& c : cases) {
        const QColor readable = ReadableOn(c.Colour, c.Background);
        SCOPED_TRACE(c.Colour.name().toStdString() + " on " + c.Background.name().toStdString());
        EXPECT_EQ(readable != c.Colour, c.Changed);
        EXPECT_GE(ContrastRatio(readable, c.Background), 4.5);
    }
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black
    // gives 1.05 / 0.05 = 21, the largest there is.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

TEST_F(AppTest, TheBoardsFontIsLiberationSansAndTheMarkerFitsItsCellAtEverySize)
{
    StartHumanGame();
    Engine->Resign(); // sizes change without a question between games
    // Counting through the sizes relies on their enumerators being consecutive from lgs5x5 to
    // lgs12x12.
    for (int size = lgs5x5; size <= lgs12x12; ++size) {
        Engine->SetGameSize(static_cast<TLudrimGameSize>(size));
        Engine->Recalculate();
        SCOPED_TRACE(size);
        // QFontInfo tells the family really in use after font matching; the QFont itself would
        // only repeat the name asked for.
        EXPECT_EQ(QFontInfo(Engine->Font()).family(), "Liberation Sans");
        // Two pixels are taken off for the borders and the comparison is strict: in a cell 30 wide
        // the marker may be at most 27.
        EXPECT_LT(QFontMetrics(Engine->Font()).horizontalAdvance("<?>"), Engine->CellWidth() - 2)
            << "inside the cell's borders";
    }
}

} // namespace
} // namespace apptest

// What a start costs: the front screen comes alone, without the game window and without the SVG
// renderer or Qt's image format plugins; the pictures drawn ahead of time are their SVGs' own.
#include "app/ApplicationWindowsUn.h"
#include "app/PicturesUn.h"
#include "app/frmFrontUn.h"
#include "app/frmSplashUn.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Whether a library or plugin whose path contains part is mapped into this process.
bool Loaded(const char* part)
{
    // The kernel lists each mapping of this process with the path of its file, so a plugin loaded
    // at run time shows up as well as a linked library. This is Linux's own file: where it cannot
    // be opened the answer is false, the same as for a library that is not mapped.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(part);
}

int GameWindows()
{
    // Top-level widgets include hidden ones, so a game window that was made but never shown is
    // counted too.
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<TfrmLudrimGame*>(window) != nullptr;
    return count;
}

TEST(Start, TheFrontScreenComesWithoutTheGameWindowOrTheSvgRenderer)
{
    // The check must come before any window is made: a mapping left by an earlier test would look
    // the same as one this start caused.
    if (Loaded("libQt6Svg") || Loaded("/imageformats/"))
        GTEST_SKIP() << "an earlier test in this process loaded them; run this one on its own, as ctest does";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Declared after the folder, so the windows are destroyed first and their data folder is
    // removed last.
    TApplicationWindows windows(folder.path().toStdString() + "/");
    windows.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.FrontScreen()));
    windows.FrontScreen()->grab(); // every picture and text painted

    const auto* logo = windows.FrontScreen()->findChild<QLabel*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());
    const auto* play = windows.FrontScreen()->findChild<QAction*>(QStringLiteral("actPlay"));
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->icon().isNull());
    EXPECT_FALSE(windows.FrontScreen()->windowIcon().isNull());

    // These checks must precede the call to GameWindow() below, which makes the window and would
    // turn the count from 0 to 1.
    EXPECT_EQ(GameWindows(), 0);
    EXPECT_FALSE(Loaded("libQt6Svg"));
    EXPECT_FALSE(Loaded("/imageformats/"));
    EXPECT_FALSE(Loaded("/iconengines/"));

    TfrmLudrimGame* game = windows.GameWindow();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(windows.GameWindow(), game) << "made once";
    EXPECT_EQ(GameWindows(), 1);
    EXPECT_FALSE(game->windowIcon().isNull());
}

// The share of pixels in which some channel differs by more than a quarter of its range.
double FarPixels(const QImage& a, const QImage& b)
{
    // One common format lets the channels be compared like for like. The loops take their bounds
    // from the first image, so the second must have the same size; the caller asserts that
    // beforehand. The images must not be empty, as the count is divided by the area.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int far = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // A worst difference of 64 still passes and 65 counts, which lets slightly different
            // edge smoothing through.
            far += worst > 64;
        }
    return static_cast<double>(far) / (x.width() * x.height());
}

// A PNG left behind after its SVG changed would show a picture the SVG no longer draws.
TEST(Pictures, ThoseDrawnAheadOfTimeAreTheirSvgsAtEachRatio)
{
    struct TCase {
        const char* Name;
        QSize Size;
    };
    const TCase cases[] = {{"logo", {187, 110}},        {"logo_de", {187, 110}}, {"logo_fr", {187, 110}},
                           {"howtoplay", {32, 32}},      {"play", {32, 32}},      {"preferences", {32, 32}},
                           {"exit", {32, 32}}};
    for (const TCase& c : cases)
        for (int scale = 1; scale <= 2; ++scale) {
            SCOPED_TRACE(std::string(c.Name) + " x" + std::to_string(scale));
            const QString name = QString::fromLatin1(c.Name);
            const QPixmap drawn = Picture(name, c.Size, scale);
            EXPECT_EQ(drawn.size(), c.Size * scale);
            EXPECT_EQ(drawn.devicePixelRatio(), scale);
            // The icon is asked for the same logical size and ratio, so the logo at scale 2 gives
            // 374 x 220 pixels on both sides.
            const QPixmap svg = QIcon(QStringLiteral(":/images/%1.svg").arg(name)).pixmap(c.Size, scale);
            ASSERT_EQ(svg.size(), drawn.size());
            // Half a percent of a 32 x 32 picture is 5.12, so 5 far pixels pass and 6 fail; the
            // logo's 20570 pixels at scale 1 allow 102.
            EXPECT_LT(FarPixels(drawn.toImage(), svg.toImage()), 0.005);
        }
}

TEST(Pictures, OtherRatiosAndSizesAreDrawnFromTheSvg)
{
    // The size is in logical pixels and the ratio multiplies it: 32 x 1.5 gives 48 device pixels a
    // side.
    const QPixmap half = Picture(QStringLiteral("play"), QSize(32, 32), 1.5);
    EXPECT_EQ(half.size(), QSize(48, 48));
    EXPECT_EQ(half.devicePixelRatio(), 1.5);
    const QPixmap triple = Picture(QStringLiteral("logo"), QSize(187, 110), 3);
    EXPECT_EQ(triple.size(), QSize(561, 330));
    const QPixmap large = Picture(QStringLiteral("play"), QSize(64, 64), 1);
    EXPECT_EQ(large.size(), QSize(64, 64)) << "no PNG of that size: the SVG fills it";
    EXPECT_TRUE(Picture(QStringLiteral("no-such-picture"), QSize(32, 32), 1).isNull());
}

TEST(Pictures, TheProgramIconComesInTheWindowSystemsSizes)
{
    // Further sizes may be present; the test only demands these four.
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (const int side : {16, 32, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

} // namespace

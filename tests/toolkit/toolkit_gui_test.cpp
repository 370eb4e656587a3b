/*
 * Checks three GUI behaviours against Qt itself: a canvas measures text in its current font, the
 * window system preparation respects an existing environment setting, and a glyph button gets its
 * icon on being shown. The tests share no objects, but the environment belongs to the whole
 * process, so the test that changes it also clears it.
 */
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/CanvasUn.h"
#include "toolkit/gui/GlyphButtonUn.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Builds new metrics at each call, from the canvas's own font and image, so a size kept from an
// earlier font shows up as a difference.
QSize Measured(const TCanvas& canvas, const QString& text)
{
    const QFontMetrics metrics(canvas.Font(), &canvas.Image());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}
} // namespace

// Measures are kept per font and text: every change of the font must measure in the new one.
TEST(TCanvas, TextExtentFollowsEveryFontChange)
{
    TCanvas canvas;
    canvas.SetSize(60, 60);
    canvas.SetFontHeight(10);
    const QSize small = canvas.TextExtent(QStringLiteral("WW"));
    EXPECT_EQ(small, Measured(canvas, QStringLiteral("WW")));
    canvas.SetFontHeight(24);
    EXPECT_EQ(canvas.TextExtent(QStringLiteral("WW")), Measured(canvas, QStringLiteral("WW")));
    // Shows that the font really grew; equal measures alone would also pass if the height change
    // had no effect.
    EXPECT_GT(canvas.TextExtent(QStringLiteral("WW")).width(), small.width());
    canvas.SetFontSize(30);
    EXPECT_EQ(canvas.TextExtent(QStringLiteral("-9")), Measured(canvas, QStringLiteral("-9")));
    QFont font = canvas.Font();
    font.setPixelSize(10);
    canvas.SetFont(font);
    // Back at 10 pixels by another route, the text must measure as it did at first.
    EXPECT_EQ(canvas.TextExtent(QStringLiteral("WW")), small);
    EXPECT_EQ(canvas.TextExtent(QStringLiteral("<?>")), Measured(canvas, QStringLiteral("<?>")));
}

TEST(TApplication, WindowSystemPreparationLeavesAUsersOwnSettingAlone)
{
    const char* const name = "QT_XCB_NO_MITSHM";
    qputenv(name, "0");
    TApplication::PrepareWindowSystem();
    EXPECT_EQ(qgetenv(name), "0");
    qunsetenv(name);
    TApplication::PrepareWindowSystem();
    EXPECT_EQ(qgetenv(name), "1");
    qunsetenv(name);
}

TEST(TGlyphButton, LooksItsPictureUpOnlyWhenFirstShown)
{
    QWidget window;
    TGlyphButton* button = MakeGlyphButton(&window, QStringLiteral("btnOK"), QStringLiteral("OK"),
                                           QRect(8, 8, 89, 25), QStyle::SP_DialogOkButton);
    EXPECT_EQ(button->objectName(), QStringLiteral("btnOK"));
    EXPECT_EQ(button->geometry(), QRect(8, 8, 89, 25));
    EXPECT_TRUE(button->icon().isNull());
    // Showing the window also shows its child button, which is the moment the icon is expected.
    window.show();
    EXPECT_FALSE(button->icon().isNull());
}

/*
 * Checks a banner widget mostly by painting it into an image and reading the pixels. Shot() takes
 * the picture and InkBox() finds the extent of one exact colour, from which the tests measure
 * bands, caption and image. Colours are chosen so that caption, edges and background cannot be
 * confused. Other tests count repaints, or follow an attached action's text and clicks.
 */
#include "controls/TitleBlockUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/ImageListUn.h"
#include "tests/support/ModalHelper.h"

#include <QAction>
#include <QPainter>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {
// Counts how often the banner is drawn.
class CountingBlock : public TTitleBlock {
public:
    using TTitleBlock::TTitleBlock;
    // Counts first, then draws as usual, so the widget behaves as it would without the counter.
    void Paint() override
    {
        ++Paints;
        TTitleBlock::Paint();
    }
    int Paints = 0;
};

// The banner as the score board sets it up.
void ScoreBoardSettings(TTitleBlock& block)
{
    block.SetAlignment(taCenter);
    block.SetColour(clTeal);
    block.SetBorderColour(clYellow);
    block.SetBorderWidth(1);
    block.SetBordersVisible(BorderBit(bvTop) | BorderBit(bvBottom));
    block.SetFont(PixelFont(QStringLiteral("Arial"), 16));
    block.SetFontColour(clWhite);
}

// Box around the pixels of colour ink.
QRect InkBox(const QImage& image, const QColor& ink)
{
    // Starts as a null rectangle, and uniting it with a pixel gives that pixel; the box stays
    // empty if nothing matches. Only the exact colour counts, so blended pixels at glyph edges are
    // left out, one reason for the tolerances in the tests.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == ink)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage Shot(QWidget& w)
{
    // grab() renders a widget even if it was never shown, so most of these tests need no visible
    // window.
    return w.grab().toImage();
}
} // namespace

TEST(TitleBlock, DefaultsSitAtTheTopWithButtonFaceBands)
{
    QWidget parent;
    parent.resize(200, 100);
    TTitleBlock block(&parent);
    // The parent is 200 wide, and the top alignment stretches the banner across it.
    EXPECT_EQ(block.geometry(), QRect(0, 0, 200, 24));
    EXPECT_EQ(block.Align(), alTop);
    EXPECT_EQ(block.Alignment(), taLeftJustify);
    EXPECT_EQ(block.BorderColour(), clBtnFace);
    EXPECT_EQ(block.Colour(), clBtnShadow);
    EXPECT_EQ(block.BorderWidth(), 2);
    EXPECT_EQ(block.BordersVisible(), BorderBit(bvTop) | BorderBit(bvBottom));
    EXPECT_EQ(block.ImageIndex(), -1);
    EXPECT_EQ(block.Images(), nullptr);
    EXPECT_EQ(block.Layout(), ilLeft);
    parent.show();
    parent.resize(260, 100);
    // The banner follows its parent's new width through events, so the test has to let them run.
    ASSERT_TRUE(WaitFor([&] { return block.width() == 260; }));

    const QImage shot = Shot(block);
    const QRgb face = ToQColor(clBtnFace).rgb(), shadow = ToQColor(clBtnShadow).rgb();
    // With equal colours the row checks below would prove nothing.
    ASSERT_NE(face, shadow);
    // A border width of 2 covers three rows: 0 to 2 at the top and 21 to 23 at the bottom of a
    // height of 24. Rows 3 and 20 already show the background. The outermost column on each side
    // is drawn in the border colour too, although only top and bottom are switched on.
    for (int y : {0, 1, 2, 21, 22, 23})
        EXPECT_EQ(shot.pixel(100, y), face) << "row " << y;
    EXPECT_EQ(shot.pixel(0, 10), face);
    EXPECT_EQ(shot.pixel(259, 10), face);
    EXPECT_EQ(shot.pixel(1, 10), shadow);
    EXPECT_EQ(shot.pixel(100, 3), shadow);
    EXPECT_EQ(shot.pixel(258, 20), shadow);
}

TEST(TitleBlock, ScoreBoardBannerHasYellowEdgesAroundTeal)
{
    QWidget parent;
    parent.resize(312, 320);
    TTitleBlock block(&parent);
    block.resize(312, 33);
    ScoreBoardSettings(block);
    const QImage shot = Shot(block);
    const QColor yellow(255, 255, 0), teal(0, 128, 128);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 312; ++x) {
            // Here the border width is 1, which gives two rows at each end, 0 and 1, then 31 and
            // 32, plus one column at each side.
            const bool edge = y == 0 || y == 1 || y == 31 || y == 32 || x == 0 || x == 311;
            ASSERT_EQ(shot.pixelColor(x, y), edge ? yellow : teal) << x << "," << y;
        }
}

TEST(TitleBlock, CaptionIsCentredInTheInnerRectangle)
{
    QWidget parent;
    parent.resize(312, 320);
    TTitleBlock block(&parent);
    block.resize(312, 33);
    ScoreBoardSettings(block);
    block.SetCaption(QStringLiteral("Ann won the last game"));
    const QRect ink = InkBox(Shot(block), Qt::white);
    ASSERT_FALSE(ink.isEmpty());
    // The caption's room spans x 4 to 307 and y 5 to 27. Its middle is near 156 and 16, and its
    // ends are the targets for the right and left alignment below.
    EXPECT_TRUE(QRect(4, 5, 304, 23).contains(ink));
    EXPECT_NEAR(ink.center().x(), 156, 2);
    EXPECT_NEAR(ink.center().y(), 16, 3);

    block.SetAlignment(taRightJustify);
    EXPECT_NEAR(InkBox(Shot(block), Qt::white).right(), 307, 2);
    block.SetAlignment(taLeftJustify);
    EXPECT_NEAR(InkBox(Shot(block), Qt::white).left(), 4, 2);
}

TEST(TitleBlock, ALongCaptionEndsInAnEllipsisAndAnAmpersandShows)
{
    QWidget parent;
    TTitleBlock block(&parent);
    block.resize(312, 33);
    ScoreBoardSettings(block);
    // Sixty wide letters at 16 pixels cannot fit in 304, so the text has to be cut.
    block.SetCaption(QString(60, QLatin1Char('W')));
    const QImage shot = Shot(block);
    const QRect ink = InkBox(shot, Qt::white);
    EXPECT_LE(ink.right(), 307);
    // The last glyphs are dots on the base line, not a full-height letter.
    const QRect tail = InkBox(shot.copy(ink.right() - 5, 0, 6, 33), Qt::white);
    EXPECT_LE(tail.height(), 4);
    // The ink as a whole is still as tall as letters, so the caption was not reduced to dots
    // alone.
    EXPECT_GE(ink.height(), 10);

    block.SetCaption(QStringLiteral("AB"));
    const int plain = InkBox(Shot(block), Qt::white).width();
    block.SetCaption(QStringLiteral("A&B"));
    // Were the ampersand taken as a mnemonic mark, it would vanish and both captions would be
    // equally wide.
    EXPECT_GT(InkBox(Shot(block), Qt::white).width(), plain + 5);
}

TEST(TitleBlock, AnEmptyCaptionDrawsOnlyTheBands)
{
    QWidget parent;
    TTitleBlock block(&parent);
    block.resize(312, 33);
    ScoreBoardSettings(block);
    EXPECT_TRUE(InkBox(Shot(block), Qt::white).isEmpty());
}

TEST(TitleBlock, WritingTheSameImageIndexDoesNotRepaint)
{
    QWidget parent;
    parent.resize(200, 100);
    auto block = new CountingBlock(&parent);
    parent.show();
    // The first paint must be over before the count is taken, or it would be mistaken for a
    // repaint caused by the index.
    ASSERT_TRUE(WaitFor([&] { return block->Paints > 0; }));
    const int before = block->Paints;
    // -1 is the default index, so this write changes nothing.
    block->SetImageIndex(-1);
    // Gives a repaint that might have been scheduled the chance to run before the counts are
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(block->Paints, before);
    // A new value repaints even though no image list is set.
    block->SetImageIndex(0);
    EXPECT_TRUE(WaitFor([&] { return block->Paints > before; }));
}

TEST(TitleBlock, ALeftImageMovesTheCaption)
{
    auto images = std::make_shared<TImageList>(16, 16);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 15, Qt::green); // the transparent colour
    images->Add(QPixmap::fromImage(picture));

    QWidget parent;
    TTitleBlock block(&parent);
    block.resize(200, 33);
    block.SetFont(PixelFont(QStringLiteral("Arial"), 16));
    block.SetFontColour(clWhite);
    block.SetBordersVisible(BorderBit(bvTop) | BorderBit(bvBottom) | BorderBit(bvRight));
    block.SetCaption(QStringLiteral("H"));
    // Measured without an image first, so that the glyph's own side margin cancels out in the
    // later difference.
    const int bare = InkBox(Shot(block), Qt::white).left();
    EXPECT_NEAR(bare, 4, 2);

    block.SetImages(images);
    block.SetImageIndex(0);
    const QImage shot = Shot(block);
    const QRect red = InkBox(shot, Qt::red);
    EXPECT_EQ(red.left(), 4);
    EXPECT_EQ(red.width(), 16);
    // The green pixel at the lower left is not drawn, so the banner's default background shows
    // through.
    EXPECT_EQ(shot.pixel(4, red.bottom()), ToQColor(clBtnShadow).rgb()); // transparent corner
    // The caption moves right by the image's 16 pixels and 8 more.
    EXPECT_EQ(InkBox(shot, Qt::white).left() - bare, 24); // 28 instead of 4

    // Drops the test's own reference. The banner then reports no list, so it does not keep one
    // alive, and the caller must hold it as long as the image is wanted.
    images.reset();
    EXPECT_EQ(block.Images(), nullptr);
}

TEST(TitleBlock, AnActionGivesItsCaptionAndRunsOnClick)
{
    QWidget parent;
    TTitleBlock block(&parent);
    QAction action(QStringLiteral("Winner"));
    int runs = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++runs; });
    block.SetAction(&action);
    EXPECT_EQ(block.Caption(), QStringLiteral("Winner"));
    // The caption follows later changes of the action's text, not just the text it had when
    // attached.
    action.setText(QStringLiteral("Draw"));
    EXPECT_EQ(block.Caption(), QStringLiteral("Draw"));
    parent.show();
    QTest::mouseClick(&block, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

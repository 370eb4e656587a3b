/*
 * Builds the window of tallies with its fixed layout and keeps it in step with the model. Requests
 * such as recording, loading or clearing go down to the model, which calls back through OnShowSize
 * and OnShowPlayers, and only those handlers put tallies and names on the labels. The banner and
 * the pair of marks exist once for all sizes, so they belong to the size shown last. The label
 * texts are also the source for what a screen reader is told, so they have to be set before the
 * spoken names are built from them.
 */
#include "scoreboard/frmGameBoardUn.h"

#include "controls/LudrimSpeechUn.h"
#include "controls/TitleBlockUn.h"
#include "controls/WidgetKitUn.h"
#include "toolkit/gui/PlacementUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/GraphicsUn.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
// Places inside GroupBox1, in pixels. The last row starts at 48 + 24 * 7 = 216, and its 17 pixel
// high count ends at 233, within the group's height of 241.
constexpr int RowTop = 48;
constexpr int RowStep = 24;
// Each count starts 45 pixels to the right of its column (40 + 45 = 85, 164 + 45 = 209), which
// leaves room for the left mark.
constexpr int ScoreLeft[] = {85, 209};
constexpr int ColumnLeft[] = {40, 164};

// A small dark-red triangle on a clear ground, pointing right or left.
QPixmap WinMark(bool pointsRight)
{
    QPixmap mark(16, 16);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    // Without this the default pen would draw a black outline round the triangle.
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(clMaroon));
    const QPolygon right({QPoint(4, 3), QPoint(12, 8), QPoint(4, 13)});
    const QPolygon left({QPoint(12, 3), QPoint(4, 8), QPoint(12, 13)});
    p.drawPolygon(pointsRight ? right : left);
    return mark;
}

// Names typed by the players are shown as they stand, never read as markup.
QLabel* MakePlainLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    QLabel* label = MakeLabel(parent, name, place, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetShapeColour(QFrame* shape, TColor colour)
{
    // Works on a copy of the strip's own palette and replaces just the fill, so the black
    // WindowText that draws the outline survives each change of colour.
    QPalette pal = shape->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    shape->setPalette(pal);
}
} // namespace

TfrmGameBoard::TfrmGameBoard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGameBoard"));
    setWindowTitle(tr("Game Board"));
    setFixedSize(312, 320);
    setFont(PixelFont(QStringLiteral("Arial"), 11));
    // The controls must exist before FormCreate, which shows every size at once and so writes to
    // the labels.
    CreateControls();
    FormCreate();
}

TfrmGameBoard::~TfrmGameBoard()
{
    // The model goes first, while the labels its handlers write to still exist; the controls are
    // children and are deleted later by the base class.
    FormDestroy();
}

void TfrmGameBoard::CreateControls()
{
    tbWinnerMsg = new TTitleBlock(this);
    tbWinnerMsg->setObjectName(QStringLiteral("tbWinnerMsg"));
    tbWinnerMsg->resize(312, 33);
    tbWinnerMsg->SetAlignment(taCenter);
    tbWinnerMsg->SetColour(clTeal);
    tbWinnerMsg->SetBorderColour(clYellow);
    tbWinnerMsg->SetBorderWidth(1);
    tbWinnerMsg->SetBordersVisible(BorderBit(bvTop) | BorderBit(bvBottom));
    tbWinnerMsg->SetFont(PixelFont(QStringLiteral("Arial"), 16));
    tbWinnerMsg->SetFontColour(clWhite);

    // Made before the columns, rows and marks, since it is their parent and their places are
    // relative to it.
    GroupBox1 = new QGroupBox(tr("games won"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 40, 297, 241);
    CreatePlayerColumn(1);
    CreatePlayerColumn(2);
    for (int size = 0; size < kGameSizeCount; ++size)
        CreateSizeRow(size);
    // This place and the one of imgWonRight are those of a win by player 1 in the first row;
    // ShowSize moves both marks and hides or shows them.
    imgWonLeft = MakePlainLabel(GroupBox1, QStringLiteral("imgWonLeft"), QString(), QRect(64, 48, 16, 16));
    imgWonLeft->setPixmap(WinMark(true));
    imgWonRight = MakePlainLabel(GroupBox1, QStringLiteral("imgWonRight"), QString(), QRect(120, 48, 16, 16));
    imgWonRight->setPixmap(WinMark(false));
    // The two marks say one thing; a screen reader hears it from the count they frame.
    imgWonLeft->setAccessibleName(tr("mark of the last game's size"));
    imgWonRight->setAccessibleName(imgWonLeft->accessibleName());
    CreateButtons();
}

void TfrmGameBoard::CreatePlayerColumn(int player)
{
    const QString n = QString::number(player);
    const int left = ColumnLeft[player - 1];
    // The text stands until ShowPlayers runs with preferences set.
    QLabel* name = MakePlainLabel(GroupBox1, QStringLiteral("lblPlayerName") + n, tr("Player %1").arg(n),
                             QRect(left, 23, 120, 14));
    // The strip under the name: the player's colour inside a thin black outline.
    auto strip = new QFrame(GroupBox1);
    strip->setObjectName(QStringLiteral("shpPlayer") + n);
    strip->setGeometry(left, 39, 120, 4);
    strip->setFrameStyle(QFrame::Box | QFrame::Plain);
    strip->setLineWidth(1);
    // A plain frame does not paint its background by itself, so without this the colour set by
    // SetShapeColour might not appear.
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    strip->setPalette(pal);
    SetShapeColour(strip, clWhite);
    (player == 1 ? lblPlayerName1 : lblPlayerName2) = name;
    (player == 1 ? shpPlayer1 : shpPlayer2) = strip;
}

void TfrmGameBoard::CreateSizeRow(int size)
{
    const QString sizeText = QString::fromStdString(GameSizeText(size));
    const int top = RowTop + RowStep * size;
    // The object names run from Label2 for 5x5 to Label9 for 12x12.
    MakePlainLabel(GroupBox1, QStringLiteral("Label%1").arg(size + 2), sizeText, QRect(6, top, 32, 14));
    for (int player = 1; player <= 2; ++player) {
        // The object names carry size and player, as in "txt5x5Score1". The text "000" is replaced
        // as soon as FormCreate shows the sizes.
        QLabel* count = MakePlainLabel(GroupBox1, QStringLiteral("txt%1Score%2").arg(sizeText).arg(player),
                                  QStringLiteral("000"), QRect(ScoreLeft[player - 1], top, 30, 17));
        count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        count->setLineWidth(1);
        (player == 1 ? txtScore1 : txtScore2)[static_cast<std::size_t>(size)] = count;
    }
}

void TfrmGameBoard::CreateButtons()
{
    btnOK = MakeButton(this, QStringLiteral("btnOK"), QRect(8, 288, 89, 25), tr("OK"),
                       QStyle::SP_DialogOkButton, true);
    // Makes Enter press OK when no other button has the focus.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnClear = MakeButton(this, QStringLiteral("btnClear"), QRect(112, 288, 81, 25), tr("&Clear"),
                          QStyle::SP_DialogResetButton, true);
    connect(btnClear, &QPushButton::clicked, this, Guarded([this] { btnClearClick(); }));
    btnPreferences = MakeButton(this, QStringLiteral("btnPreferences"), QRect(208, 288, 97, 25),
                                tr("&Preferences..."), QStyle::SP_FileDialogDetailedView, true);
    btnPreferences->setEnabled(false); // until the game window's command is bound
    connect(btnPreferences, &QPushButton::clicked, this, Guarded([this] { btnPreferencesClick(); }));
}

void TfrmGameBoard::FormCreate()
{
    FModel = std::make_unique<TGameBoardModel>();
    // The handlers must be in place before ShowAllSizes below, or the model would have nobody to
    // tell. They may hold this because the window owns the model and drops it in its destructor.
    FModel->OnShowSize = [this](TGameBoardModel*, TLudrimGameSize size) { ShowSize(size); };
    FModel->OnShowPlayers = [this](TGameBoardModel*) { ShowPlayers(); };
    ShowAllSizes();
}

void TfrmGameBoard::FormDestroy()
{
    FModel.reset();
}

void TfrmGameBoard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnDesktop(this);
    // The counts sit in a titled frame that a screen reader passes over when it reads the window;
    // at a game's end they follow the last move and the result.
    LudrimSayOver(this, CountsSpoken());
}

QString TfrmGameBoard::CountsSpoken() const
{
    QStringList rows;
    for (int size = 0; size < kGameSizeCount; ++size) {
        const auto row = static_cast<std::size_t>(size);
        // Reads the labels and not the model, so speech and screen agree. The test relies on
        // ShowSize writing a zero count as a bare "0"; padding the numbers would let empty rows
        // through.
        if (txtScore1[row]->text() == QLatin1String("0") && txtScore2[row]->text() == QLatin1String("0"))
            continue;
        // The five texts go in with one arg call, so a "%1" typed in a player's name is not taken
        // for a place to fill, as it could be with chained calls.
        rows << tr("%1, %2 %3, %4 %5")
                    .arg(QString::fromStdString(GameSizeText(size)), lblPlayerName1->text(), txtScore1[row]->text(),
                         lblPlayerName2->text(), txtScore2[row]->text());
    }
    // With Ann 2 and Bob 1 at 5x5, and Ann 0 and Bob 4 at 8x8, this gives "Games won: 5x5, Ann 2,
    // Bob 1; 8x8, Ann 0, Bob 4".
    return rows.isEmpty() ? tr("No games won yet") : tr("Games won: %1").arg(rows.join(QStringLiteral("; ")));
}

void TfrmGameBoard::RecordGameResult(TLudrimGameSize size, TLudrimGameResult result)
{
    // The redraw comes back through OnShowSize, so a result that the model does not record leaves
    // the window as it was.
    FModel->RecordGameResult(size, result);
}

void TfrmGameBoard::LoadFromFile(const std::string& path)
{
    FModel->LoadFromFile(path);
}

void TfrmGameBoard::SaveToFile(const std::string& path)
{
    FModel->SaveToFile(path);
}

void TfrmGameBoard::ReadScores()
{
    FModel->ReadScores();
}

void TfrmGameBoard::WriteScores()
{
    FModel->WriteScores();
}

void TfrmGameBoard::ShowSize(TLudrimGameSize size)
{
    // Items checks the range, so a wrong size raises here, before it is used to index the label
    // arrays.
    const TGameBoardItem& item = FModel->Scores().Items(size);
    const auto row = static_cast<std::size_t>(size);
    txtScore1[row]->setText(QString::number(item.Player1()));
    txtScore2[row]->setText(QString::number(item.Player2()));
    // Has to follow the two setText calls, because it builds the spoken names from the labels'
    // texts.
    NameCounts(size);
    imgWonLeft->hide();
    imgWonRight->hide();
    // The previous mark may have been in another row, so the "last game" note is taken off every
    // count before one gets it again.
    for (std::size_t k = 0; k < txtScore1.size(); ++k) {
        txtScore1[k]->setAccessibleDescription(QString());
        txtScore2[k]->setAccessibleDescription(QString());
    }
    // A draw or a size with no result gives 0, and the marks stay hidden.
    if (const int marked = FModel->MarkedPlayer(size)) {
        const QLabel* count = (marked == 1 ? txtScore1 : txtScore2)[row];
        const int top = txtScore1[row]->y();
        // The marks are 16 wide and the count 30, which leaves 5 pixels on each side. For player 2
        // at 7x7 the count is at x 209 and top 48 + 24 * 2 = 96, so the marks go to 188 and 244.
        imgWonLeft->move(count->x() - 21, top);
        imgWonRight->move(count->x() + 35, top);
        imgWonLeft->show();
        imgWonRight->show();
        (marked == 1 ? txtScore1 : txtScore2)[row]->setAccessibleDescription(tr("last game"));
    }
    // Set for every size shown, so a size without a result empties the banner.
    tbWinnerMsg->SetCaption(BannerCaption(size));
}

QString TfrmGameBoard::BannerCaption(TLudrimGameSize size) const
{
    const TLudrimGamePreferences* prefs = FModel->Preferences();
    const QString one = prefs ? TextOfBytes(prefs->Player1Name()) : QString();
    const QString two = prefs ? TextOfBytes(prefs->Player2Name()) : QString();
    // Follows the same cases as the model's BannerText but builds translatable text; a new result
    // needs a case in both. A resignation names the player who gave up, not the winner.
    switch (FModel->Scores().Items(size).LastResult()) {
    case lgrPlayer1Won: return tr("%1 won the last game").arg(one);
    case lgrPlayer2GivenUp: return tr("%1 resigned the last game").arg(two);
    case lgrPlayer2Won: return tr("%1 won the last game").arg(two);
    case lgrPlayer1GivenUp: return tr("%1 resigned the last game").arg(one);
    case lgrDraw: return tr("Draw");
    default: return QString();
    }
}

void TfrmGameBoard::ShowAllSizes()
{
    // Sizes are shown in rising order, so the banner and marks end on those of 12x12 unless
    // another ShowSize follows, as it does in ReadScores.
    FModel->ShowAllSizes();
}

void TfrmGameBoard::ShowPlayers()
{
    const TLudrimGamePreferences* prefs = FModel->Preferences();
    // Without preferences the labels and strips keep what they last showed.
    if (!prefs)
        return;
    lblPlayerName1->setText(TextOfBytes(prefs->Player1Name()));
    lblPlayerName2->setText(TextOfBytes(prefs->Player2Name()));
    SetShapeColour(shpPlayer1, prefs->Player1Colour());
    SetShapeColour(shpPlayer2, prefs->Player2Colour());
    // The strip shows nothing but a colour, so a screen reader needs it in words. The name is
    // taken from the label, which must be set first.
    shpPlayer1->setAccessibleName(tr("%1's colour: %2").arg(lblPlayerName1->text(), ColourInWords(prefs->Player1Colour())));
    shpPlayer2->setAccessibleName(tr("%1's colour: %2").arg(lblPlayerName2->text(), ColourInWords(prefs->Player2Colour())));
    // The spoken name of each count contains the player's name, so all of them are built again
    // when the players change.
    for (int size = 0; size < kGameSizeCount; ++size)
        NameCounts(static_cast<TLudrimGameSize>(size));
}

// A screen reader hears each count with its size and player: "5 x 5, Ann: 3".
void TfrmGameBoard::NameCounts(TLudrimGameSize size)
{
    const auto row = static_cast<std::size_t>(size);
    const QString sizeText = QString::fromStdString(GameSizeText(size));
    txtScore1[row]->setAccessibleName(
        tr("%1, %2: %3").arg(sizeText, lblPlayerName1->text(), txtScore1[row]->text()));
    txtScore2[row]->setAccessibleName(
        tr("%1, %2: %3").arg(sizeText, lblPlayerName2->text(), txtScore2[row]->text()));
}

void TfrmGameBoard::ApplyPreferences(TLudrimGamePreferences* prefs)
{
    // The model calls back ShowPlayers, then ShowSize for each size if a file is set, so nothing
    // is redrawn here.
    FModel->ApplyPreferences(prefs);
}

void TfrmGameBoard::ClearScores()
{
    FModel->ClearScores();
}

void TfrmGameBoard::btnClearClick()
{
    ClearScores();
}

void TfrmGameBoard::SetPreferencesAction(QAction* action)
{
    // Drops the connections from the former action to this window, so it can no longer change the
    // button, and setting the same action twice does not connect it twice.
    if (FPreferencesAction)
        disconnect(FPreferencesAction, nullptr, this, nullptr);
    FPreferencesAction = action;
    if (action)
        connect(action, &QAction::changed, this, &TfrmGameBoard::PreferencesActionChanged);
    // The changed signal tells of later changes only, so the present state is copied at once; for
    // a null action this disables the button.
    PreferencesActionChanged();
}

void TfrmGameBoard::PreferencesActionChanged()
{
    // The QPointer reads as null when no action is set or the action has been destroyed. The
    // button then keeps its last caption.
    if (!FPreferencesAction) {
        btnPreferences->setEnabled(false);
        return;
    }
    btnPreferences->setText(FPreferencesAction->text());
    btnPreferences->setStatusTip(FPreferencesAction->statusTip());
    btnPreferences->setEnabled(FPreferencesAction->isEnabled());
}

void TfrmGameBoard::btnPreferencesClick()
{
    // Runs the same command as the game window's own, so the dialog is opened in one place only.
    ExecuteAction(FPreferencesAction);
}

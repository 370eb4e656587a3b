// Two game windows in one process play over the internet: a Mosquitto of the test's own on
// 127.0.0.1 is the broker of both windows' [Network] settings; Ann hosts through her Host dialog,
// Bob types the code in his Join dialog (a wrong one first), and the whole game is played with
// clicks on both boards.
#include "app/LanguageUn.h"
#include "app/frmNetGameUn.h"
#include "net/LudrimRelayUn.h"
#include "prefs/RelaySettingsUn.h"
#include "tests/app/app_fixture.h"
#include "tests/net/relay_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QCompleter>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringListModel>

using namespace apptest;

namespace {

// Presses the first free cell of the mover's line on Engine and waits for the move to be made.
bool ClickMove(TLudrim* Engine)
{
    return PressFirstFreeCell(Engine) && WaitFor([Engine] { return !Engine->MoveRunning(); });
}

// The window's own broker setting: the test's Mosquitto, without TLS.
void PointAtBroker(const QTemporaryDir& Folder, const relaytest::TBroker& Broker)
{
    TLudrimRelayPrefs relay;
    relay.Host = "127.0.0.1";
    relay.Port = Broker.Port();
    relay.Tls = false;
    SaveRelayPrefs(relay, Folder.path().toStdString() + "/");
}

class RelayWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Broker.Start()) << Broker.Log().toStdString();
        PointAtBroker(Folder, Broker);
        AppTest::SetUp();
        StartHumanGame(lgs5x5);

        ASSERT_TRUE(BobFolder.isValid());
        PointAtBroker(BobFolder, Broker);
        BobWindows = std::make_unique<TApplicationWindows>(BobFolder.path().toStdString() + "/");
        BobWindows->Show();
        BobGame = BobWindows->GameWindow();
        BobEngine = BobGame->Engine();
        BobEngine->SetFlashInterval(1);
        BobEngine->SetComputerDelay(1);
        BobGame->UserPreferences().SetPlayer1Name("Bob");
        BobGame->UserPreferences().SetPlayer1IsComputer(false);
        BobGame->UserPreferences().SetPlayer2IsComputer(false);
        auto sized = WhenModal([](QWidget* w) {
            if (auto dialog = qobject_cast<TfrmSelectGameSize*>(w)) {
                dialog->SetItemIndex(static_cast<int>(lgs5x5));
                dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            }
        });
        ExecuteAction(BobWindows->FrontScreen()->findChild<QAction*>(QStringLiteral("actPlay")));
        ASSERT_TRUE(*sized);
        ASSERT_TRUE(BobGame->isVisible());
    }

    void TearDown() override
    {
        BobWindows.reset();
        AppTest::TearDown();
        Broker.Stop();
    }

    relaytest::TBroker Broker;
    QTemporaryDir BobFolder;
    std::unique_ptr<TApplicationWindows> BobWindows;
    TfrmLudrimGame* BobGame = nullptr;
    TLudrim* BobEngine = nullptr;
};

// A code with the same number (the same rendezvous) and other words: the exchange fails.
QString WrongCodeFor(const QString& Code)
{
    const QStringList parts = Code.split(QLatin1Char('-'));
    const QStringList& words = LudrimRelayWords();
    const QString other = words[(words.indexOf(parts[1]) + 1) % words.size()];
    return parts[0] + QLatin1Char('-') + other + QLatin1Char('-') + parts[2];
}

} // namespace

TEST_F(RelayWindowTest, TwoWindowsPlayAWholeGameThroughTheBrokerAfterAWrongCode)
{
    QString firstCode, secondCode, hostSaid, joinSaid, completed;
    QStringList completions;
    bool bobJoined = false;
    auto hosted = WhenModal([&](QWidget* w) {
        auto host = qobject_cast<TfrmHostGame*>(w);
        if (!host)
            return;
        // The dialog opens on the home network, on the size of the window's game.
        EXPECT_TRUE(host->rbNetwork->isChecked());
        EXPECT_EQ(host->BoardSide(), 5);
        EXPECT_TRUE(host->lblBroker->text().contains(QStringLiteral("127.0.0.1")));
        host->rbInternet->click();
        EXPECT_FALSE(host->spnPort->isVisible());
        host->btnHost->click();
        ASSERT_TRUE(WaitFor([&] { return !host->Code().isEmpty(); })) << host->sbStatus->currentMessage().toStdString();
        firstCode = host->Code();
        EXPECT_EQ(host->lblCode->text(), firstCode);
        ASSERT_TRUE(LudrimRelayReadCode(firstCode).has_value());

        // Bob types a wrong code first: told so once; Ann's dialog offers a new code for the same game.
        auto wrong = WhenModal([&](QWidget* w2) {
            auto join = qobject_cast<TfrmJoinGame*>(w2);
            if (!join)
                return;
            EXPECT_TRUE(join->rbNetwork->isChecked());
            join->rbInternet->click();
            // The words complete as they are typed.
            const QString number = firstCode.section(QLatin1Char('-'), 0, 0);
            QTest::keyClicks(join->edtCode, number + QStringLiteral("-or"));
            completions = qobject_cast<QStringListModel*>(join->cmpCode->model())->stringList();
            join->edtCode->clear();
            QTest::keyClicks(join->edtCode, WrongCodeFor(firstCode));
            join->btnJoin->click();
            EXPECT_TRUE(WaitFor([&] { return join->sbStatus->currentMessage().contains(QStringLiteral("wrong")); }));
            joinSaid = join->sbStatus->currentMessage();
            EXPECT_TRUE(WaitFor([&] { return !host->Code().isEmpty() && host->Code() != firstCode; }));
            secondCode = host->Code();
            hostSaid = host->sbStatus->currentMessage();
            // The new code is right: the game begins in both windows.
            join->edtCode->clear();
            QTest::keyClicks(join->edtCode, secondCode);
            join->btnJoin->click();
        }, 10000, [](QWidget* w2) { return qobject_cast<TfrmJoinGame*>(w2) != nullptr; });
        ExecuteAction(BobGame->Action(QStringLiteral("actJoinGame")));
        bobJoined = *wrong;
    });
    ExecuteAction(Act("actHostGame"));
    ASSERT_TRUE(*hosted);
    ASSERT_TRUE(bobJoined);
    for (const QString& c : completions)
        EXPECT_TRUE(c.startsWith(firstCode.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-or"))) << c.toStdString();
    EXPECT_FALSE(completions.isEmpty());
    EXPECT_TRUE(joinSaid.contains(QStringLiteral("wrong"))) << joinSaid.toStdString();
    EXPECT_TRUE(hostSaid.contains(QStringLiteral("wrong"))) << hostSaid.toStdString();
    EXPECT_NE(secondCode, firstCode);

    ASSERT_TRUE(Game->NetGame() && BobGame->NetGame());
    ASSERT_TRUE(WaitFor([&] { return Game->NetGame()->IsConnected() && BobGame->NetGame()->IsConnected(); }));
    EXPECT_EQ(Engine->BoardSide(), 5);
    EXPECT_TRUE(Engine->Position() == BobEngine->Position());
    // Neither the code read out nor the game's code drawn from the relay's key is written into the
    // settings, so the game is not offered again on the home network after a restart.
    for (const QTemporaryDir* dir : {&Folder, &BobFolder}) {
        QFile settings(dir->filePath(QStringLiteral("Settings.dat")));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll();
        EXPECT_TRUE(text.contains("[Network Game]"));
        EXPECT_FALSE(text.contains(secondCode.toUtf8())) << text.toStdString();
        EXPECT_FALSE(text.contains(Game->NetGame()->Code().toUtf8())) << text.toStdString();
    }
    EXPECT_EQ(Text("lblPlayerName1"), QStringLiteral("Ann"));
    EXPECT_EQ(Text("lblPlayerName2"), QStringLiteral("Bob"));

    // Each plays its own moves with clicks on its own board, until the game ends; bounded by the cells.
    // The joiner's line to the broker is cut after the second move and the host's after the fourth:
    // both go on from the same move, without a new code and without a click.
    auto* bobRelay = BobGame->NetGame()->findChild<TLudrimRelayJoiner*>();
    auto* annRelay = Game->NetGame()->findChild<TLudrimRelayHost*>();
    ASSERT_TRUE(bobRelay && annRelay);
    for (int k = 0; k < 25 && (Engine->IsPlaying() || BobEngine->IsPlaying()); ++k) {
        if (k == 2 || k == 4) {
            (k == 2 ? bobRelay->Mqtt() : annRelay->Mqtt()).Cut();
            ASSERT_TRUE(WaitFor([&] { return !BobGame->NetGame()->IsConnected(); })) << k;
            ASSERT_TRUE(WaitFor([&] { return Game->NetGame()->IsConnected() && BobGame->NetGame()->IsConnected(); }, 20000)) << k;
            EXPECT_TRUE(Engine->Position() == BobEngine->Position());
            EXPECT_EQ(Engine->Position().MovesMade(), k);
        }
        TfrmLudrimGame* mover = Game->NetGame()->IsLocalTurn() ? Game : BobGame;
        ASSERT_TRUE(mover->NetGame()->IsLocalTurn());
        ASSERT_TRUE(ClickMove(mover->Engine()));
        ASSERT_TRUE(WaitFor([&] {
            return Engine->Position() == BobEngine->Position() && !Engine->MoveRunning() && !BobEngine->MoveRunning();
        }));
    }
    EXPECT_FALSE(Engine->IsPlaying());
    EXPECT_FALSE(BobEngine->IsPlaying());
    ASSERT_TRUE(Game->NetGame() && BobGame->NetGame());
    EXPECT_TRUE(Game->NetGame()->IsOver());
    EXPECT_EQ(Game->NetGame()->Result(), BobGame->NetGame()->Result());
    EXPECT_GE(Engine->Position().MovesMade(), 5);
}

// The home network stays the dialog's first choice, with its port and addresses, and a code typed
// for the internet is read in any case and with spaces.
TEST_F(RelayWindowTest, JoinDialogReadsAnInternetCodeAsTyped)
{
    TfrmJoinGame join(QStringLiteral("Bob"), 47170, {});
    join.SetRelay(LudrimRelaySettingsIn(BobFolder.path().toStdString() + "/"));
    join.show();
    EXPECT_TRUE(join.rbNetwork->isChecked());
    EXPECT_TRUE(join.cbxAddress->isVisible());
    join.rbInternet->click();
    EXPECT_FALSE(join.cbxAddress->isVisible());
    EXPECT_TRUE(join.lblBroker->isVisible());
    QTest::keyClicks(join.edtCode, QStringLiteral("7 zzz"));
    join.btnJoin->click();
    EXPECT_EQ(join.sbStatus->currentMessage(), QStringLiteral("The code is a number and two words, as 7-orange-harbour"));
    // The message shows whole, wrapped within the dialog, never cut at its width.
    auto shown = join.findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text(), join.sbStatus->currentMessage());
    join.sbStatus->showMessage(QString(QStringLiteral("A long reason the other side gave. ")).repeated(8));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown->wordWrap());
    EXPECT_EQ(shown->text(), join.sbStatus->currentMessage());
    EXPECT_LE(shown->geometry().right(), join.width());
    EXPECT_GE(shown->height(), 2 * shown->fontMetrics().lineSpacing());

    // A game kept from the internet is offered again over the internet, with its code.
    TfrmJoinGame again(QStringLiteral("Bob"), 47170, {});
    again.SetRelay(LudrimRelaySettingsIn(BobFolder.path().toStdString() + "/"));
    auto kept = std::make_unique<TLudrimNetGame>(QStringLiteral("Bob"));
    new TLudrimRelayJoiner(LudrimRelaySettingsIn(BobFolder.path().toStdString() + "/"), QStringLiteral("7-orange-harbour"), kept.get());
    again.KeepGame(std::move(kept));
    EXPECT_TRUE(again.rbInternet->isChecked());
    EXPECT_EQ(again.edtCode->text(), QStringLiteral("7-orange-harbour"));
    EXPECT_TRUE(again.TakeKeptGame() != nullptr);
    EXPECT_TRUE(join.btnJoin->isEnabled());
}

namespace {

// The letter each Alt+key of Dialog goes to: the buttons' and the labels' marked letters.
QStringList Mnemonics(QWidget* Dialog, const QStringList& More)
{
    QStringList texts = More;
    for (QAbstractButton* b : Dialog->findChildren<QAbstractButton*>())
        texts << b->text();
    for (QLabel* l : Dialog->findChildren<QLabel*>())
        if (l->buddy())
            texts << l->text();
    QStringList keys;
    for (const QString& t : texts) {
        const int at = QString(t).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < t.size())
            keys << t.mid(at + 1, 1).toLower();
    }
    return keys;
}

} // namespace

// Each Alt+key of the Host dialog goes to one control, in each of the program's languages
// ("&New Code" takes the Host button's place after wrong codes); the first control shows its
// focus frame when the dialog opens.
TEST(RelayWindow, HostDialogKeysAreUniqueInEachLanguage)
{
    for (const char* language : {"de-DE", "fr-FR", "en-GB"}) {
        SCOPED_TRACE(language);
        InstallTranslators(QCoreApplication::applicationDirPath(), {QString::fromLatin1(language)});
        TfrmHostGame host(QStringLiteral("Ann"), 47170);
        TLudrimRelaySettings relay;
        relay.Host = QStringLiteral("broker.example");
        host.SetRelay(relay);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        const QStringList keys = Mnemonics(&host, {QCoreApplication::translate("TfrmHostGame", "&New Code")});
        EXPECT_GE(keys.size(), 8);
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(host.rbNetwork->hasFocus() || QApplication::focusWidget() == host.rbNetwork);
        EXPECT_TRUE(host.testAttribute(Qt::WA_KeyboardFocusChange));
    }
}

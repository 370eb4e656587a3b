// The Host and Join dialogs on the offscreen platform, with real sockets on 127.0.0.1.
#include "app/frmNetGameUn.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both dialogs and their sockets live in this one thread, so their signals arrive only while
// events are processed here; a plain sleep would leave the condition false.
bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        // The 10 limits one pass to about 10 ms, so the condition and the clock are looked at
        // again even when events keep coming.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

int FreePort()
{
    QTcpServer probe;
    // With no port given, the system picks a free one. The probe's destructor closes it on return,
    // which leaves the port for the dialog.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

struct THostDialog : TfrmHostGame {
    // The address is set in the constructor, before a test can click Host, so the dialog listens
    // on loopback only.
    THostDialog() : TfrmHostGame(QStringLiteral("Hostess"), FreePort()) { SetListenAddress(QHostAddress::LocalHost); }
};

} // namespace

TEST(NetDialogs, HostAndJoinStartOneGameAndAWrongCodeIsTurnedAway)
{
    THostDialog host;
    host.show();
    host.cbxSize->setCurrentIndex(1); // 6 x 6
    host.rbVertical->setChecked(true);
    QTest::mouseClick(host.btnHost, Qt::LeftButton);
    ASSERT_TRUE(LudrimNetIsCode(host.lblCode->text())) << host.lblCode->text().toStdString();
    EXPECT_FALSE(host.lblAddresses->text().isEmpty());
    EXPECT_TRUE(host.sbStatus->currentMessage().contains(QStringLiteral("Waiting")));
    EXPECT_FALSE(host.btnHost->isEnabled());
    EXPECT_FALSE(host.spnPort->isEnabled());

    // The first name can never resolve, as .invalid is a reserved domain. The test picks the
    // second, and the last check expects that one moved to the front.
    TfrmJoinGame join(QStringLiteral("Guest"), host.Port(), {QStringLiteral("example.invalid"), QStringLiteral("127.0.0.1")});
    join.show();
    EXPECT_EQ(join.cbxAddress->count(), 2);
    join.cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
    // The wrong code must differ from the drawn one: it is 000000, or 111111 when 000000 is the
    // real code.
    const QString wrong = host.Code() == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    join.edtCode->setText(wrong);
    QTest::mouseClick(join.btnJoin, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return join.sbStatus->currentMessage().startsWith(QStringLiteral("Could not join")); }));
    EXPECT_TRUE(join.sbStatus->currentMessage().contains(QStringLiteral("join code is wrong")));
    // A refusal leaves both dialogs open and the Join button on, so the second try below uses the
    // same pair.
    EXPECT_TRUE(join.btnJoin->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return host.sbStatus->currentMessage().contains(QStringLiteral("turned away")); }));
    EXPECT_TRUE(host.isVisible());

    join.edtCode->setText(host.Code());
    QTest::mouseClick(join.btnJoin, Qt::LeftButton);
    // Each dialog accepts in its own time as its socket's events arrive, so both results are
    // awaited together.
    ASSERT_TRUE(WaitFor([&] { return host.result() == QDialog::Accepted && join.result() == QDialog::Accepted; }));
    std::unique_ptr<TLudrimNetGame> hosted = host.TakeGame();
    std::unique_ptr<TLudrimNetGame> joined = join.TakeGame();
    ASSERT_TRUE(hosted && joined);
    EXPECT_EQ(hosted->Start().Side(), 6);
    EXPECT_TRUE(hosted->Start() == joined->Start());
    // The host chose vertical, which is side 1, so the guest gets side 0.
    EXPECT_EQ(hosted->LocalSide(), 1);
    EXPECT_EQ(joined->LocalSide(), 0);
    EXPECT_EQ(joined->PeerName(), QStringLiteral("Hostess"));
    EXPECT_EQ(join.Addresses(), QStringList({QStringLiteral("127.0.0.1"), QStringLiteral("example.invalid")}));
}

TEST(NetDialogs, CancelStopsListening)
{
    THostDialog host;
    host.show();
    QTest::mouseClick(host.btnHost, Qt::LeftButton);
    ASSERT_FALSE(host.Code().isEmpty());
    // Read before Cancel, so the join below aims at the very port that was just listening.
    const int port = host.Port();
    QTest::mouseClick(host.btnCancel, Qt::LeftButton);
    EXPECT_EQ(host.result(), QDialog::Rejected);
    // Nobody joined, so there is no game to hand over.
    EXPECT_EQ(host.TakeGame(), nullptr);

    TfrmJoinGame join(QStringLiteral("Guest"), port, {});
    join.cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
    // Six digits pass the dialog's own check, so the attempt gets as far as the network and fails
    // there.
    join.edtCode->setText(QStringLiteral("123456"));
    join.show();
    QTest::mouseClick(join.btnJoin, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return join.sbStatus->currentMessage().startsWith(QStringLiteral("Could not join")); }));
}

TEST(NetDialogs, BusyPortAndShortCodeAreSaidInTheStatusBar)
{
    // This server holds its port until the test ends, so the Host dialog cannot get it.
    QTcpServer busy;
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost));
    TfrmHostGame host(QStringLiteral("Hostess"), busy.serverPort());
    // The dialog must ask for the same address as the busy server, so that the two collide.
    host.SetListenAddress(QHostAddress::LocalHost);
    host.show();
    QTest::mouseClick(host.btnHost, Qt::LeftButton);
    EXPECT_TRUE(host.sbStatus->currentMessage().startsWith(QStringLiteral("Cannot listen on port")));
    EXPECT_TRUE(host.btnHost->isEnabled());

    TfrmJoinGame join(QStringLiteral("Guest"), 0, {});
    // A port of 0 is replaced by the default one.
    EXPECT_EQ(join.Port(), kLudrimDefaultNetPort);
    join.cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
    join.edtCode->setText(QStringLiteral("12345"));
    join.show();
    QTest::mouseClick(join.btnJoin, Qt::LeftButton);
    // No wait is needed: five digits are refused during the click itself.
    EXPECT_EQ(join.sbStatus->currentMessage(), QStringLiteral("The join code is six digits"));
    EXPECT_EQ(join.TakeGame(), nullptr);
}

// Three wrong codes pause the offer: the Host dialog says someone may be guessing, and its button
// offers the same game again with a new code.
TEST(NetDialogs, WrongCodesPauseTheOfferUntilANewCode)
{
    THostDialog host;
    TLudrimNetTimes times;
    times.CodePauseMs = 0;
    host.SetTimes(times);
    host.show();
    QTest::mouseClick(host.btnHost, Qt::LeftButton);
    // Kept because New Code draws another, and the two are compared below.
    const QString first = host.Code();
    ASSERT_TRUE(LudrimNetIsCode(first));
    for (int k = 0; k < kLudrimNetMaxWrongCodes; ++k) {
        // Each guess needs a socket of its own, since the host drops the connection after a wrong
        // code.
        QTcpSocket guesser;
        guesser.connectToHost(QStringLiteral("127.0.0.1"), quint16(host.Port()));
        TLudrimNetMessage hello;
        hello.Type = TLudrimNetType::Hello;
        hello.Code = first == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        // This blocks without running the host's events. It still succeeds, because the system
        // completes the connection for a listening port by itself.
        ASSERT_TRUE(guesser.waitForConnected(3000));
        // The write only queues the bytes; they leave while the wait below processes events.
        guesser.write(LudrimNetEncode(hello));
        // The host's hang-up shows that this guess was handled before the next begins.
        ASSERT_TRUE(WaitFor([&] { return guesser.state() == QAbstractSocket::UnconnectedState; }));
    }
    ASSERT_TRUE(WaitFor([&] { return host.btnHost->isEnabled(); }));
    EXPECT_EQ(host.btnHost->text(), QStringLiteral("&New Code"));
    EXPECT_TRUE(host.sbStatus->currentMessage().contains(QStringLiteral("guessing")));
    EXPECT_EQ(host.lblCode->text(), QStringLiteral("------")); // the code is taken no more

    QTest::mouseClick(host.btnHost, Qt::LeftButton);
    EXPECT_NE(host.Code(), first);
    EXPECT_EQ(host.lblCode->text(), host.Code());
    EXPECT_FALSE(host.btnHost->isEnabled());
    TfrmJoinGame join(QStringLiteral("Guest"), host.Port(), {QStringLiteral("127.0.0.1")});
    join.edtCode->setText(host.Code());
    join.show();
    QTest::mouseClick(join.btnJoin, Qt::LeftButton);
    // A full join with the new code shows that the offer is open again.
    EXPECT_TRUE(WaitFor([&] { return host.result() == QDialog::Accepted && join.result() == QDialog::Accepted; }));
}

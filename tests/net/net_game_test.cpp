// Two network games over real sockets on loopback: a whole game, a cut connection resumed, the
// offer of a new game and a resignation.
#include "net_fixture.h"

using namespace nettest;

namespace {

// Plays two network games against each other in one process, once per loopback address, and
// compares their start, record, position and result. Each test starts with a listening host and a
// joiner that has not joined; it joins them, plays some moves, and then may cut the line, offer a
// new game or resign. Both ends share one event loop, and sockets move data only while that loop
// runs. So each effect on the far side has to be awaited, and a call followed at once by a cut
// leaves the two sides with different knowledge.
class NetGame : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Listening fails where the machine lacks the address family, for instance without IPv6.
        // Skipping here keeps the test body from running with a host that is not listening.
        if (!Pair.Listen(QString::fromLatin1(GetParam()), HostSide()))
            GTEST_SKIP() << "cannot listen on " << GetParam();
    }
    // Side 0 has the first move, so with this value the host opens and the joiner gets side 1.
    virtual int HostSide() const { return 0; }
    TPair Pair;
};

} // namespace

TEST_P(NetGame, WholeGameEndsInTheSamePositionOnBothSides)
{
    ASSERT_TRUE(Pair.Join());
    EXPECT_EQ(Pair.Joiner.PeerName(), QStringLiteral("Hostess"));
    EXPECT_EQ(Pair.Host.PeerName(), QStringLiteral("Guest"));
    EXPECT_EQ(Pair.Joiner.LocalSide(), 1);
    EXPECT_TRUE(Pair.Host.Start() == Pair.Joiner.Start());
    // The number is only an upper limit: Play returns as soon as both sides report the game over.
    Pair.Play(100);
    // The last move ends the game at its mover first. The other side learns of it only when the
    // event loop delivers the move.
    ASSERT_TRUE(WaitFor([this] { return Pair.Host.IsOver() && Pair.Joiner.IsOver(); }));
    EXPECT_TRUE(Pair.SameGame());
    // Two empty records would compare equal as well, so this makes sure that a real game was
    // played.
    EXPECT_GT(Pair.Host.Record().size(), 5u);
    // The same game played alone ends where the network game ended.
    TLudrimPosition alone = Pair.Host.Start();
    // Play picks its moves with the same function, so replaying it from the start position must
    // lead to the same end if neither side lost or altered a move.
    while (!alone.IsOver())
        alone.Make(LudrimClassicChoice(alone));
    EXPECT_TRUE(alone == Pair.Host.Position());
    EXPECT_TRUE(Pair.HostEvents.Reports.isEmpty());
    EXPECT_TRUE(Pair.JoinerEvents.Reports.isEmpty());
}

TEST_P(NetGame, CutConnectionIsResumedFromTheSameMove)
{
    ASSERT_TRUE(Pair.Join());
    Pair.Play(6);
    // Play returns once the sixth move is made locally. Cutting before it has arrived would test a
    // different case, in which the records differ.
    ASSERT_TRUE(WaitFor([this] { return Pair.Host.Record().size() == 6 && Pair.SameGame(); }));
    Pair.Joiner.AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Pair.HostEvents.Lost.size() == 1 && Pair.JoinerEvents.Lost.size() == 1; }));
    EXPECT_EQ(Pair.JoinerEvents.Lost.front(), QStringLiteral("Hostess"));
    EXPECT_EQ(Pair.Host.Record().size(), 6u);
    // After six moves it is the host's turn, so the refusal comes from the missing connection and
    // not from the order of play.
    EXPECT_FALSE(Pair.Host.PlayMove(LudrimClassicChoice(Pair.Host.Position()))); // stopped on its move
    EXPECT_TRUE(Pair.Host.IsListening());

    // The same two objects join again, each still holding its six moves, and so the game counts as
    // resumed and not as started.
    ASSERT_TRUE(Pair.Join());
    EXPECT_EQ(Pair.HostEvents.Resumed, 1);
    EXPECT_EQ(Pair.JoinerEvents.Resumed, 1);
    EXPECT_EQ(Pair.Host.Record().size(), 6u);
    EXPECT_TRUE(Pair.SameGame());
    Pair.Play(100);
    ASSERT_TRUE(WaitFor([this] { return Pair.Host.IsOver() && Pair.Joiner.IsOver(); }));
    EXPECT_TRUE(Pair.SameGame());
}

// Guards the merge: the move a side made as the line was cut reaches the other side on resuming.
TEST_P(NetGame, MoveMadeAsTheLineIsCutIsKeptOnResuming)
{
    ASSERT_TRUE(Pair.Join());
    Pair.Play(3);
    // The joiner may move only after the host's third move has reached it.
    ASSERT_TRUE(WaitFor([this] { return Pair.Joiner.IsLocalTurn(); }));
    ASSERT_TRUE(Pair.Joiner.PlayMove(LudrimClassicChoice(Pair.Joiner.Position())));
    Pair.Joiner.AbortConnection(); // before the event loop writes the move
    ASSERT_TRUE(WaitFor([this] { return Pair.HostEvents.Lost.size() == 1; }));
    // PlayMove records the move locally at once, so the joiner is one move ahead until the two
    // sides meet again.
    EXPECT_EQ(Pair.Host.Record().size(), 3u);
    EXPECT_EQ(Pair.Joiner.Record().size(), 4u);
    ASSERT_TRUE(Pair.Join());
    EXPECT_EQ(Pair.Host.Record().size(), 4u);
    EXPECT_TRUE(Pair.SameGame());
    // The fourth move was taken over as a real move, which passes the turn back to side 0.
    EXPECT_TRUE(Pair.Host.IsLocalTurn());
}

// Guards the handshake's resignation: one made as the line was cut still ends the game on both sides.
TEST_P(NetGame, ResignationMadeAsTheLineIsCutIsKeptOnResuming)
{
    ASSERT_TRUE(Pair.Join());
    Pair.Play(3);
    ASSERT_TRUE(WaitFor([this] { return Pair.SameGame() && Pair.Joiner.IsLocalTurn(); }));
    // Only the side to move may resign, and after three moves that is the joiner.
    EXPECT_FALSE(Pair.Host.Resign()); // not its turn
    ASSERT_TRUE(Pair.Joiner.Resign());
    Pair.Joiner.AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Pair.HostEvents.Lost.size() == 1; }));
    // The host has noticed the lost line but not the resignation, which reaches it with the next
    // handshake.
    EXPECT_FALSE(Pair.Host.IsOver());
    ASSERT_TRUE(Pair.Join());
    // The joiner plays side 1, which the result counts as player 2.
    EXPECT_EQ(Pair.Host.Result(), lgrPlayer2GivenUp);
    EXPECT_TRUE(Pair.SameGame());
}

// Guards the resume after a yes the host never heard: the joiner keeps its game and the host's
// record of it (with the joiner's own moves) is not taken for a forgery.
TEST_P(NetGame, NewGameAcceptedAsTheLineIsCutResumesTheOldGame)
{
    ASSERT_TRUE(Pair.Join());
    int offered = 0;
    QObject::connect(&Pair.Joiner, &TLudrimNetGame::OfferReceived, [&](int size) { offered = size; });
    Pair.Play(4);
    ASSERT_TRUE(WaitFor([this] { return Pair.SameGame(); }));
    ASSERT_TRUE(Pair.Host.Offer(6));
    ASSERT_TRUE(WaitFor([&] { return offered == 6; }));
    ASSERT_TRUE(Pair.Joiner.AnswerOffer(true));
    Pair.Joiner.AbortConnection(); // before the event loop writes the answer
    ASSERT_TRUE(WaitFor([this] { return Pair.HostEvents.Lost.size() == 1; }));
    ASSERT_TRUE(Pair.Join());
    EXPECT_TRUE(Pair.SameGame());
    // The joiner had already said yes, yet it must not have dropped its four moves for the game
    // that never came.
    EXPECT_EQ(Pair.Joiner.Record().size(), 4u);
    EXPECT_EQ(Pair.JoinerEvents.Resumed, 1);
    EXPECT_TRUE(Pair.JoinerEvents.Reports.isEmpty()) << Pair.JoinerEvents.Reports.join('\n').toStdString();
    // The offer left without an answer must not stay pending after the resume, or this second one
    // would be refused.
    EXPECT_TRUE(Pair.Host.Offer(6)) << "the host may offer again";
}

TEST_P(NetGame, OfferedNewGameAndResignationReachBothSides)
{
    ASSERT_TRUE(Pair.Join());
    int offered = 0;
    // Starts as true so that only an arriving "no" can end the wait below.
    bool answered = true;
    QObject::connect(&Pair.Host, &TLudrimNetGame::OfferReceived, [&](int size) { offered = size; });
    QObject::connect(&Pair.Joiner, &TLudrimNetGame::Answered, [&](bool yes) { answered = yes; });
    Pair.Play(2);

    ASSERT_TRUE(Pair.Joiner.Offer(6));
    ASSERT_TRUE(WaitFor([&] { return offered == 6; }));
    ASSERT_TRUE(Pair.Host.AnswerOffer(false));
    ASSERT_TRUE(WaitFor([&] { return !answered; }));
    EXPECT_EQ(Pair.Host.Record().size(), 2u); // refused: the game goes on

    // Reset, because the 6 left from the first offer would end the next wait before the second
    // offer arrives.
    offered = 0;
    ASSERT_TRUE(Pair.Joiner.Offer(6));
    ASSERT_TRUE(WaitFor([&] { return offered == 6; }));
    ASSERT_TRUE(Pair.Host.AnswerOffer(true));
    // Being connected does not tell the old game from the new one. The board size going from 7 to
    // 6 shows that the joiner has received the new start.
    ASSERT_TRUE(WaitFor([this] { return Pair.Host.IsConnected() && Pair.Joiner.IsConnected() && Pair.Joiner.Start().Side() == 6; }));
    EXPECT_TRUE(Pair.SameGame());
    EXPECT_TRUE(Pair.Host.Record().empty());
    // One start came from joining and one from the accepted offer; the refused offer adds none.
    EXPECT_EQ(Pair.JoinerEvents.Started, 2);

    // The new record is empty, so side 0, the host, is to move and may resign.
    ASSERT_TRUE(Pair.Host.Resign());
    ASSERT_TRUE(WaitFor([this] { return Pair.Joiner.IsOver(); }));
    EXPECT_EQ(Pair.Host.Result(), lgrPlayer1GivenUp);
    EXPECT_EQ(Pair.Joiner.Result(), lgrPlayer1GivenUp);
    EXPECT_FALSE(Pair.Joiner.PlayMove(0));
    EXPECT_TRUE(Pair.HostEvents.Reports.isEmpty());
    EXPECT_TRUE(Pair.JoinerEvents.Reports.isEmpty());
}

// Test names may not contain dots or colons, so the address is turned into a word: a leading
// colon, as in "::1", means IPv6.
INSTANTIATE_TEST_SUITE_P(Loopback, NetGame, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) { return std::string(info.param[0] == ':' ? "IPv6" : "IPv4"); });

TEST(NetGameHost, HostPlayingVerticalLetsTheJoinerMoveFirst)
{
    TPair pair;
    ASSERT_TRUE(pair.Listen(QStringLiteral("127.0.0.1"), 1));
    // The joiner receives the side the host did not take, here side 0, and with it the first move.
    ASSERT_TRUE(pair.Join());
    EXPECT_EQ(pair.Joiner.LocalSide(), 0);
    EXPECT_TRUE(pair.Joiner.IsLocalTurn());
    EXPECT_FALSE(pair.Host.IsLocalTurn());
    EXPECT_FALSE(pair.Host.PlayMove(LudrimClassicChoice(pair.Host.Position())));
}

TEST(NetGameHost, JoinCodesAreSixDigitsDrawnAtRandom)
{
    QSet<QString> codes;
    for (int k = 0; k < 20; ++k) {
        const QString code = TLudrimNetGame::DrawCode();
        EXPECT_TRUE(LudrimNetIsCode(code)) << code.toStdString();
        codes.insert(code);
    }
    // Random codes may repeat, so up to four repeats among the 20 are tolerated; a constant or
    // barely changing code still fails.
    EXPECT_GT(codes.size(), 15);
}

TEST(NetGameHost, BusyPortIsReportedNotListened)
{
    TPair pair;
    ASSERT_TRUE(pair.Listen(QStringLiteral("127.0.0.1")));
    TLudrimNetGame second(QStringLiteral("Other"));
    second.SetGame(LudrimGenerateBoard(5, 1), 0);
    // The first host still holds this port. The second game already has a board, so the port is
    // what makes it fail.
    EXPECT_FALSE(second.Host(pair.Host.Port(), kCode, QHostAddress(QStringLiteral("127.0.0.1"))));
    EXPECT_FALSE(second.ErrorText().isEmpty());
    EXPECT_FALSE(second.IsListening());
}

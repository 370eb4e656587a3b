// The screen reader's notes: what goes out as one utterance, and when.
#include "controls/LudrimSpeechUn.h"
#include "tests/support/ModalHelper.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LudrimForgetSpeech();
        LudrimOnSpeech = [this](const QString& utterance) { Said << utterance; };
    }
    void TearDown() override
    {
        LudrimOnSpeech = nullptr;
        LudrimForgetSpeech();
    }
    QStringList Said;
    QWidget Window;
};
} // namespace

// Notes said close together are one utterance (a new one would cut the one before short), joined
// as sentences; the same note twice in a row is said once; nothing goes out before the quiet.
TEST_F(SpeechTest, NotesSaidTogetherAreOneUtteranceOnceThingsAreQuiet)
{
    LudrimSay(&Window, QStringLiteral("Ann took row 1, column 2: 5; score 5 to 0"));
    LudrimSay(&Window, QStringLiteral("Bob's turn"));
    LudrimSay(&Window, QStringLiteral("Bob's turn"));
    LudrimSay(&Window, QStringLiteral("Hint?"));
    LudrimSay(&Window, QString());
    LudrimSay(&Window, QStringLiteral("row 1, column 3, 7"));
    EXPECT_TRUE(Said.isEmpty());
    EXPECT_EQ(LudrimSpeechWaiting(),
              QStringLiteral("Ann took row 1, column 2: 5; score 5 to 0. Bob's turn. Hint? row 1, column 3, 7"));
    ASSERT_TRUE(testsupport::WaitFor([this] { return !Said.isEmpty(); }));
    EXPECT_EQ(Said, QStringList{QStringLiteral(
                        "Ann took row 1, column 2: 5; score 5 to 0. Bob's turn. Hint? row 1, column 3, 7")});
    EXPECT_TRUE(LudrimSpeechWaiting().isEmpty());
}

TEST_F(SpeechTest, SpeakNowSendsAtOnceAndForgetDropsWhatWaits)
{
    LudrimSay(&Window, QStringLiteral("Game over"));
    LudrimSpeakNow();
    EXPECT_EQ(Said, QStringList{QStringLiteral("Game over")});
    LudrimSpeakNow(); // nothing waits: nothing more is said
    LudrimSay(&Window, QStringLiteral("Ann's turn"));
    LudrimForgetSpeech();
    EXPECT_TRUE(LudrimSpeechWaiting().isEmpty());
    LudrimSpeakNow();
    EXPECT_EQ(Said.size(), 1);
    // A note for another window sends first what waits for the one before.
    QWidget other;
    LudrimSay(&Window, QStringLiteral("Ann's turn"));
    LudrimSay(&other, QStringLiteral("Game Board"));
    EXPECT_EQ(Said.size(), 2);
    EXPECT_EQ(Said.last(), QStringLiteral("Ann's turn"));
    EXPECT_EQ(LudrimSpeechWaiting(), QStringLiteral("Game Board"));
}

// A window that opens over the one whose news waits takes that news along, before its own.
TEST_F(SpeechTest, SayOverTakesWhatWaitsForTheWindowBelow)
{
    QWidget board;
    LudrimSay(&Window, QStringLiteral("Game over: Ann beat Bob"));
    LudrimSayOver(&board, QStringLiteral("Games won: 5x5, Ann 1, Bob 0"));
    EXPECT_TRUE(Said.isEmpty());
    LudrimSpeakNow();
    EXPECT_EQ(Said, QStringList{QStringLiteral("Game over: Ann beat Bob. Games won: 5x5, Ann 1, Bob 0")});
}

/*
 * Checks the toolkit's basic helpers: text formatting, integer parsing, the list, the memory
 * stream and date conversion. Failing input matters as much as good input, and where users may see
 * the message its exact wording is compared.
 */
#include "toolkit/ClassesUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/SysUtilsUn.h"

#include <gtest/gtest.h>

TEST(Format, FillsTextAndNumbersInOrder)
{
    EXPECT_EQ(Format("%s's turn - %d moves available", std::string("Ann"), 3), "Ann's turn - 3 moves available");
    EXPECT_EQ(Format("100%% of %s", "it"), "100% of it");
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s and %s", "one"), EConvertError);
}

TEST(StrToInt, ReadsCellTextsAndRefusesOthers)
{
    EXPECT_EQ(StrToInt("-05"), -5);
    EXPECT_EQ(StrToInt("00"), 0);
    EXPECT_EQ(StrToInt("15"), 15);
    // A trailing blank and a hexadecimal prefix are refused too: the whole text must be a decimal
    // number.
    for (const char* bad : {"<?>", "--", "", "1 ", "0x1"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), Format("'%s' is not a valid integer value", bad));
        }
    }
}

TEST(TList, IndexErrorNamesTheIndex)
{
    TList list;
    EXPECT_EQ(list.Add(7), 0);
    EXPECT_EQ(list.Get(0), 7);
    try {
        // With one item the only valid index is 0, so 1 is the first one out of range.
        list.Get(1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (1)");
    }
    EXPECT_THROW(list.Put(-1, 0), EListError);
}

TEST(TMemoryStream, ExactReadsAndWritesRaise)
{
    TMemoryStream s;
    s.WriteBuffer("abcd", 4);
    EXPECT_EQ(s.Size(), 4);
    s.SetPosition(2);
    char buf[4] = {};
    // From position 2 only two of the four bytes are left. The failed read still moves the
    // position to the end, so it is set again before the next read.
    EXPECT_THROW(s.ReadBuffer(buf, 3), EReadError);
    s.SetPosition(0);
    s.ReadBuffer(buf, 4);
    EXPECT_EQ(std::string(buf, 4), "abcd");
}

TEST(DateTime, RoundTripsThroughQt)
{
    QDateTime dt(QDate(2026, 12, 15), QTime(18, 0));
    TDateTime v = DateTimeFromQt(dt);
    // The fraction .75 is 18 of 24 hours.
    EXPECT_DOUBLE_EQ(v, 46371.75);
    EXPECT_EQ(DateTimeToQt(v), dt);
    EXPECT_EQ(DateTimeToQt(0).date(), QDate(1899, 12, 30));
}

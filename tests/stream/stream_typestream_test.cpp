// The tagged encoding: bytes written, values read back, tag and mode checks, damaged counts.
#include "stream/TypeStreamUn.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A read-write stream over a fresh file in its own temporary folder.
class TypeStreamTest : public ::testing::Test {
protected:
    // The work is done here and not in a constructor because ASSERT macros need a function that
    // returns void.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("values.bin").toStdString();
        stream = std::make_unique<TFileTypeStream>(path, tsmReadWrite);
    }

    // Returns the whole file from its first byte, wherever the stream stood, and leaves the
    // position at the end.
    Bytes Written()
    {
        Bytes bytes(static_cast<std::size_t>(stream->Size()));
        stream->SetPosition(0);
        stream->ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        return bytes;
    }

    // Writes at the current position and then rewinds, so the next read starts at the first byte
    // of the file.
    void Put(const Bytes& bytes)
    {
        stream->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        stream->SetPosition(0);
    }

    QTemporaryDir dir;
    std::string path;
    // Declared after dir and so destroyed before it: the file is closed before its folder is
    // removed.
    std::unique_ptr<TFileTypeStream> stream;
};

// The fallback text makes a call that raises nothing fail the comparison instead of passing
// unnoticed.
template <typename Fn>
std::string MessageOf(Fn&& fn)
{
    try {
        fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(nothing raised)";
}

} // namespace

TEST_F(TypeStreamTest, WritesEachTypeAsTagAndLittleEndianPayload)
{
    struct Case {
        const char* name;
        std::function<void(TTypeStream&)> write;
        Bytes expected;
    };
    // A string is its tag, a four-byte count and the characters with a closing 0 byte, which the
    // count includes: "11" has count 3 and the empty string 1. The float 1.0 is the double
    // 0x3FF0000000000000, lowest byte first, so F0 3F come last.
    const std::vector<Case> cases = {
        {"empty string", [](TTypeStream& s) { s.WriteString(""); }, {0x53, 1, 0, 0, 0, 0}},
        {"\"11\"", [](TTypeStream& s) { s.WriteString("11"); }, {0x53, 3, 0, 0, 0, 0x31, 0x31, 0}},
        {"-1", [](TTypeStream& s) { s.WriteInteger(-1); }, {0x49, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"0x01020304", [](TTypeStream& s) { s.WriteInteger(0x01020304); }, {0x49, 4, 3, 2, 1}},
        {"true", [](TTypeStream& s) { s.WriteBoolean(true); }, {0x42, 1}},
        {"false", [](TTypeStream& s) { s.WriteBoolean(false); }, {0x42, 0}},
        {"date 0", [](TTypeStream& s) { s.WriteDate(0); }, {0x44, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"float 1.0", [](TTypeStream& s) { s.WriteFloat(1.0); }, {0x46, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the file, so that Written returns the bytes of this case alone.
        stream->SetSize(0);
        c.write(*stream);
        EXPECT_EQ(Written(), c.expected);
    }
}

TEST_F(TypeStreamTest, ReadsBackWhatWasWrittenAndEndsAtEof)
{
    EXPECT_TRUE(stream->Eof()); // empty file
    stream->WriteString("<?>");
    // The lowest 32-bit integer, written as a difference because 2147483648 does not fit an int as
    // a literal.
    stream->WriteInteger(-2147483647 - 1);
    // -0.25, like the date 46000.75, is exact in binary, so it can be compared for equality.
    stream->WriteFloat(-0.25);
    stream->WriteBoolean(true);
    stream->WriteDate(46000.75);
    // The length is given because a string built from the literal alone would stop at the 0 byte.
    std::string withZero("a\0b", 3);
    stream->WriteString(withZero); // the copy stops at the 0 byte; the count still covers 3
    stream->SetPosition(0);
    EXPECT_EQ(stream->ReadString(), "<?>");
    EXPECT_EQ(stream->ReadInteger(), -2147483647 - 1);
    EXPECT_EQ(stream->ReadFloat(), -0.25);
    EXPECT_TRUE(stream->ReadBoolean());
    EXPECT_FALSE(stream->Eof());
    EXPECT_EQ(stream->ReadDate(), 46000.75);
    // The length stays 3, but the b after the 0 byte is lost and comes back as 0.
    EXPECT_EQ(stream->ReadString(), std::string("a\0\0", 3));
    EXPECT_TRUE(stream->Eof());
}

TEST_F(TypeStreamTest, WrongTagNamesTheCodeFoundAndConsumesTheTag)
{
    stream->WriteString("x");
    stream->SetPosition(0);
    // The number is the code of the tag found, not of the one wanted: 1 for the string that stands
    // here, and 0 below for a letter that is no tag.
    EXPECT_EQ(MessageOf([&] { stream->ReadInteger(); }), "Invalid datatype expected (1)");
    EXPECT_EQ(stream->Position(), 1);

    stream->SetSize(0);
    Put({'s', 1, 0, 0, 0, 0}); // tags are case-sensitive
    EXPECT_EQ(MessageOf([&] { stream->ReadString(); }), "Invalid datatype expected (0)");
    Put({0, 1, 0, 0, 0, 0}); // a 0 byte is no tag either
    EXPECT_EQ(stream->ReadTypeTag(), tdtUnknown);
}

TEST_F(TypeStreamTest, TagMapsEachLetterToItsCode)
{
    Put({'S', 'I', 'F', 'D', 'B', 'X'});
    // Each call consumes one byte. An unknown letter gives tdtUnknown and no exception; it is the
    // typed reads that refuse it.
    for (TTypeStreamDataType code : {tdtString, tdtInteger, tdtFloat, tdtDate, tdtBoolean, tdtUnknown})
        EXPECT_EQ(stream->ReadTypeTag(), code);
}

// Guards against a damaged count allocating gigabytes or running past the data.
TEST_F(TypeStreamTest, StringCountBelowZeroOrBeyondTheDataIsRefused)
{
    struct Case {
        Bytes bytes;
        const char* message;
    };
    // Two counts below zero, the largest possible one, and a count of 4 with only 3 bytes left,
    // which catches a limit that is off by one.
    const std::vector<Case> cases = {
        {{'S', 0xFF, 0xFF, 0xFF, 0xFF}, "Invalid string length (-1)"},
        {{'S', 0x00, 0x00, 0x00, 0x80}, "Invalid string length (-2147483648)"},
        {{'S', 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}, "Invalid string length (2147483647)"},
        {{'S', 4, 0, 0, 0, 'a', 'b', 0}, "Invalid string length (4)"},
    };
    for (const Case& c : cases) {
        stream->SetSize(0);
        Put(c.bytes);
        EXPECT_EQ(MessageOf([&] { stream->ReadString(); }), c.message);
        // The count must be refused before the characters are read: one byte of tag and four of
        // count make 5.
        EXPECT_EQ(stream->Position(), 5); // tag and count consumed, nothing more
    }
}

TEST_F(TypeStreamTest, StringCountThatFitsExactlyOrIsZeroReads)
{
    // The first string takes 1 + 4 + 3 = 8 bytes and the second 1 + 4 = 5, so the position ends at
    // 13, on the 'I' that stays unread.
    Put({'S', 3, 0, 0, 0, 'a', 'b', 0, 'S', 0, 0, 0, 0, 'I'});
    EXPECT_EQ(stream->ReadString(), "ab");
    EXPECT_EQ(stream->ReadString(), ""); // a count of 0 reads nothing after it
    EXPECT_EQ(stream->Position(), 13);
}

// Guards against a read at the end of the data handing back undefined bytes.
TEST_F(TypeStreamTest, ReadsAtTheEndOfTheDataRaiseStreamReadError)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(TTypeStream&)> read;
    };
    // Each case stops at a different point: before the tag, right after it, or inside the payload,
    // such as 7 of the 8 bytes of a date. The short count ends within the count itself, so there
    // is no length to refuse and the read error must come first.
    const std::vector<Case> cases = {
        {"no tag", {}, [](TTypeStream& s) { s.ReadInteger(); }},
        {"no tag for a string", {}, [](TTypeStream& s) { s.ReadString(); }},
        {"short integer", {'I', 1, 2}, [](TTypeStream& s) { s.ReadInteger(); }},
        {"short date", {'D', 1, 2, 3, 4, 5, 6, 7}, [](TTypeStream& s) { s.ReadDate(); }},
        {"short float", {'F'}, [](TTypeStream& s) { s.ReadFloat(); }},
        {"no boolean", {'B'}, [](TTypeStream& s) { s.ReadBoolean(); }},
        {"short count", {'S', 1, 0}, [](TTypeStream& s) { s.ReadString(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stream->SetSize(0);
        Put(c.bytes);
        EXPECT_EQ(MessageOf([&] { c.read(*stream); }), "Stream read error");
    }
}

TEST(TypeStreamModes, ModeErrorsComeBeforeAnyIO)
{
    // A handle that would fail every call shows that no I/O was even tried.
    THandleTypeStream writer(-1, tsmWriteonly);
    // Each stream allows one direction, and closed allows neither, so closed appears in both lists
    // below.
    THandleTypeStream reader(-1, tsmReadonly);
    THandleTypeStream closed(-1, tsmClosed);
    const std::vector<std::function<void()>> reads = {
        [&] { writer.ReadString(); }, [&] { writer.ReadInteger(); }, [&] { writer.ReadFloat(); },
        [&] { writer.ReadBoolean(); }, [&] { writer.ReadDate(); },   [&] { writer.ReadTypeTag(); },
        [&] { closed.ReadInteger(); }};
    const std::vector<std::function<void()>> writes = {
        [&] { reader.WriteString("x"); }, [&] { reader.WriteInteger(1); }, [&] { reader.WriteFloat(1); },
        [&] { reader.WriteBoolean(true); }, [&] { reader.WriteDate(1); },
        [&] { reader.WriteTypeTag(tdtString); }, [&] { closed.WriteInteger(1); }};
    // The expected text is about the mode. Had a read reached the handle -1, the message would be
    // a different one.
    for (const auto& read : reads)
        EXPECT_EQ(MessageOf(read), "Type Stream is not in read mode");
    for (const auto& write : writes)
        EXPECT_EQ(MessageOf(write), "Type Stream is not in write mode");
    EXPECT_TRUE(reader.CanRead() && !reader.CanWrite());
    EXPECT_TRUE(writer.CanWrite() && !writer.CanRead());
    EXPECT_EQ(writer.AccessMode(), tsmWriteonly);
}

// Guards against a full disk passing for a saved value: every write is checked.
TEST(TypeStreamFullDisk, EveryWriteThatCannotCompleteRaisesStreamWriteError)
{
    // On Linux /dev/full opens normally but fails every write as if the disk had no space left.
    int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    THandleTypeStream full(fd, tsmWriteonly);
    // One call for each kind of value, and the tag alone. Even the empty string has a tag and a
    // count to write, so it must fail as well.
    const std::vector<std::function<void()>> writes = {
        [&] { full.WriteString(""); },    [&] { full.WriteInteger(7); },
        [&] { full.WriteFloat(1.5); },    [&] { full.WriteBoolean(false); },
        [&] { full.WriteDate(2.0); },     [&] { full.WriteTypeTag(tdtInteger); }};
    for (const auto& write : writes)
        EXPECT_EQ(MessageOf(write), "Stream write error");
    ::close(fd); // the handle stream does not own it
}

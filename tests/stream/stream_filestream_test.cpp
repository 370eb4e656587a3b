// Opening named files: access kinds, missing files, creation, sharing, no truncation.
#include "stream/TypeStreamUn.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

class FileTypeStreamTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // The empty braces are the end-of-stream iterator, so the whole file is read, 0 bytes
        // included.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Returns a text of its own when nothing is raised, so a missing error shows up in the
    // comparison. Exceptions not derived from Exception pass through and fail the test.
    template <typename Fn>
    static std::string MessageOf(Fn&& fn)
    {
        try {
            fn();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "(nothing raised)";
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FileTypeStreamTest, AccessOtherThanOneToThreeIsRefused)
{
    // The values on either side of the range 1 to 3, and one far outside it.
    for (int access : {0, 4, 255}) {
        std::string name = Path("any.lgf");
        EXPECT_EQ(MessageOf([&] { TFileTypeStream(name, static_cast<TTypeStreamMode>(access)); }),
                  "Invalid file stream access type");
        // The access check must come before the file is created, or a refused call would leave an
        // empty file behind.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(name)));
    }
}

TEST_F(FileTypeStreamTest, MissingFileIsRefusedForReadingAndCreatedForWriting)
{
    std::string name = Path("x.lgf");
    EXPECT_EQ(MessageOf([&] { TFileTypeStream(name, tsmReadonly); }),
              "File \"" + name + "\" does not exist");
    for (TTypeStreamMode mode : {tsmWriteonly, tsmReadWrite}) {
        // Removes the file left by the previous mode, so that each mode has to create its own.
        std::remove(name.c_str());
        TFileTypeStream created(name, mode);
        EXPECT_EQ(created.Position(), 0);
        EXPECT_TRUE(created.Eof());
        EXPECT_EQ(created.FileName(), name);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    }
}

TEST_F(FileTypeStreamTest, CreateAndOpenFailuresNameTheFile)
{
    std::string missingFolder = Path("no-such-folder/x.lgf");
    EXPECT_EQ(MessageOf([&] { TFileTypeStream(missingFolder, tsmWriteonly); }),
              "Cannot create file " + missingFolder);
    // The folder exists, so the checks for a missing file pass and it is the opening that must
    // fail, for reading too.
    std::string folder = dir.path().toStdString();
    for (TTypeStreamMode mode : {tsmReadonly, tsmWriteonly, tsmReadWrite})
        EXPECT_EQ(MessageOf([&] { TFileTypeStream(folder, mode); }), "Cannot open file " + folder);
}

TEST_F(FileTypeStreamTest, WritingOverALongerFileLeavesItsTail)
{
    std::string name = Path("old.bin");
    WriteFile(name, std::string(100, 'o'));
    {
        // The block closes the stream before the file is read back. 10 of the 100 bytes are
        // replaced and 90 stay.
        TFileTypeStream s(name, tsmWriteonly);
        s.WriteBuffer("0123456789", 10);
    }
    EXPECT_EQ(ReadFile(name), "0123456789" + std::string(90, 'o'));
}

TEST_F(FileTypeStreamTest, ReadersShareAndAWriterKeepsOthersOut)
{
    std::string name = Path("shared.lgf");
    WriteFile(name, "S");
    {
        TFileTypeStream reader1(name, tsmReadonly);
        TFileTypeStream reader2(name, tsmReadonly);
        // Both readers are still open here. Once the block has closed them, the writer below can
        // open the file.
        EXPECT_EQ(MessageOf([&] { TFileTypeStream(name, tsmWriteonly); }), "Cannot open file " + name);
    }
    TFileTypeStream writer(name, tsmReadWrite);
    // All these streams belong to one process, so a lock held per process, such as a classic fcntl
    // record lock, would not keep them apart.
    for (TTypeStreamMode mode : {tsmReadonly, tsmWriteonly, tsmReadWrite})
        EXPECT_EQ(MessageOf([&] { TFileTypeStream(name, mode); }), "Cannot open file " + name);
}

TEST_F(FileTypeStreamTest, HandleStreamLeavesItsHandleOpenAndSetSizeCutsTheFile)
{
    std::string name = Path("h.bin");
    WriteFile(name, std::string(50, 'h'));
    int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        THandleTypeStream s(fd, tsmReadWrite);
        EXPECT_EQ(s.Handle(), fd);
        // Cuts 50 bytes to 20 and leaves the position at the new end.
        s.SetSize(20);
        EXPECT_EQ(s.Size(), 20);
        EXPECT_EQ(s.Position(), 20);
        s.SetPosition(3);
        EXPECT_EQ(s.GetStreamPosition(), 3);
    }
    // F_GETFD gives -1 for a descriptor that is closed, so this shows that the stream's destructor
    // left it open.
    EXPECT_NE(::fcntl(fd, F_GETFD), -1) << "the handle stream closed a handle it does not own";
    ::close(fd);
    EXPECT_EQ(ReadFile(name).size(), 20u);
    // With no valid handle the system call fails, and that must surface as EOSError.
    THandleTypeStream none(-1, tsmReadWrite);
    EXPECT_THROW(none.SetSize(0), EOSError);
}

/*
 * Stores typed values as a tag byte followed by the payload, and ties that format to an
 * operating-system handle and to a named, locked file. Each typed write goes through BeginWrite,
 * which checks the mode and puts the tag, and each typed read through BeginRead, which takes the
 * tag and compares it; the payload follows through WriteBuffer or ReadBuffer. Values must be read
 * back in the order and with the types they were written, since a mismatch raises an exception. A
 * named file is created if missing, then opened and locked before its handle is kept.
 */
#include "stream/TypeStreamUn.h"
#include "toolkit/FileUtilsUn.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The order must match TTypeStreamDataType: 'B' at index 4 stands for code 5, tdtBoolean. A
// reordering would change the meaning of streams already written.
constexpr char kTags[] = "SIFDB"; // tag of code k at index k - 1

// Shifting gives the same bytes on any processor: 258 in 4 bytes becomes 2, 1, 0, 0. The caller
// provides the room, and bytes may be at most 8.
void PutLE(std::uint8_t* out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetLE(const std::uint8_t* in, int bytes)
{
    std::uint64_t value = 0;
    // Each byte is widened before the shift, because a plain int could not be shifted by the 32
    // bits or more an 8-byte value needs.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

[[noreturn]] void RaiseOSError()
{
    // Copied first, since the calls that build the message may change errno.
    int code = errno;
    throw EOSError(Format(TrText("TTypeStream", "System Error.  Code: %d.\n%s"), code, std::string(std::strerror(code))));
}

} // namespace

std::int64_t TTypeStream::GetStreamPosition()
{
    return Seek(0, TSeekOrigin::soCurrent);
}

void TTypeStream::SetStreamPosition(std::int64_t Value)
{
    Seek(Value, TSeekOrigin::soBeginning);
}

void TTypeStream::WriteModeError()
{
    throw ETypeStream("Type Stream is not in write mode");
}

void TTypeStream::ReadModeError()
{
    throw ETypeStream("Type Stream is not in read mode");
}

bool TTypeStream::CanRead() const
{
    return FAccessMode == tsmReadonly || FAccessMode == tsmReadWrite;
}

bool TTypeStream::CanWrite() const
{
    return FAccessMode == tsmWriteonly || FAccessMode == tsmReadWrite;
}

// Code must be 1 to 5; tdtUnknown would index before the first tag.
void TTypeStream::WriteTypeTag(TTypeStreamDataType Code)
{
    if (!CanWrite())
        WriteModeError();
    // Every byte is checked: a full disk must not pass for a saved value.
    WriteBuffer(&kTags[Code - 1], 1);
}

TTypeStreamDataType TTypeStream::ReadTypeTag()
{
    if (!CanRead())
        ReadModeError();
    char tag = 0;
    if (Read(&tag, 1) != 1)
        return tdtUnknown; // no byte left: a missing tag reads as code 0
    // strchr also finds the closing 0 of kTags, which would give code 6, so a 0 byte is ruled out
    // separately below.
    const char* found = std::strchr(kTags, tag);
    if (tag == 0 || found == nullptr)
        return tdtUnknown;
    // 'D' is found at offset 3 and gives 4, tdtDate.
    return static_cast<TTypeStreamDataType>(found - kTags + 1);
}

// A tag that was read stays consumed when it does not match, so a caller that catches the
// exception stands after it.
void TTypeStream::CheckTypeTag(TTypeStreamDataType Expected)
{
    TTypeStreamDataType found = ReadTypeTag();
    // Kept as it is: the message names the code found, not the one expected.
    if (found != Expected)
        throw ETypeStream(Format(TrText("TTypeStream", "Invalid datatype expected (%d)"), static_cast<int>(found)));
}

void TTypeStream::BeginWrite(TTypeStreamDataType Code)
{
    // WriteTypeTag is virtual, so checking here as well keeps the mode rule if a descendant
    // replaces it.
    if (!CanWrite())
        WriteModeError();
    WriteTypeTag(Code);
}

void TTypeStream::BeginRead(TTypeStreamDataType Code)
{
    if (!CanRead())
        ReadModeError();
    CheckTypeTag(Code);
}

void TTypeStream::WriteString(const std::string& S)
{
    BeginWrite(tdtString);
    // The count covers the whole string; a 0 byte inside ends the copy and zeros follow.
    std::int32_t count = static_cast<std::int32_t>(S.size()) + 1;
    // Count and text go out in one buffer: "abc" gives count 4 and 8 bytes, the last being the
    // closing 0 left by the zero fill. An empty string has count 1.
    std::vector<std::uint8_t> buffer(4 + static_cast<std::size_t>(count), 0);
    PutLE(buffer.data(), static_cast<std::uint32_t>(count), 4);
    std::size_t copied = std::strlen(S.c_str());
    std::memcpy(buffer.data() + 4, S.data(), copied);
    WriteBuffer(buffer.data(), static_cast<std::int64_t>(buffer.size()));
}

void TTypeStream::WriteInteger(std::int32_t Value)
{
    BeginWrite(tdtInteger);
    std::uint8_t bytes[4];
    PutLE(bytes, static_cast<std::uint32_t>(Value), 4);
    WriteBuffer(bytes, 4);
}

// Floats and dates share this 8-byte form and differ only in the tag. The bit pattern is kept, so
// nothing is rounded.
void TTypeStream::WriteDouble(TTypeStreamDataType Code, double Value)
{
    BeginWrite(Code);
    std::uint8_t bytes[8];
    PutLE(bytes, std::bit_cast<std::uint64_t>(Value), 8);
    WriteBuffer(bytes, 8);
}

void TTypeStream::WriteFloat(double Value)
{
    WriteDouble(tdtFloat, Value);
}

void TTypeStream::WriteDate(TDateTime Value)
{
    WriteDouble(tdtDate, Value);
}

void TTypeStream::WriteBoolean(bool Value)
{
    BeginWrite(tdtBoolean);
    std::uint8_t byte = Value ? 1 : 0;
    WriteBuffer(&byte, 1);
}

std::string TTypeStream::ReadString()
{
    BeginRead(tdtString);
    std::uint8_t countBytes[4];
    ReadBuffer(countBytes, 4);
    auto count = static_cast<std::int32_t>(GetLE(countBytes, 4));
    // WriteString writes at least 1; a count of 0 is still accepted as an empty string, with no
    // closing byte to remove.
    if (count == 0)
        return std::string();
    // Must come before the size check, which a negative count would pass, only to become a huge
    // length in the cast.
    if (count < 0)
        throw ETypeStream(Format(TrText("TTypeStream", "Invalid string length (%d)"), static_cast<int>(count)));
    // Checked against what is left, before anything is allocated for it: reading past the end.
    if (count > Size() - Position())
        throw EReadError(TrText("TStream", "Stream read error"));
    std::string text(static_cast<std::size_t>(count), '\0');
    ReadBuffer(text.data(), count);
    text.pop_back(); // the closing 0 byte
    return text;
}

std::int32_t TTypeStream::ReadInteger()
{
    BeginRead(tdtInteger);
    std::uint8_t bytes[4];
    ReadBuffer(bytes, 4);
    return static_cast<std::int32_t>(GetLE(bytes, 4));
}

double TTypeStream::ReadDouble(TTypeStreamDataType Code)
{
    BeginRead(Code);
    std::uint8_t bytes[8];
    ReadBuffer(bytes, 8);
    return std::bit_cast<double>(GetLE(bytes, 8));
}

double TTypeStream::ReadFloat()
{
    return ReadDouble(tdtFloat);
}

TDateTime TTypeStream::ReadDate()
{
    return ReadDouble(tdtDate);
}

bool TTypeStream::ReadBoolean()
{
    BeginRead(tdtBoolean);
    std::uint8_t byte = 0;
    ReadBuffer(&byte, 1);
    // WriteBoolean writes 0 or 1, but any byte other than 0 reads as true.
    return byte != 0;
}

void THandleTypeStream::SetSize(std::int64_t NewSize)
{
    // Seeking first leaves the position at the new end, and an offset that lseek refuses raises
    // before the file's size is touched.
    if (::lseek(FHandle, NewSize, SEEK_SET) < 0 || ::ftruncate(FHandle, NewSize) != 0)
        RaiseOSError();
}

std::int64_t THandleTypeStream::Read(void* Buffer, std::int64_t Count)
{
    return ReadAll(FHandle, Buffer, Count);
}

std::int64_t THandleTypeStream::Write(const void* Buffer, std::int64_t Count)
{
    return WriteAll(FHandle, Buffer, Count);
}

std::int64_t THandleTypeStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    int whence = Origin == TSeekOrigin::soBeginning ? SEEK_SET
               : Origin == TSeekOrigin::soCurrent   ? SEEK_CUR
                                                    : SEEK_END;
    // A refused seek returns -1 to the caller instead of raising.
    return ::lseek(FHandle, Offset, whence);
}

TFileTypeStream::TFileTypeStream(const std::string& FileName, TTypeStreamMode Access)
    : THandleTypeStream(-1, Access), FFileName(FileName)
{
    // Refuses tsmClosed before anything is created on disk.
    if (Access != tsmReadonly && Access != tsmWriteonly && Access != tsmReadWrite)
        throw ETypeStream("Invalid file stream access type");
    // Must come first: the flags in OpenExisting do not create a file.
    CreateIfMissing();
    OpenExisting();
}

TFileTypeStream::~TFileTypeStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

void TFileTypeStream::CreateIfMissing()
{
    struct stat st;
    if (::stat(FFileName.c_str(), &st) == 0)
        return;
    // Reading never creates a file, so a wrong name leaves nothing behind.
    if (AccessMode() == tsmReadonly)
        throw ETypeStream(Format(TrText("TTypeStream", "File \"%s\" does not exist"), FFileName));
    // Without O_TRUNC, a file that appeared since the stat keeps its content. This descriptor only
    // creates; OpenExisting opens the file again in the right mode.
    int fd = ::open(FFileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw EFCreateError(Format(TrText("TStream", "Cannot create file %s"), FFileName));
    ::close(fd);
}

void TFileTypeStream::OpenExisting()
{
    int flags = AccessMode() == tsmReadonly ? O_RDONLY : AccessMode() == tsmWriteonly ? O_WRONLY : O_RDWR;
    int fd = OpenRegularFile(FFileName, flags);
    bool usable = fd >= 0;
    // Readers share the file; a writer keeps every other reader and writer out.
    int lock = AccessMode() == tsmReadonly ? LOCK_SH : LOCK_EX;
    // LOCK_NB makes a file held by another fail at once instead of waiting for its lock.
    if (usable && ::flock(fd, lock | LOCK_NB) != 0)
        usable = false;
    if (!usable) {
        // The destructor does not run when the constructor throws, so the descriptor must be
        // closed here.
        if (fd >= 0)
            ::close(fd);
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), FFileName));
    }
    // Set only once the lock is held; until then the handle stays -1.
    FHandle = fd;
}

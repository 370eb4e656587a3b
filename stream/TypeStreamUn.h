#pragma once
// A stream of self-describing values: every value carries a one-byte type tag ("SIFDB"),
// and every read checks that the next tag is the type asked for. Numbers are little-endian.
#include "toolkit/ClassesUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/SysUtilsUn.h"

#include <cstdint>
#include <string>

LUDRIM_EXCEPTION(ETypeStream, Exception);

enum TTypeStreamMode : std::uint8_t { tsmClosed = 0, tsmReadonly = 1, tsmWriteonly = 2, tsmReadWrite = 3 };

// The tag of code k is the k-th character of "SIFDB"; any other byte reads as tdtUnknown.
enum TTypeStreamDataType : std::uint8_t {
    tdtUnknown = 0, tdtString = 1, tdtInteger = 2, tdtFloat = 3, tdtDate = 4, tdtBoolean = 5
};

class TTypeStream : public TStream {
public:
    explicit TTypeStream(TTypeStreamMode Mode) : FAccessMode(Mode) {}

    // The tagged encoding needs no resizing of its own.
    void SetSize(std::int64_t) override {}

    // EOF in the program's terms; the C library owns the name EOF as a macro.
    bool Eof() { return Position() >= Size(); }
    TTypeStreamMode AccessMode() const { return FAccessMode; }
    // Deliberately hides TStream's plain position so a descendant can reposition its own way.
    std::int64_t Position() { return GetStreamPosition(); }
    void SetPosition(std::int64_t Value) { SetStreamPosition(Value); }

    virtual std::int64_t GetStreamPosition();
    virtual void SetStreamPosition(std::int64_t Value);
    virtual void WriteModeError();
    virtual void ReadModeError();
    virtual void WriteTypeTag(TTypeStreamDataType Code);
    virtual void CheckTypeTag(TTypeStreamDataType Expected);
    virtual bool CanRead() const;
    virtual bool CanWrite() const;

    virtual void WriteString(const std::string& S);
    virtual void WriteInteger(std::int32_t Value);
    virtual void WriteFloat(double Value);
    virtual void WriteBoolean(bool Value);
    virtual void WriteDate(TDateTime Value);
    virtual std::string ReadString();
    virtual std::int32_t ReadInteger();
    virtual double ReadFloat();
    virtual bool ReadBoolean();
    virtual TDateTime ReadDate();
    virtual TTypeStreamDataType ReadTypeTag();

private:
    void BeginWrite(TTypeStreamDataType Code);
    void BeginRead(TTypeStreamDataType Code);
    void WriteDouble(TTypeStreamDataType Code, double Value);
    double ReadDouble(TTypeStreamDataType Code);

    TTypeStreamMode FAccessMode;
};

// Reads and writes an operating-system file handle it does not own (negative: none).
class THandleTypeStream : public TTypeStream {
public:
    THandleTypeStream(int Handle, TTypeStreamMode Mode) : TTypeStream(Mode), FHandle(Handle) {}

    int Handle() const { return FHandle; }

    // Makes NewSize the end of the file; a refusal raises EOSError.
    void SetSize(std::int64_t NewSize) override;
    // Both return the bytes actually moved; a failed call counts as 0 bytes.
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

protected:
    int FHandle;
};

// Opens (creating it for writing) a named file and owns the handle. Readers share the file;
// a writer excludes every other reader and writer that opens through this class (flock).
// An existing file is never shortened: writing replaces bytes from the start.
class TFileTypeStream : public THandleTypeStream {
public:
    TFileTypeStream(const std::string& FileName, TTypeStreamMode Access);
    ~TFileTypeStream() override;
    TFileTypeStream(const TFileTypeStream&) = delete;
    TFileTypeStream& operator=(const TFileTypeStream&) = delete;

    const std::string& FileName() const { return FFileName; }

private:
    void CreateIfMissing();
    void OpenExisting();

    std::string FFileName;
};

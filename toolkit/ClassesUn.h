#pragma once
// Persistent objects, the list of pointers and byte streams.
#include "toolkit/SysUtilsUn.h"

#include <cstdint>
#include <string>
#include <vector>

// An object that can copy itself from and to another. Assign asks the source's AssignTo
// when it does not know the source; the base AssignTo refuses with EConvertError.
class TPersistent {
public:
    virtual ~TPersistent() = default;
    virtual void Assign(const TPersistent& source);
    virtual std::string ClassName() const { return "TPersistent"; }

protected:
    virtual void AssignTo(TPersistent& dest) const;
};

// Growable array of pointer-sized slots; index errors raise "List index out of bounds (%d)".
class TList {
public:
    virtual ~TList() = default;
    int Add(std::intptr_t item);
    std::intptr_t Get(int index) const;
    void Put(int index, std::intptr_t item);
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

protected:
    void CheckIndex(int index) const;

private:
    std::vector<std::intptr_t> FItems;
};

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// Abstract byte stream: Read and Write move as many bytes as they can and say how many;
// ReadBuffer/WriteBuffer insist on all of them ("Stream read error" / "Stream write error").
class TStream {
public:
    virtual ~TStream() = default;
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
    virtual void SetSize(std::int64_t newSize) = 0;

    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t pos) { Seek(pos, TSeekOrigin::soBeginning); }
    virtual std::int64_t Size();

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
};

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t newSize) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(FData.size()); }

    std::uint8_t* Memory() { return FData.data(); }
    const std::uint8_t* Memory() const { return FData.data(); }
    void Clear();

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

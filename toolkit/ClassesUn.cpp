/*
 * Implements object copying, the checked list and the streams. The exact stream calls are built on
 * the virtual Read, Write and Seek, so a new kind of stream gets them by supplying those. In the
 * memory stream one position serves both reading and writing, and it may lie past the end of the
 * data.
 */
#include "toolkit/ClassesUn.h"

#include <algorithm>
#include <cstring>

void TPersistent::Assign(const TPersistent& source)
{
    source.AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& dest) const
{
    throw EConvertError(Format("Cannot assign a %s to a %s", ClassName(), dest.ClassName()));
}

void TList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", index));
}

int TList::Add(std::intptr_t item)
{
    FItems.push_back(item);
    return Count() - 1;
}

std::intptr_t TList::Get(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)];
}

void TList::Put(int index, std::intptr_t item)
{
    CheckIndex(index);
    FItems[static_cast<std::size_t>(index)] = item;
}

std::int64_t TStream::Size()
{
    // The size is found by moving to the end, so the position is noted first and restored
    // afterwards.
    std::int64_t pos = Seek(0, TSeekOrigin::soCurrent);
    std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(pos, TSeekOrigin::soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    // A count of zero succeeds without calling Read. On a short read the bytes that were available
    // have already been copied and the position has moved.
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError(TrText("TStream", "Stream read error"));
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError(TrText("TStream", "Stream write error"));
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    // The position can be past the end after a Seek, which would make the remaining length
    // negative.
    if (count <= 0 || FPosition >= Size())
        return 0;
    std::int64_t n = std::min(count, Size() - FPosition);
    std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    // Only a write that passes the end grows the data. With size 4 and position 6, writing 2 bytes
    // resizes to 8, and bytes 4 and 5 become zero.
    if (FPosition + count > Size())
        FData.resize(static_cast<std::size_t>(FPosition + count));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    switch (origin) {
    case TSeekOrigin::soBeginning: FPosition = offset; break;
    case TSeekOrigin::soCurrent: FPosition += offset; break;
    case TSeekOrigin::soEnd: FPosition = Size() + offset; break;
    }
    // A position before the start becomes 0, but one past the end is kept.
    if (FPosition < 0)
        FPosition = 0;
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t newSize)
{
    FData.resize(static_cast<std::size_t>(std::max<std::int64_t>(newSize, 0)));
    // Shrinking pulls the position back: from 10 bytes to 4, position 7 becomes 4.
    FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

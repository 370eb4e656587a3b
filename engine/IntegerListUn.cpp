/*
 * Converts between int and the list's pointer-sized slots on indexed access.
 */
#include "engine/IntegerListUn.h"

int TIntegerList::GetItem(int index) const
{
    return static_cast<int>(Get(index));
}

void TIntegerList::SetItem(int index, int value)
{
    Put(index, static_cast<std::intptr_t>(value));
}

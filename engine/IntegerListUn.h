#pragma once
// A growable array of signed 32-bit integers, each kept in one pointer-sized slot of the list.
#include "toolkit/ClassesUn.h"

class TIntegerList : public TList {
public:
    // Appends value; returns its index.
    int Add(int value) { return TList::Add(static_cast<std::intptr_t>(value)); }
    // Index outside 0..Count-1 raises EListError "List index out of bounds (%d)".
    int GetItem(int index) const;
    void SetItem(int index, int value);
};

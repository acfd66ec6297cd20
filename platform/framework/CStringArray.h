// Growable list of texts, indexed from 0.
#pragma once

#include <vector>

#include "CString.h"

class CStringArray {
public:
    int GetSize() const { return static_cast<int>(items_.size()); }
    const CString& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    int Add(const CString& item) {
        items_.push_back(item);
        return GetSize() - 1;
    }
    void RemoveAll() { items_.clear(); }

private:
    std::vector<CString> items_;
};

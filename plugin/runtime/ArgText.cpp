#include "ArgText.h"

#include <cstring>

ArgText::ArgText(const char* bytes, int length) { Assign(bytes, length); }

ArgText::~ArgText() { delete[] data_; }

void ArgText::Assign(const char* bytes, int length) {
    if (length < 0) length = 0;
    char* copy = new char[static_cast<size_t>(length) + 1];
    if (length > 0) memcpy(copy, bytes, static_cast<size_t>(length));
    copy[length] = '\0';
    delete[] data_;
    data_ = copy;
    size_ = length + 1;
}

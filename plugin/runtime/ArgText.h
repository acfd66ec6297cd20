// ArgText: the text of one page argument for the length of one call, always NUL-terminated.
#pragma once

class ArgText {
public:
    ArgText(const char* bytes = "", int length = 0);
    ~ArgText();
    ArgText(const ArgText&) = delete;
    ArgText& operator=(const ArgText&) = delete;

    // Copies exactly length bytes and a NUL behind them; a NUL inside ends the text for readers.
    void Assign(const char* bytes, int length);
    const char* GetData() const { return data_; }

private:
    char* data_ = nullptr;
    int size_ = 0;  // length plus one
};

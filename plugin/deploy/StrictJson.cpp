#include "StrictJson.h"

#include <cstring>

namespace {

const int kMaxDepth = 1000;

class StrictJson {
public:
    explicit StrictJson(const std::string& text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Document() {
        Blanks();
        if (!Value(0)) return false;
        Blanks();
        return at_ == end_;
    }

private:
    bool Value(int depth) {
        if (at_ == end_ || depth >= kMaxDepth) return false;
        switch (*at_) {
        case '{': return Object(depth + 1);
        case '[': return Array(depth + 1);
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
        }
    }

    bool Object(int depth) {
        ++at_;
        Blanks();
        if (Take('}')) return true;
        do {
            Blanks();
            if (at_ == end_ || *at_ != '"' || !String()) return false;
            Blanks();
            if (!Take(':')) return false;
            Blanks();
            if (!Value(depth)) return false;
            Blanks();
        } while (Take(','));
        return Take('}');
    }

    bool Array(int depth) {
        ++at_;
        Blanks();
        if (Take(']')) return true;
        do {
            Blanks();
            if (!Value(depth)) return false;
            Blanks();
        } while (Take(','));
        return Take(']');
    }

    bool String() {
        ++at_;
        while (at_ != end_) {
            const unsigned char ch = static_cast<unsigned char>(*at_);
            if (ch == '"') {
                ++at_;
                return true;
            }
            if (ch < 0x20) return false;
            if (ch == '\\') {
                if (!Escape()) return false;
            } else if (ch >= 0x80) {
                if (!Utf8Sequence()) return false;
            } else {
                ++at_;
            }
        }
        return false;
    }

    bool Escape() {
        ++at_;
        if (at_ == end_) return false;
        const char kind = *at_++;
        if (std::strchr("\"\\/bfnrt", kind) != nullptr) return true;
        if (kind != 'u') return false;
        for (int i = 0; i < 4; ++i, ++at_) {
            if (at_ == end_ || !IsHex(*at_)) return false;
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate, nothing
    // above U+10FFFF.
    bool Utf8Sequence() {
        const unsigned char lead = static_cast<unsigned char>(*at_);
        int trail = 0;
        unsigned char low = 0x80, high = 0xBF;  // range of the first trail byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        ++at_;
        for (int i = 0; i < trail; ++i, ++at_) {
            if (at_ == end_) return false;
            const unsigned char byte = static_cast<unsigned char>(*at_);
            if (byte < (i == 0 ? low : 0x80) || byte > (i == 0 ? high : 0xBF)) return false;
        }
        return true;
    }

    bool Number() {
        Take('-');
        if (Take('0')) {
            if (at_ != end_ && IsDigit(*at_)) return false;  // a leading zero
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Digits() {
        const char* start = at_;
        while (at_ != end_ && IsDigit(*at_)) ++at_;
        return at_ != start;
    }

    bool Word(const char* word) {
        const size_t length = std::strlen(word);
        if (static_cast<size_t>(end_ - at_) < length || std::memcmp(at_, word, length) != 0) return false;
        at_ += length;
        return true;
    }

    void Blanks() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }

    bool Take(char ch) {
        if (at_ == end_ || *at_ != ch) return false;
        ++at_;
        return true;
    }

    static bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
    static bool IsHex(char ch) {
        return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    }

    const char* at_;
    const char* end_;
};

}  // namespace

bool IsStrictJson(const std::string& text) { return StrictJson(text).Document(); }

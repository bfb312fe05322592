/*
 * Splits, counts and trims UTF-8 text by treating each byte that is not a continuation byte as the
 * start of a character.
 */
#include "ui/TextCharacters.h"

namespace {

bool IsContinuationByte(char c) {
    // Continuation bytes have the top bits 10: in the pair C3 A9, C3 masks to C0 and starts a
    // character, A9 masks to 80 and continues it.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        // Starting one past i takes at least one byte, so the loop advances even on a stray
        // continuation byte.
        size_t end = i + 1;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
        characters.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return characters;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

void DropLastCharacters(std::string& text, std::size_t count) {
    for (; count > 0 && !text.empty(); --count) {
        size_t start = text.size() - 1;
        while (start > 0 && IsContinuationByte(text[start])) --start;
        text.erase(start);
    }
}

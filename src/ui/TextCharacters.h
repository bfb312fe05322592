#pragma once
// Typed text goes one character at a time; a character is a whole UTF-8 sequence, so a label
// never shows half of one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCharacters(std::string_view text);
std::size_t CountCharacters(std::string_view text);
// Removes up to `count` characters from the end.
void DropLastCharacters(std::string& text, std::size_t count);

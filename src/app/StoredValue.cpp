/*
 * Converts saved values to text and back. FormatStoredValue chooses the form from the alternative
 * the variant holds, ParseStoredValue from a type word, and it yields nothing unless the whole
 * text fits that type.
 */
#include "app/StoredValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace app {

std::string FormatStoredValue(const engine::SavedState::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, end) : std::string("nan");
    }
    return std::get<std::string>(value);
}

std::optional<engine::SavedState::Value> ParseStoredValue(const std::string& type,
                                                          const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (type == "int") {
        std::int32_t v = 0;
        auto [ptr, ec] = std::from_chars(begin, end, v);
        // "12x" stops with ptr at the x and is refused; empty text and numbers beyond 32 bits set
        // ec.
        if (ec != std::errc() || ptr != end) return std::nullopt;
        return engine::SavedState::Value{v};
    }
    if (type == "float") {
        float v = 0.0f;
        auto [ptr, ec] = std::from_chars(begin, end, v);
        // from_chars also accepts "inf" and "nan", so isfinite has to turn those away.
        if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
        return engine::SavedState::Value{v};
    }
    if (type == "string") return engine::SavedState::Value{text};
    return std::nullopt;
}

}  // namespace app

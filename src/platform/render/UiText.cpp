// Text layout for UI labels: word wrapping, shrink to fit, alignment and the outline.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/ImGuiLayer.h"
#include "platform/render/UiPainter.h"

namespace engine::render {
namespace {

// The pitch is 1.12 times the glyph size, so 20 pixel text advances 22.4 pixels per line.
constexpr float kLineSpacing = 1.12f;
// The shrink loop in DrawText tries 0.92, 0.84, 0.76, 0.68 and 0.60; the next step, 0.52, falls
// below this bound and ends it.
constexpr float kSmallestShrink = 0.55f;

// The huge maximum width and the zero wrap width keep ImGui from breaking the text itself, so this
// measures one unbroken line.
float Width(ImFont* font, float pixels, const std::string& text) {
    return font->CalcTextSizeA(pixels, 1e9f, 0.0f, text.c_str()).x;
}

// Splits into lines no wider than maxWidth (a single long word stays whole).
std::vector<std::string> Wrap(ImFont* font, float pixels, const std::string& text, float maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test is <= so that a trailing line break still yields a line: "a\n" gives "a" and an
    // empty line, which keeps its height in the layout.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t pos = 0;
        while (pos <= paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(pos, space - pos);
            // Two spaces in a row give an empty word, so they survive inside a line, while spaces
            // at the start of a line are dropped because an empty line takes the next word alone.
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && Width(font, pixels, candidate) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            pos = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

void DrawText(ImDrawList* list, const ImGuiLayer& fonts, const std::string& text,
              const PixelRect& rect, const TextStyle& style) {
    if (text.empty() || style.alpha * style.color.a <= 0.002f) return;
    const float width = std::max(rect.size().x, 1.0f);
    const float height = std::max(rect.size().y, 1.0f);
    float pixels = style.pixels;
    ImFont* font = fonts.Font(style.bold, pixels);
    if (!font) return;
    std::vector<std::string> lines = Wrap(font, pixels, text, width);
    // Shrink a label that would spill out of its box, as far as stays readable.
    for (float shrink = 0.92f; shrink >= kSmallestShrink; shrink -= 0.08f) {
        float widest = 0.0f;
        for (const auto& line : lines) widest = std::max(widest, Width(font, pixels, line));
        const float total = pixels * kLineSpacing * static_cast<float>(lines.size());
        // A little overflow is accepted: a box 200 wide and 20 high takes 204 by 23. The first
        // pass judges the full size; the size set by the last step is drawn without another test.
        if (widest <= width * 1.02f && total <= height * 1.15f) break;
        // Each step starts from the requested size, so the factors do not compound: 20 becomes
        // 18.4, then 16.8. Wrapping is redone because narrower glyphs may need fewer lines.
        pixels = style.pixels * shrink;
        font = fonts.Font(style.bold, pixels);
        lines = Wrap(font, pixels, text, width);
    }
    const float lineHeight = pixels * kLineSpacing;
    // Half of the line gap goes above the first line. Two 20 pixel lines make a block of 44.8;
    // around a centre of 100 it starts at 77.6 and the glyphs at 78.8.
    float y = rect.center().y - lineHeight * static_cast<float>(lines.size()) * 0.5f +
              (lineHeight - pixels) * 0.5f;
    const ImU32 color = ToImColor(style.color, style.alpha);
    // The rim takes on the text colour's alpha too, so it fades together with the letters.
    const ImU32 rim = ToImColor({0.08f, 0.05f, 0.03f, 1.0f}, style.alpha * style.color.a * 0.85f);
    const float rimWidth = std::max(1.0f, pixels * 0.07f);
    for (const auto& line : lines) {
        const float w = Width(font, pixels, line);
        float x = rect.min.x;
        if (style.align == ui::TextAlign::Center) x = rect.center().x - w * 0.5f;
        if (style.align == ui::TextAlign::Right) x = rect.max.x - w;
        if (style.outline) {
            // Eight shifted copies form the rim; they go first so that the face covers their
            // middle.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy)
                        list->AddText(font, pixels, {x + dx * rimWidth, y + dy * rimWidth}, rim,
                                      line.c_str());
        }
        list->AddText(font, pixels, {x, y}, color, line.c_str());
        y += lineHeight;
    }
}

}  // namespace engine::render

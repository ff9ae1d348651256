#include "engine/render/TextWrap.h"

#include "engine/render/Font.h"

std::vector<std::u32string> WrapLines(const Font& font, const std::u32string& all, float px,
                                      float width) {
    std::vector<std::u32string> lines;
    std::u32string line, word;
    auto measure = [&](const std::u32string& s) { return font.MeasureLine(s, px); };
    auto flushWord = [&]() {
        if (word.empty()) return;
        std::u32string joined = line.empty() ? word : line + U" " + word;
        if (!line.empty() && measure(joined) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
        while (line.size() > 1 && measure(line) > width) {
            std::size_t fit = 1;
            while (fit + 1 < line.size() && measure(line.substr(0, fit + 1)) <= width) ++fit;
            lines.push_back(line.substr(0, fit));
            line.erase(0, fit);
        }
    };
    for (char32_t c : all) {
        if (c == U'\n') {
            flushWord();
            lines.push_back(line);
            line.clear();
        } else if (c == U' ') {
            flushWord();
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

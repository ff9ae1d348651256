/*
 * Collects named values and puts them in place of the {name} marks of a translated text.
 */
#include "platform/Tr.h"

TrText& TrText::With(const std::string& name, std::string value) {
    values.emplace_back(name, std::move(value));
    return *this;
}

TrText& TrText::With(const std::string& name, long long value) {
    return With(name, std::to_string(value));
}

std::string TrText::Fill(std::string_view translated) const {
    std::string out;
    out.reserve(translated.size());
    // With n = 3, "{n} eggs" gives "3 eggs". A mark with no value or no closing brace is copied as
    // it stands, a byte at a time. A filled value is not scanned for marks itself, and the first
    // value added under a name wins.
    for (std::size_t i = 0; i < translated.size();) {
        if (translated[i] == '{') {
            const std::size_t close = translated.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view name = translated.substr(i + 1, close - i - 1);
                bool filled = false;
                for (const auto& [n, v] : values)
                    if (n == name) {
                        out += v;
                        filled = true;
                        break;
                    }
                if (filled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += translated[i++];
    }
    return out;
}

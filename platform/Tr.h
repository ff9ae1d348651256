#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An English text written in the code, marked for the string catalogue: the extraction reads
// every Tr("…") of the sources. {name} placeholders are filled by With(); the translation of
// the whole pattern is looked up when it is drawn, so a placeholder may move within it.
// Tr(text) of a text read from a data file is looked up the same way (the extraction reads the
// data files themselves); a text with no letters in it (a symbol, a number) stays as it is.
struct TrText {
    std::string context;  // tells apart one English text that needs two translations
    std::string pattern;
    std::vector<std::pair<std::string, std::string>> values;

    TrText& With(const std::string& name, std::string value);
    TrText& With(const std::string& name, long long value);
    // The pattern (English or translated) with its placeholders filled.
    std::string Fill(std::string_view translatedPattern) const;
    std::string English() const { return Fill(pattern); }
};

inline TrText Tr(std::string_view english) {
    return TrText{{}, std::string(english), {}};
}
inline TrText Tr(std::string_view context, std::string_view english) {
    return TrText{std::string(context), std::string(english), {}};
}

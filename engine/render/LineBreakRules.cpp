#include "engine/render/LineBreakRules.h"

#include <string_view>

namespace {

// Closing brackets, small kana, marks that lean on the letter before them, and stops; the
// ASCII ones count only beside Japanese text, since Latin words never break inside.
constexpr std::u32string_view kNoLineStart =
    U")]}〕〉》」』】〙〗〟’”｠»）］｝｣"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｯｬｭｮ"
    U"ー‐゠–〜～ゝゞヽヾ々〻ｰ"
    U"・：；:;／"
    U"。．、，.,!?！？‼⁇⁈⁉｡､…‥"
    U"%％℃°′″";
// Opening brackets and the signs written before a number.
constexpr std::u32string_view kNoLineEnd = U"([{〔〈《「『【〘〖〝‘“｟«（［｛｢$＄¥￥£€＃#";

bool In(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

}  // namespace

bool LineBreakRules::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF)        // radicals
           || (c >= 0x3000 && c <= 0x303F)     // CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF)     // hiragana, katakana
           || (c >= 0x31F0 && c <= 0x31FF)     // katakana extensions
           || (c >= 0x3400 && c <= 0x4DBF)     // kanji extension A
           || (c >= 0x4E00 && c <= 0x9FFF)     // kanji
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility kanji
           || (c >= 0xFF00 && c <= 0xFFEF)     // full-width and half-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // kanji beyond the basic plane
}

bool LineBreakRules::MayStartLine(char32_t c) {
    return !In(kNoLineStart, c);
}

bool LineBreakRules::MayEndLine(char32_t c) {
    return !In(kNoLineEnd, c);
}

bool LineBreakRules::MayBreakBetween(char32_t before, char32_t after) {
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    // A number keeps its counter or unit: "1回", "100円", "4文字".
    if (before >= U'0' && before <= U'9') return false;
    return MayEndLine(before) && MayStartLine(after);
}

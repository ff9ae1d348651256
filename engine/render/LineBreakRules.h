#pragma once

// Where a line may break between two letters that have no space between them. Latin words
// never break inside; Japanese text breaks between any two characters except where the usual
// rules (kinsoku) forbid it: no line starts with a closing bracket, a small kana, a
// prolonged-sound or iteration mark or a stop, comma, "!" or "?", and no line ends with an
// opening bracket; nor does a number part from the counter after it ("1回", "100円").
class LineBreakRules {
  public:
    // True for the characters Japanese lines break around: kana, kanji, CJK punctuation and
    // full-width forms.
    static bool IsIdeographic(char32_t c);
    static bool MayStartLine(char32_t c);
    static bool MayEndLine(char32_t c);
    static bool MayBreakBetween(char32_t before, char32_t after);
};

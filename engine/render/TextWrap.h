#pragma once

#include <string>
#include <vector>

class Font;

// Breaks a label's text into the lines drawn inside a width (pixels at that pixel height).
// Words wrap at the width; "\n" breaks a line. A word wider than the whole line (or text
// written without spaces) breaks anywhere.
std::vector<std::u32string> WrapLines(const Font& font, const std::u32string& text, float px,
                                      float width);

#include "engine/render/TextWrap.h"

#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/LineBreakRules.h"

namespace {

// Fills lines one piece at a time: a word, or the part of a Japanese word between two places
// it may break. The current line's width is carried along rather than
// measured again, so each letter is measured a bounded number of times and a label costs time
// in step with its length. Widths are summed in Font::MeasureLine's order (advance, kerning,
// advance, ...), so they equal what it would answer for the same line.
class LineFiller {
  public:
    LineFiller(const Font& font, float px, float width) : font_(font), px_(px), width_(width) {}

    // A piece after a space is joined by one space; one that continues a word, by nothing.
    void AddPiece(std::u32string_view piece, bool afterSpace) {
        if (piece.empty()) return;
        if (line_.empty()) {
            line_ = piece;
            lineWidth_ = Measure(piece);
        } else {
            float joined = lineWidth_;
            char32_t last = line_.back();
            if (afterSpace) {
                joined = Extend(joined, last, U' ');
                last = U' ';
            }
            joined = Extend(joined, last, piece);
            if (joined > width_) {
                lines_.push_back(std::move(line_));
                line_ = piece;
                lineWidth_ = Measure(piece);
            } else {
                if (afterSpace) line_ += U' ';
                line_ += piece;
                lineWidth_ = joined;
            }
        }
        BreakOverlongLine();
    }

    void EndLine() {
        lines_.push_back(std::move(line_));
        line_.clear();
        lineWidth_ = 0.0f;
    }

    std::vector<std::u32string> Finish() {
        if (!line_.empty() || lines_.empty()) lines_.push_back(std::move(line_));
        return std::move(lines_);
    }

  private:
    // Only a piece alone on its line can be wider than the line: it is cut into pieces that
    // each take as many letters as fit (at least one), the last piece staying as the line.
    void BreakOverlongLine() {
        if (line_.size() <= 1 || lineWidth_ <= width_) return;
        std::size_t start = 0;
        while (line_.size() - start > 1) {
            float w = font_.Advance(line_[start], px_);
            std::size_t end = start + 1;
            while (end < line_.size()) {
                float next = Extend(w, line_[end - 1], line_[end]);
                if (next > width_) break;
                w = next;
                ++end;
            }
            // Even cut anywhere, a stop or a closing bracket does not start the next line, nor
            // an opening bracket end this one, where one letter fewer avoids it.
            while (end < line_.size() && end - start > 1 &&
                   !(LineBreakRules::MayEndLine(line_[end - 1]) &&
                     LineBreakRules::MayStartLine(line_[end])))
                --end;
            if (end == line_.size()) {  // the rest fits
                lineWidth_ = w;
                break;
            }
            lines_.push_back(line_.substr(start, end - start));
            start = end;
            if (line_.size() - start == 1) lineWidth_ = font_.Advance(line_[start], px_);
        }
        line_.erase(0, start);
    }

    float Extend(float width, char32_t last, char32_t next) const {
        return width + font_.Kerning(last, next, px_) + font_.Advance(next, px_);
    }
    float Extend(float width, char32_t last, std::u32string_view more) const {
        for (char32_t c : more) {
            width = Extend(width, last, c);
            last = c;
        }
        return width;
    }
    float Measure(std::u32string_view s) const {
        return Extend(font_.Advance(s.front(), px_), s.front(), s.substr(1));
    }

    const Font& font_;
    const float px_, width_;
    std::vector<std::u32string> lines_;
    std::u32string line_;
    float lineWidth_ = 0.0f;
};

// Feeds one word (no spaces) to the filler, cut where a Japanese line may break.
void AddWord(LineFiller& filler, std::u32string_view word) {
    std::size_t pieceStart = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (!LineBreakRules::MayBreakBetween(word[i - 1], word[i])) continue;
        filler.AddPiece(word.substr(pieceStart, i - pieceStart), pieceStart == 0);
        pieceStart = i;
    }
    filler.AddPiece(word.substr(pieceStart), pieceStart == 0);
}

}  // namespace

std::vector<std::u32string> WrapLines(const Font& font, const std::u32string& text, float px,
                                      float width) {
    LineFiller filler(font, px, width);
    const std::u32string_view all(text);
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i <= all.size(); ++i) {
        const bool end = i == all.size();
        if (!end && all[i] != U' ' && all[i] != U'\n') continue;
        AddWord(filler, all.substr(wordStart, i - wordStart));
        if (!end && all[i] == U'\n') filler.EndLine();
        wordStart = i + 1;
    }
    return filler.Finish();
}

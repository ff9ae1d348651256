/*
 * Reads commented JSON in one pass into a tree held in an arena of chunks. Parse takes over the
 * text, reserves a first chunk from a bound on the number of values, and runs a JsonReader over
 * it. The reader pushes values on a stack; when a container closes, its children are copied side
 * by side into the arena and only the container's own entry stays on the stack. With a sink, the
 * elements of one top-level array are offered as they are read, and the arena is wound back after
 * each one the sink takes. Values point into the text and the chunks, so they last only until the
 * next Parse or the document's end.
 */
#include "engine/scene/JsonDocument.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/runtime/SceneHeap.h"
#include "engine/scene/Utf8Check.h"
#include "engine/store/FileText.h"

// Scans the members in file order. The reader refuses duplicate names, so the first match is the
// only one.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (std::size_t i = 0; i < length_; ++i)
        if (children_[i].Key() == key) return &children_[i];
    return nullptr;
}

// The shared null makes chained lookups work: with "a" absent, v["a"]["b"] asks the null value for
// "b", Find returns nullptr for a non-object, and the same null comes back.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    static const JsonValue null{};
    const JsonValue* v = Find(key);
    return v ? *v : null;
}

const char* JsonValue::Describe() const {
    switch (type_) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "a boolean";
        case Type::Int:
            return "a number";
        case Type::Float:
            return "a number with a fraction";
        case Type::String:
            return "a string";
        case Type::Array:
            return "an array";
        case Type::Object:
            return "an object";
    }
    return "a value";
}

// Counts whole chunks, including room not yet filled and chunks kept after a Rewind.
std::size_t JsonDocument::ReservedBytes() const {
    return reservedValues_ * sizeof(JsonValue);
}

// Adds a chunk right after the current one and makes it current. Inserting moves the Chunk records
// but not the bytes they own, so pointers to values already placed stay good.
void JsonDocument::Reserve(std::size_t count) {
    // Values are copied into raw bytes, and the chunks are freed without running any destructor on
    // them.
    static_assert(std::is_trivially_copyable_v<JsonValue> &&
                  std::is_trivially_destructible_v<JsonValue>);
    static_assert(kChunkValues * sizeof(JsonValue) < SceneHeap::kMappedBlockBytes,
                  "a chunk comes from the heap and is handed out again at the next load");
    // With chunks 0 to 2 and chunk 0 current, the new one becomes 1 and the kept ones become 2 and
    // 3. Indexes up to the current chunk don't shift, which keeps an earlier Mark valid.
    const std::size_t at = chunks_.empty() ? 0 : current_ + 1;
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(at),
                   Chunk{std::unique_ptr<std::byte[]>(new std::byte[count * sizeof(JsonValue)]),
                         count});
    current_ = at;
    chunkUsed_ = 0;
    reservedValues_ += count;
}

// Returns room for count values in a row, never split over two chunks, because children are
// reached by index from one pointer. When the run doesn't fit, the tail of the current chunk is
// left unused. The room is uninitialized and the caller must fill it.
JsonValue* JsonDocument::Allocate(std::size_t count) {
    if (chunks_.empty() || chunkUsed_ + count > chunks_[current_].size) {
        if (current_ + 1 < chunks_.size() && chunks_[current_ + 1].size >= count) {
            ++current_;  // kept from an element done with
            chunkUsed_ = 0;
        } else {
            // What the text's estimate leaves, a chunk at a time (a wrong estimate costs room).
            const std::size_t left =
                expectedValues_ > reservedValues_ ? expectedValues_ - reservedValues_ : 64;
            // For an estimate of 10000 values the chunks hold 3072, 3072, 3072 and then 784. A
            // single run longer than kChunkValues gets a chunk of its own length.
            Reserve(std::max(count, std::min(left, kChunkValues)));
        }
    }
    JsonValue* out = reinterpret_cast<JsonValue*>(chunks_[current_].values.get()) + chunkUsed_;
    chunkUsed_ += count;
    return out;
}

// Frees nothing: later Allocate calls overwrite what came after the mark, so no kept value may
// point there.
void JsonDocument::Rewind(Mark mark) {
    current_ = mark.chunk;
    chunkUsed_ = mark.used;
}

namespace {
// Every value is the root, the first element of an array or object, or follows a comma, so
// this bounds the number of values (commas and brackets inside strings only add to it).
std::size_t MostValuesIn(std::string_view text) {
    // Starts at one for the root. "[1,2]" gives 1 + 1 for the bracket + 1 for the comma = 3, which
    // is the array and its two numbers; "{}" gives 2 for a single value.
    std::size_t n = 1;
    // Counted in runs of 255 into a byte, which the compiler turns into wide compares.
    for (std::size_t at = 0; at < text.size(); at += 255) {
        const std::size_t end = std::min(text.size(), at + 255);
        // Each of the at most 255 characters adds at most one, so the byte can't wrap.
        std::uint8_t hits = 0;
        for (std::size_t i = at; i < end; ++i) {
            const char c = text[i];
            // Setting bit 0x20 turns '[' (0x5B) into '{' (0x7B), so one compare finds both
            // brackets.
            hits += static_cast<std::uint8_t>((c == ',') | ((c | 0x20) == '{'));  // ',' '[' '{'
        }
        n += hits;
    }
    return n;
}
}  // namespace

// Reads one document; stops at the first fault.
class JsonReader {
  public:
    JsonReader(JsonDocument& doc, const std::string& file, std::string_view streamed,
               JsonElementSink* sink)
        : doc_(doc), file_(file), streamed_(streamed), sink_(sink) {
        p_ = doc.text_.data();
        end_ = p_ + doc.text_.size();
        // A byte-order mark, as some editors write at the start of a UTF-8 file.
        if (doc.text_.starts_with("\xEF\xBB\xBF")) p_ += 3;
        // Set after the mark is skipped, so the first visible character is column 1.
        lineStart_ = p_;
    }

    // The root is the one entry left on the stack at the end. It is copied into the arena because
    // the stack goes away with the reader. On failure root_ stays null, so Root() may be called
    // only after a true return.
    bool Read(std::string& error) {
        SkipSpace();
        if (!failed_) ReadValue(0);
        if (!failed_) {
            SkipSpace();
            if (!failed_ && p_ != end_) Fail("unexpected text after the document");
        }
        if (failed_) {
            error = error_;
            return false;
        }
        JsonValue* root = new (doc_.Allocate(1)) JsonValue(stack_.front());
        doc_.root_ = root;
        return true;
    }

  private:
    // Bounds the recursion between ReadValue and ReadContainer. The root has depth 0, so 256
    // nested containers pass and the next is refused.
    static constexpr int kMaxDepth = 256;

    // Only the first fault is kept. The position comes from p_, so a caller that wants to point at
    // the start of a token moves p_ back first. Columns count bytes, not characters.
    void Fail(const std::string& what) {
        if (failed_) return;
        failed_ = true;
        error_ = file_ + ":" + std::to_string(line_) + ":" + std::to_string(p_ - lineStart_ + 1) +
                 ": syntax error: " + PrintableText(what);
    }

    // Skips blanks and both kinds of comment while keeping line_ and lineStart_ right for
    // messages. It can fail, on an open block comment, so callers check failed_ before reading on.
    // A lone '/' is left in place for the caller to refuse.
    void SkipSpace() {
        while (p_ < end_) {
            char c = *p_;
            if (c > ' ' && c != '/') return;
            if (c == '\n') {
                ++p_;
                ++line_;
                lineStart_ = p_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++p_;
            } else if (c == '/' && p_ + 1 < end_ && p_[1] == '/') {
                while (p_ < end_ && *p_ != '\n') ++p_;
            } else if (c == '/' && p_ + 1 < end_ && p_[1] == '*') {
                p_ += 2;
                while (p_ + 1 < end_ && !(p_[0] == '*' && p_[1] == '/')) {
                    if (*p_ == '\n') {
                        ++line_;
                        lineStart_ = p_ + 1;
                    }
                    ++p_;
                }
                if (p_ + 1 >= end_) {
                    p_ = end_;
                    Fail("unterminated comment");
                    return;
                }
                p_ += 2;
            } else {
                return;
            }
        }
    }

    // Records the position of p_, so it must run before the token is consumed. The reference it
    // returns lasts only until the next push, which may move the stack.
    JsonValue& Begin(JsonValue::Type type) {
        JsonValue& v = stack_.emplace_back();
        v.type_ = type;
        v.line_ = static_cast<std::uint32_t>(line_);
        const auto column = p_ - lineStart_ + 1;
        // Columns past 65535 are stored as 65535 instead of wrapping around to a small number.
        v.column_ = static_cast<std::uint16_t>(column > 65535 ? 65535 : column);
        return v;
    }

    void ReadValue(int depth) {
        if (p_ >= end_) return Fail("unexpected end of input");
        switch (*p_) {
            case '{':
                return ReadContainer(depth, true);
            case '[':
                return ReadContainer(depth, false);
            case '"': {
                std::size_t at = stack_.size();
                Begin(JsonValue::Type::String);
                std::string_view s;
                if (ReadString(s)) {
                    stack_[at].text_ = s.data();
                    stack_[at].length_ = static_cast<std::uint32_t>(s.size());
                }
                return;
            }
            case 't':
                return ReadWord("true", JsonValue::Type::Bool, true);
            case 'f':
                return ReadWord("false", JsonValue::Type::Bool, false);
            case 'n':
                return ReadWord("null", JsonValue::Type::Null, false);
            default:
                if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return ReadNumber();
                return Fail(std::string("unexpected character '") + *p_ + "'");
        }
    }

    // Doesn't look at what follows the word: in "truex" the x is left over, and the caller refuses
    // it as neither a separator nor the end.
    void ReadWord(const char* word, JsonValue::Type type, bool value) {
        std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
            return Fail("unexpected word");
        Begin(type).boolValue_ = value;
        p_ += n;
    }

    // Checks the JSON number grammar by hand, then converts. A number with a point or an exponent
    // is a Float even when its value is whole, so 1.0 and 1e3 don't pass IsInt.
    void ReadNumber() {
        JsonValue& v = Begin(JsonValue::Type::Int);
        const char* start = p_;
        auto digits = [&] {
            const char* d = p_;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ > d;
        };
        if (*p_ == '-') ++p_;
        // A leading zero ends the integer part, so in "01" the 1 is left over and the caller
        // refuses it.
        if (p_ < end_ && *p_ == '0') {
            ++p_;
        } else if (!digits()) {
            return Fail("bad number");
        }
        bool fraction = false;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            fraction = true;
            if (!digits()) return Fail("bad number");
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            fraction = true;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return Fail("bad number");
        }
        // The text is NUL-terminated and validated above, so strtod/strtoll stop where we did.
        if (!fraction && p_ - start <= 18) {  // fits in 64 bits without overflow checks
            const char* d = start;
            const bool negative = *d == '-';
            if (negative) ++d;
            // The largest case, eighteen nines, is below the 64-bit limit of about 9.2e18.
            std::int64_t n = 0;
            for (; d < p_; ++d) n = n * 10 + (*d - '0');
            v.intValue_ = negative ? -n : n;
            return;
        }
        if (!fraction) {
            errno = 0;
            // Longer integers go through strtoll, which sets errno on overflow:
            // 9223372036854775807 stays an Int, while 9223372036854775808 falls through and
            // becomes a Float.
            long long n = std::strtoll(start, nullptr, 10);
            if (errno == 0) {
                v.intValue_ = n;
                return;
            }
        }
        v.type_ = JsonValue::Type::Float;
        v.floatValue_ = std::strtod(start, nullptr);
        // 1e999 overflows to infinity and is refused, with p_ put back so that the message points
        // at the number.
        if (std::isinf(v.floatValue_)) {
            p_ = start;
            Fail("number out of range");
        }
    }

    // Writes one code point as one to four bytes: U+20AC takes the three-byte branch and gives E2
    // 82 AC. ReadString refuses unpaired surrogates, so none arrive here.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // On a bad digit p_ has already moved past it and out is half built, so the caller must fail.
    bool ReadHex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *p_++;
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Leaves p_ after the closing quote. The first loop looks for a string without escapes, which
    // is returned as a view into the text with no copy. A backslash, or the end of the text, leads
    // on to the decoding part.
    bool ReadString(std::string_view& out) {
        ++p_;  // opening quote
        const char* start = p_;
        while (p_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"' || c == '\\') break;
            if (c < 0x20) {
                Fail("control character in a string");
                return false;
            }
            ++p_;
        }
        if (p_ < end_ && *p_ == '"') {
            out = std::string_view(start, static_cast<std::size_t>(p_ - start));
            ++p_;
            return true;
        }
        // Keeps what was scanned before the first backslash; decoding goes on from there.
        std::string decoded(start, p_);
        while (p_ < end_ && *p_ != '"') {
            char c = *p_;
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("control character in a string");
                return false;
            }
            if (c != '\\') {
                decoded += c;
                ++p_;
                continue;
            }
            if (++p_ >= end_) break;
            char e = *p_++;
            switch (e) {
                case '"':
                    decoded += '"';
                    break;
                case '\\':
                    decoded += '\\';
                    break;
                case '/':
                    decoded += '/';
                    break;
                case 'b':
                    decoded += '\b';
                    break;
                case 'f':
                    decoded += '\f';
                    break;
                case 'n':
                    decoded += '\n';
                    break;
                case 'r':
                    decoded += '\r';
                    break;
                case 't':
                    decoded += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!ReadHex4(cp)) {
                        Fail("bad \\u escape");
                        return false;
                    }
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        unsigned low = 0;
                        if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u' ||
                            (p_ += 2, !ReadHex4(low)) || low < 0xDC00 || low >= 0xE000) {
                            Fail("unpaired surrogate in a \\u escape");
                            return false;
                        }
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        Fail("unpaired surrogate in a \\u escape");
                        return false;
                    }
                    AppendUtf8(decoded, cp);
                    break;
                }
                default:
                    Fail("bad escape in a string");
                    return false;
            }
        }
        if (p_ >= end_) {
            Fail("unterminated string");
            return false;
        }
        ++p_;
        // List nodes don't move when more are added, so the view stays good until the next Parse.
        // Rewind doesn't remove these strings.
        out = doc_.decoded_.emplace_front(std::move(decoded));
        return true;
    }

    // Pushes the container's entry, then its children above it, and on the closing bracket moves
    // the children into one block. An empty container returns early with length 0 and takes no
    // room.
    void ReadContainer(int depth, bool object) {
        if (depth >= kMaxDepth) return Fail("nesting too deep");
        // An index, not a reference, since pushing the children may reallocate the stack.
        std::size_t self = stack_.size();
        Begin(object ? JsonValue::Type::Object : JsonValue::Type::Array);
        ++p_;
        std::size_t first = stack_.size();
        if (depth == 0 && object) topMembers_ = first;
        // The value of the streamed member, when it is an array: its elements go to the sink.
        const bool streaming = streamNext_ && !object;
        // Cleared at once so that containers nested inside the streamed array are read whole.
        streamNext_ = false;
        std::size_t handed = 0;
        SkipSpace();
        const char close = object ? '}' : ']';
        if (!failed_ && p_ < end_ && *p_ == close) {
            ++p_;
            return;
        }
        while (!failed_) {
            std::string_view key;
            if (object) {
                if (p_ >= end_ || *p_ != '"') return Fail("expected a member name in quotes");
                const char* keyStart = p_;
                if (!ReadString(key)) return;
                // Compares the new name with each earlier sibling, length and first byte before
                // the full memcmp. The new member itself isn't on the stack yet.
                for (std::size_t i = first; i < stack_.size(); ++i) {
                    const JsonValue& other = stack_[i];
                    if (other.keyLength_ == key.size() &&
                        (key.empty() || other.key_[0] == key[0]) &&
                        std::memcmp(other.key_, key.data(), key.size()) == 0) {
                        p_ = keyStart;  // point at the second one
                        return Fail("duplicate member \"" + std::string(key) + "\"");
                    }
                }
                SkipSpace();
                if (failed_) return;
                if (p_ >= end_ || *p_ != ':') return Fail("expected ':'");
                ++p_;
                SkipSpace();
                if (failed_) return;
            }
            std::size_t at = stack_.size();
            // Taken before the element is read, so winding back to it also frees the blocks of
            // containers nested in the element.
            const JsonDocument::Mark before = doc_.Used();
            // Only a direct member of the root object counts; the same name deeper down is read
            // normally.
            streamNext_ = sink_ && depth == 0 && object && key == streamed_;
            ReadValue(depth + 1);
            streamNext_ = false;
            if (failed_) return;
            // The index counts refused elements too, so it is the position in the file. If the
            // sink takes elements 0 and 2 of three, the array in the document ends up with length
            // 1.
            if (streaming && Hand(self, handed++, stack_[at])) {
                stack_.resize(at);  // done with: its values' room is filled again
                doc_.Rewind(before);
            } else {
                // A nested container left its own children on the stack; they moved to a
                // block, so the value itself is the last entry again.
                stack_[at].key_ = key.data();
                stack_[at].keyLength_ = static_cast<std::uint32_t>(key.size());
            }
            SkipSpace();
            if (failed_) return;
            // A trailing comma is refused on the next round: an object wants a quote there, and an
            // array finds ']' where a value should start.
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                SkipSpace();
                continue;
            }
            if (p_ < end_ && *p_ == close) {
                ++p_;
                break;
            }
            return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
        }
        if (failed_) return;
        // Can be 0 when the sink took every element.
        const std::size_t count = stack_.size() - first;
        JsonValue* block = doc_.Allocate(count);
        // The copied entries keep their pointers to deeper blocks, which were placed earlier and
        // don't move.
        std::uninitialized_copy(stack_.begin() + static_cast<std::ptrdiff_t>(first), stack_.end(),
                                block);
        stack_.resize(first);
        stack_[self].children_ = block;
        stack_[self].length_ = static_cast<std::uint32_t>(count);
    }

    // The streamed array's element, with the top-level members before the array (which start
    // at topMembers_ and end at the array's own entry, `array`).
    bool Hand(std::size_t array, std::size_t index, const JsonValue& element) {
        // A temporary object that borrows the stack's entries, so it and the element are good only
        // during Take. For {"a":1,"b":2,"list":[...]} the root is entry 0, topMembers_ is 1 and
        // the array is entry 3, giving length 2.
        JsonValue earlier;
        earlier.type_ = JsonValue::Type::Object;
        earlier.children_ = stack_.data() + topMembers_;
        earlier.length_ = static_cast<std::uint32_t>(array - topMembers_);
        return sink_->Take(earlier, index, element);
    }

    JsonDocument& doc_;
    const std::string& file_;
    std::string_view streamed_;
    JsonElementSink* sink_;
    bool streamNext_ = false;  // the value about to be read is the streamed member's
    std::size_t topMembers_ = 0;
    const char* p_;
    const char* end_;
    const char* lineStart_;
    int line_ = 1;
    bool failed_ = false;
    std::string error_;
    // Values whose container is still open, each parent below its children, with the root at index
    // 0.
    std::vector<JsonValue> stack_;
};

// Drops the previous tree, so any JsonValue taken from it becomes invalid. The text must be in
// place in text_ before the reader starts, because views and positions point into it.
bool JsonDocument::Parse(std::string text, const std::string& file, std::string& error,
                         std::string_view streamed, JsonElementSink* sink) {
    text_ = std::move(text);
    chunks_.clear();
    current_ = chunkUsed_ = reservedValues_ = 0;
    decoded_.clear();
    root_ = nullptr;
    expectedValues_ = MostValuesIn(text_);
    // A small text gets one chunk of its estimated size; a larger one starts with kChunkValues and
    // Allocate adds the rest as needed.
    Reserve(std::min(expectedValues_, kChunkValues));
    JsonReader reader(*this, file, streamed, sink);
    return reader.Read(error);
}

// The path also serves as the file name in messages. When reading fails, Parse isn't reached and
// the earlier tree stays as it was.
bool JsonDocument::ParseFile(const std::string& path, std::string& error,
                             std::string_view streamed, JsonElementSink* sink) {
    std::string text;
    if (!ReadFileText(path, text, error, kMaxFileBytes)) return false;
    return Parse(std::move(text), path, error, streamed, sink);
}

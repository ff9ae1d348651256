#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A JSON-with-comments document read in one pass into a compact tree, for scene files.
// Scenes are large (thousands of objects) and loaded at every scene change; a general DOM
// spends most of that time allocating, so values here live in one arena and strings without
// escapes point into the source text. Every value knows its line and column.
class JsonValue {
  public:
    enum class Type : std::uint8_t { Null, Bool, Int, Float, String, Array, Object };

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsInt() const { return type_ == Type::Int; }
    bool IsNumber() const { return type_ == Type::Int || type_ == Type::Float; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    bool AsBool() const { return boolValue_; }
    std::int64_t AsInt() const { return intValue_; }
    double AsDouble() const {
        return type_ == Type::Int ? static_cast<double>(intValue_) : floatValue_;
    }
    std::string_view AsStringView() const {
        return IsString() ? std::string_view(text_, length_) : std::string_view();
    }
    std::string AsString() const { return std::string(AsStringView()); }
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    // Integers outside 32 bits saturate; callers check IsInt first.
    int AsInt32() const {
        return intValue_ > INT32_MAX   ? INT32_MAX
               : intValue_ < INT32_MIN ? INT32_MIN
                                       : static_cast<int>(intValue_);
    }

    // Arrays and objects: their elements (object members in file order, keys alongside).
    std::size_t Size() const { return IsArray() || IsObject() ? length_ : 0; }
    const JsonValue& operator[](std::size_t i) const { return children_[i]; }
    std::string_view KeyAt(std::size_t i) const { return children_[i].Key(); }
    // Object member by key, or null when absent.
    const JsonValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Object member by key; a null value when absent.
    const JsonValue& operator[](std::string_view key) const;

    int line() const { return static_cast<int>(line_); }
    int column() const { return column_; }
    // "a string", "an array", ... for error messages.
    const char* Describe() const;

  private:
    friend class JsonDocument;
    friend class JsonReader;
    std::string_view Key() const { return {key_, keyLength_}; }

    // Kept small: a large scene holds hundreds of thousands of these, each written by the
    // reader and read again by the builder.
    Type type_ = Type::Null;
    std::uint16_t column_ = 0;
    std::uint32_t line_ = 0;
    const char* key_ = nullptr;  // the member name, when this value is an object member
    std::uint32_t keyLength_ = 0;
    std::uint32_t length_ = 0;  // a string's bytes, or an array's or object's elements
    union {
        bool boolValue_;
        std::int64_t intValue_ = 0;
        double floatValue_;
        const char* text_;
        const JsonValue* children_;
    };
};
static_assert(sizeof(JsonValue) <= 32);

// Takes the elements of one array member of the document's top-level object as they are read,
// so that a large scene builds each of its objects while that part of the file is still in the
// processor's caches, and the room its values took is used again for the next.
class JsonElementSink {
  public:
    virtual ~JsonElementSink() = default;
    // `earlier` is an object of the top-level members read before the array. True when done
    // with the element: it is left out of the document and its values are overwritten. False
    // keeps it in the array as any other element.
    virtual bool Take(const JsonValue& earlier, std::size_t index, const JsonValue& element) = 0;
};

// Owns the source text and every value read from it.
class JsonDocument {
  public:
    JsonDocument() = default;
    // Values point into the document's own text and blocks: it never moves.
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // False with "FILE:LINE:COL: syntax error: ..." on malformed input.
    // With a sink, the elements of the top-level member `streamed` (when it is an array) are
    // handed to it as each is read.
    bool Parse(std::string text, const std::string& file, std::string& error,
               std::string_view streamed = {}, JsonElementSink* sink = nullptr);
    // A file over kMaxFileBytes is refused unread: a scene of that size would take gigabytes.
    bool ParseFile(const std::string& path, std::string& error, std::string_view streamed = {},
                   JsonElementSink* sink = nullptr);
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
    const JsonValue& Root() const { return *root_; }
    // Bytes of the blocks that hold the values (the text itself apart).
    std::size_t ReservedBytes() const;

  private:
    friend class JsonReader;
    std::string text_;
    // Children of each array or object sit side by side in chunks that never move, sized from
    // the text so that a small file takes little room. A large file's values go in chunks of
    // a bounded size, which the heap takes back and hands out again at the next load; one
    // block the size of a whole large scene would come fresh from the system each time, to
    // be paged in and cleared again. Values are written once, when read, into storage that
    // nothing clears first.
    static constexpr std::size_t kChunkValues = 3072;  // 96 KB: below the heap's mapped size
    struct Chunk {
        std::unique_ptr<std::byte[]> values;
        std::size_t size = 0;
    };
    // How far the chunks are used, to go back to once a streamed element is done with; the
    // chunks after it are kept and filled again.
    struct Mark {
        std::size_t chunk = 0, used = 0;
    };
    void Reserve(std::size_t count);
    JsonValue* Allocate(std::size_t count);
    Mark Used() const { return {current_, chunkUsed_}; }
    void Rewind(Mark mark);
    std::vector<Chunk> chunks_;
    std::size_t current_ = 0;  // the chunk being filled
    std::size_t chunkUsed_ = 0, reservedValues_ = 0, expectedValues_ = 0;
    std::forward_list<std::string> decoded_;  // strings that had escapes
    const JsonValue* root_ = nullptr;
};

/*
 * Keeps byte strings in localStorage, one character for each byte. The EM_JS functions work in the
 * page, and the C++ methods pass them pointers and turn the results back into strings. Ownership
 * crosses with the result: JavaScript allocates a buffer, and Read or Succeeded copies and frees
 * it. From a read, null means nothing was found; from a write or a move, null means success and a
 * buffer carries the error text.
 */
#include "engine/hosts/web/BrowserStorageArea.h"

#include <emscripten.h>

#include <cstdlib>

// Each returns a malloc'd buffer the caller frees, or 0. Storage that is switched off throws
// on access; that reads as nothing stored and fails every write with the browser's message.
// clang-format off
EM_JS(char*, hs_storage_read, (const char* key, int* length), {
    var text = null;
    try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (e) {}
    if (text === null) return 0;
    var bytes = null;
    for (var i = 0; i < text.length; ++i)
        if (text.charCodeAt(i) > 255) { bytes = lengthBytesUTF8(text); break; }
    var size = bytes === null ? text.length : bytes;
    var buffer = _malloc(size + 1);
    if (bytes === null) {
        // No character is above 255 here, so each becomes one byte: character 233 is stored as
        // byte 233, not as its two UTF-8 bytes.
        for (var j = 0; j < size; ++j) HEAPU8[buffer + j] = text.charCodeAt(j);
    } else {
        stringToUTF8(text, buffer, size + 1);
    }
    HEAP32[length >> 2] = size;
    return buffer;
});

EM_JS(int, hs_storage_has, (const char* key), {
    try { return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0; } catch (e) {}
    return 0;
});

// Converts 8192 bytes at a time, because apply passes each byte as an argument and browsers limit
// how many a call may take. 20000 bytes go in parts of 8192, 8192 and 3616.
EM_JS(char*, hs_storage_write, (const char* key, const char* data, int length), {
    var parts = [];
    for (var i = 0; i < length; i += 8192)
        parts.push(String.fromCharCode.apply(null, HEAPU8.subarray(data + i, data + Math.min(length, i + 8192))));
    try {
        window.localStorage.setItem(UTF8ToString(key), parts.join(""));
        return 0;
    } catch (e) {
        var message = String(e && e.name ? e.name + ": " + e.message : e);
        var size = lengthBytesUTF8(message) + 1;
        var buffer = _malloc(size);
        stringToUTF8(message, buffer, size);
        return buffer;
    }
});

EM_JS(char*, hs_storage_move, (const char* from, const char* to), {
    var storage = null, target = UTF8ToString(to);
    try {
        storage = window.localStorage;
        // The copy is stored before the original is removed, so if storing fails, for instance
        // over quota, the value is still under its old key.
        storage.setItem(target, storage.getItem(UTF8ToString(from)));
        storage.removeItem(UTF8ToString(from));
        return 0;
    } catch (e) {
        // If even reaching localStorage threw, storage is null and there is nothing to undo. An
        // error in the undo is dropped so that the first one is reported.
        try { if (storage) storage.removeItem(target); } catch (ignored) {}
        var message = String(e && e.name ? e.name + ": " + e.message : e);
        var size = lengthBytesUTF8(message) + 1;
        var buffer = _malloc(size);
        stringToUTF8(message, buffer, size);
        return buffer;
    }
});
// clang-format on

namespace {
bool Succeeded(char* failure, std::string& error) {
    if (!failure) return true;
    error = failure;
    std::free(failure);
    return false;
}
}  // namespace

std::optional<std::string> BrowserStorageArea::Read(const std::string& key) const {
    int length = 0;
    char* buffer = hs_storage_read(key.c_str(), &length);
    if (!buffer) return std::nullopt;
    // The length is passed because the bytes may contain zeros and the byte-for-character path
    // writes no terminator.
    std::string bytes(buffer, static_cast<std::size_t>(length));
    std::free(buffer);
    return bytes;
}

bool BrowserStorageArea::Has(const std::string& key) const {
    return hs_storage_has(key.c_str()) != 0;
}

bool BrowserStorageArea::Write(const std::string& key, const std::string& bytes,
                               std::string& error) {
    return Succeeded(hs_storage_write(key.c_str(), bytes.data(), static_cast<int>(bytes.size())),
                     error);
}

bool BrowserStorageArea::Move(const std::string& from, const std::string& to, std::string& error) {
    return Succeeded(hs_storage_move(from.c_str(), to.c_str()), error);
}

/*
 * Encodes a bitmap to PNG in memory and replaces the target file with the finished bytes, and
 * decodes a PNG back into a bitmap. Both ways the pixels are four bytes each, in rows packed
 * without gaps. Failures return false with the reason in error.
 */
#include "engine/render/PngFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/store/CapturePath.h"
#include "engine/store/FileReplacer.h"
#include "engine/store/PosixFileLayer.h"

namespace {
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
}  // namespace

bool WritePng(const std::string& path, const Bitmap& bitmap, FileLayer& files, std::string& error) {
    // Checked before any encoding, so a refused path costs no work and keeps the checker's own
    // message.
    if (!CheckCaptureTarget(path, files, error)) return false;
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        error = "nothing to write";
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, bitmap.width, bitmap.height, 4, bitmap.rgba.data(),
                                bitmap.width * 4)) {
        error = "cannot encode " + path + " as PNG";
        return false;
    }
    return FileReplacer(files).Replace(path, png, error);
}

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error) {
    PosixFileLayer disk;
    return WritePng(path, bitmap, disk, error);
}

bool ReadPng(const std::string& path, Bitmap& out, std::string& error) {
    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA whatever the file holds, so a grey or RGB file is expanded to fit the
    // bitmap.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        error = "cannot read " + path + ": " + stbi_failure_reason();
        return false;
    }
    out = Bitmap(w, h);
    std::memcpy(out.rgba.data(), data, out.rgba.size());
    stbi_image_free(data);
    return true;
}

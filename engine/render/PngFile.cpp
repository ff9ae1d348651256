#include "engine/render/PngFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {
struct Sink {
    std::FILE* file;
    bool failed = false;
};

void WriteToFile(void* context, void* data, int size) {
    auto* sink = static_cast<Sink*>(context);
    if (std::fwrite(data, 1, static_cast<std::size_t>(size), sink->file) !=
        static_cast<std::size_t>(size))
        sink->failed = true;
}
}  // namespace

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        error = "nothing to write";
        return false;
    }
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    Sink sink{f};
    int ok = stbi_write_png_to_func(WriteToFile, &sink, bitmap.width, bitmap.height, 4,
                                    bitmap.rgba.data(), bitmap.width * 4);
    bool written = ok && !sink.failed && !std::ferror(f) && std::fflush(f) == 0;
    written = (std::fclose(f) == 0) && written;
    if (!written) {
        std::remove(temp.c_str());
        error = "cannot write " + path;
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Bitmap& out, std::string& error) {
    int w = 0, h = 0, n = 0;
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

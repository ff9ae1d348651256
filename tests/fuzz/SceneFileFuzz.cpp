// libFuzzer entry for the scene reader and loader (see README: Fuzzing).
#include <cstdio>
#include <cstdlib>

#include "fuzz/SceneFileChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = CheckSceneFileInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

#include "engine/render/GlDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

void KeepGlDriverLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    // RTLD_NOLOAD only finds what is mapped already; RTLD_NODELETE then outlasts every dlclose.
    for (const std::string& path : loaded)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

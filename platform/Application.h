#pragma once

#include <string>

namespace Application {
// Opens an https address in the system and does not wait for it. Any other address is refused
// with an error line in the debug log.
void OpenURL(const std::string& url);
}  // namespace Application

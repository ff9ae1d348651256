#pragma once

#include <functional>
#include <optional>
#include <string>

// Named one-line views of game state for the headless `print NAME` command, e.g. "slots":
// the item box registers how it describes itself. The text excludes the leading "= ".
namespace StateViews {
using View = std::function<std::optional<std::string>()>;
void Register(const std::string& name, View view);
// nullopt when no view of that name is registered, or the view has nothing to show.
std::optional<std::string> Show(const std::string& name);
bool Has(const std::string& name);
}  // namespace StateViews

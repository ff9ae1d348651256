/*
 * Maps names to functions that produce a text when asked, so a view reports the state at the
 * moment of the call.
 */
#include "platform/StateViews.h"

#include <map>

namespace {
// Created on first use, so registration works during static initialisation.
std::map<std::string, StateViews::View>& views() {
    static std::map<std::string, StateViews::View> v;
    return v;
}
}  // namespace

namespace StateViews {
void Register(const std::string& name, View view) {
    // Registering a name again replaces the earlier view.
    views()[name] = std::move(view);
}

std::optional<std::string> Show(const std::string& name) {
    auto it = views().find(name);
    // No value means an unknown name, which stays distinct from a view that returns empty text.
    if (it == views().end()) return std::nullopt;
    return it->second();
}

bool Has(const std::string& name) {
    return views().count(name) != 0;
}
}  // namespace StateViews

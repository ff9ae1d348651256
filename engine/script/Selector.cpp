/*
 * Turns the text of a selector into an object and, for the class forms, a component. A path goes
 * straight to the engine; the other forms are parsed into a class name plus either an index or a
 * field filter, then matched against the components collected from the scene roots. Without an
 * index exactly one match must remain, so an ambiguous selector fails rather than picking one.
 */
#include "engine/script/Selector.h"

#include <charconv>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/FieldText.h"
#include "platform/Registry.h"

namespace {
void Collect(const GameObject& o, const ClassInfo& cls, std::vector<Component*>& out) {
    // A destroyed object hides its whole subtree. Inactive objects are still collected, so a
    // script can name them.
    if (o.IsDestroyed()) return;
    // An object's own components come before those of its children, depth first. This order
    // defines N in Class#N, so changing the walk would renumber existing scripts.
    for (const auto& c : o.Components())
        if (cls.isInstance && cls.isInstance(c.get())) out.push_back(c.get());
    for (const auto& child : o.Children()) Collect(*child, cls, out);
}
}  // namespace

bool ResolveSelector(const Engine& engine, const std::string& selector, SelectorTarget& out,
                     std::string& error) {
    // Cleared first, so a failed call does not leave the caller with an earlier target.
    out = {};
    if (selector.starts_with("/")) {
        out.object = engine.FindObject(selector);
        if (!out.object) error = "no object at " + selector;
        return out.object != nullptr;
    }
    std::string className = selector, filterField, filterValue;
    int index = -1;
    if (auto hash = selector.find('#'); hash != std::string::npos) {
        className = selector.substr(0, hash);
        std::string n = selector.substr(hash + 1);
        auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
        // Three separate checks: empty text sets the error code, "2x" stops before the end, and
        // "-1" parses but is negative.
        if (ec != std::errc() || end != n.data() + n.size() || index < 0) {
            error = "bad index in selector " + selector;
            return false;
        }
    } else if (auto open = selector.find('['); open != std::string::npos) {
        auto eq = selector.find('=', open);
        // The field name may not be empty, because an empty one means "no filter" further down. An
        // empty value is allowed.
        if (eq == std::string::npos || eq == open + 1 || !selector.ends_with("]")) {
            error = "expected Class[field=value], got " + selector;
            return false;
        }
        className = selector.substr(0, open);
        filterField = selector.substr(open + 1, eq - open - 1);
        // For Door[kind=Red], 14 characters long with = at 9, the value starts at 10 and has 14 -
        // 9 - 2 = 3 characters: "Red". The first = splits, so the value may contain more of them.
        filterValue = selector.substr(eq + 1, selector.size() - eq - 2);
    }
    const ClassInfo* cls = Registry::Find(className);
    if (!cls) {
        error = "unknown class " + className;
        return false;
    }
    std::vector<Component*> found;
    for (const auto& root : engine.Roots()) Collect(*root, *cls, found);

    if (!filterField.empty()) {
        const FieldInfo* f = cls->FindField(filterField);
        if (!f || f->isArray) {
            error = className + " has no single-valued field " + filterField;
            return false;
        }
        std::vector<Component*> matching;
        // Compared as text, so the value must be spelled just as FieldText writes it.
        for (Component* c : found)
            if (FieldText(*f, c) == filterValue) matching.push_back(c);
        found.swap(matching);
    }
    // Still -1 unless the # form was parsed. With three matches, 0 to 2 are valid.
    if (index >= 0) {
        if (index >= static_cast<int>(found.size())) {
            error =
                selector + ": there are only " + std::to_string(found.size()) + " of " + className;
            return false;
        }
        out.component = found[static_cast<std::size_t>(index)];
    } else if (found.size() == 1) {
        out.component = found.front();
    } else {
        error = selector + (found.empty() ? " names nothing"
                                          : " names " + std::to_string(found.size()) +
                                                " objects; use " + className + "#N");
        return false;
    }
    out.object = out.component->owner;
    return true;
}

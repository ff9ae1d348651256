/*
 * Turns one field of a live instance into text: the FieldInfo gives the field's address, its kind
 * decides which type that address is cast to, and the value there is formatted, or for references
 * and assets a path or name is taken from it.
 */
#include "engine/scene/FieldText.h"

#include <sstream>

#include "platform/Registry.h"

std::string FieldText(const FieldInfo& f, void* instance) {
    void* v = f.address(instance);
    switch (f.kind) {
        case FieldKind::Int:
            return std::to_string(*static_cast<int*>(v));
        case FieldKind::Float: {
            // Stream formatting keeps six significant digits and drops trailing zeros, so 0.5f
            // gives 0.5 where std::to_string would give 0.500000.
            std::ostringstream s;
            s << *static_cast<float*>(v);
            return s.str();
        }
        case FieldKind::Bool:
            return *static_cast<bool*>(v) ? "true" : "false";
        case FieldKind::String:
            return *static_cast<std::string*>(v);
        case FieldKind::Enum:
            return f.enumInfo->NameOf(f.getEnum(v));
        // The field holds a pointer, so the slot is read first and a null reference becomes the
        // word none.
        case FieldKind::Object: {
            auto* o = *static_cast<GameObject**>(v);
            return o ? o->Path() : "none";
        }
        case FieldKind::Transform: {
            auto* t = *static_cast<Transform**>(v);
            return t ? t->gameObject().Path() : "none";
        }
        case FieldKind::Component: {
            Component* c = f.getComponent(v);
            return c ? c->owner->Path() : "none";
        }
        case FieldKind::Sound:
            return static_cast<SoundCue*>(v)->name;
        case FieldKind::Picture:
            return static_cast<Picture*>(v)->name;
        case FieldKind::Surface:
            return static_cast<Surface*>(v)->name;
        case FieldKind::Template:
            return static_cast<::Template*>(v)->name;
        case FieldKind::Clip:
            return static_cast<ClipRef*>(v)->name;
        default:
            return "";
    }
}

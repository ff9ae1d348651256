/*
 * Describes one game object as a line of text for the print command. The path and the active,
 * collider and renderer flags come first and are present for every object, with "-" for a missing
 * part; text, picture, animation and state follow only where a component supplies them. The order
 * is fixed, so scripts can compare whole lines.
 */
#include "engine/script/ObjectText.h"

#include <cmath>
#include <cstdio>

#include "engine/lang/Language.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {
const char* Flag(bool value) {
    return value ? "1" : "0";
}

// Seconds to the millisecond, without trailing zeros: "0", "0.5", "1.017".
std::string Seconds(double t) {
    char text[32];
    // Rounds, then trims: 1.01666 becomes "1.017", and 2 becomes "2.000", "2." and then "2". The
    // point stops the trim, so the zero of "10" survives.
    std::snprintf(text, sizeof text, "%.3f", std::round(t * 1000.0) / 1000.0);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}
}  // namespace

std::string ObjectText(const GameObject& o) {
    std::string out = o.Path() + " active " + Flag(o.ActiveInHierarchy());

    out += " collider ";
    // A box collider decides even when disabled. A Clickable counts only on an object with a
    // RectTransform.
    if (const auto* c = o.GetComponent<BoxCollider>())
        out += Flag(c->enabled);
    else if (const auto* b = o.GetComponent<Clickable>(); b && o.GetComponent<RectTransform>())
        out += Flag(b->enabled);
    else
        out += "-";

    out += " renderer ";
    // The first kind found decides, even if it is disabled and a later one is enabled.
    if (const auto* r = o.GetComponent<Renderer>())
        out += Flag(r->enabled);
    else if (const auto* i = o.GetComponent<Image>())
        out += Flag(i->enabled);
    else if (const auto* ri = o.GetComponent<RawImage>())
        out += Flag(ri->enabled);
    else if (const auto* t = o.GetComponent<Text>())
        out += Flag(t->enabled);
    else
        out += "-";

    if (const auto* t = o.GetComponent<Text>()) {
        out += " text \"" + t->text + "\"";
        // In another language than English, also what the player reads.
        if (Language::Code() != Language::kEnglish) out += " drawn \"" + Language::Drawn(*t) + "\"";
    }
    // An Image or RawImage without a picture prints "-", while a mesh without one prints no
    // picture field.
    if (const auto* i = o.GetComponent<Image>()) {
        out += " picture " + (i->sprite.IsSet() ? i->sprite.name : std::string("-"));
    } else if (const auto* ri = o.GetComponent<RawImage>()) {
        out += " picture " + (ri->texture.IsSet() ? ri->texture.name : std::string("-"));
    } else if (const auto* m = o.GetComponent<MeshRenderer>(); m && m->picture.IsSet()) {
        out += " picture " + m->picture.name;
    }
    if (const auto* a = o.GetComponent<Animation>(); a && a->clip.IsSet())
        out += " anim " + a->clip.name + " " + Seconds(a->playback.time);
    if (const auto* m = o.GetComponent<Animator>())
        out += " state " + (m->state.empty() ? std::string("-") : m->state);
    return out;
}

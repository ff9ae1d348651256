/*
 * Lays out the UI for a screen size and turns what a player could not see, read or tap into
 * messages. One pass over the laid-out elements checks the safe area and gathers tap targets,
 * which are then compared in pairs; a second pass measures texts as wrapped lines. Both rely on
 * the list being in drawing order, since veils and covering elements are recognised by coming
 * later. The audit is repeated for each language and table screen by changing the engine's screen
 * state and putting size and safe area back afterwards.
 */
#include "support/LayoutAudit.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/ScreenFrame.h"
#include "engine/input/TapAim.h"
#include "engine/input/TapTargets.h"
#include "engine/input/UiLayout.h"
#include "engine/lang/Language.h"
#include "engine/render/Font.h"
#include "engine/render/LineBreakRules.h"
#include "engine/render/TextWrap.h"
#include "engine/runtime/CanvasFollowsCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/BoxCollider.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "support/InLanguage.h"
#include "support/ScreenTable.h"

namespace {
constexpr float kSlack = 0.01f;  // dp: rounding of the layout's sums

std::string Rect(const glm::vec4& r) {
    char text[80];
    std::snprintf(text, sizeof text, "%.1f,%.1f %.1fx%.1f", r.x, r.y, r.z, r.w);
    return text;
}

bool Inside(const glm::vec4& r, const glm::vec4& area) {
    return r.x >= area.x - kSlack && r.y >= area.y - kSlack &&
           r.x + r.z <= area.x + area.z + kSlack && r.y + r.w <= area.y + area.w + kSlack;
}

// Gives the shared area, or zero when the rectangles merely touch: 0,0 10x10 and 9,0 10x10 share 1
// by 10, so 10.
float Overlap(const glm::vec4& a, const glm::vec4& b) {
    const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack ? w * h : 0.0f;
}

// Strict: an object is not below itself.
bool Below(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* a = o.Parent(); a; a = a->Parent())
        if (a == &ancestor) return true;
    return false;
}

// An empty text or an image with neither sprite nor fill leaves nothing to see; other kinds of
// graphic count as drawn whenever their alpha is above zero.
bool Drawn(const UiElement& e) {
    if (!e.graphic || e.alpha <= 0.0f) return false;
    if (auto* t = dynamic_cast<const Text*>(e.graphic)) return !t->text.empty();
    if (auto* i = dynamic_cast<const Image*>(e.graphic))
        return i->sprite.IsSet() || i->fillWhenEmpty;
    return true;
}

// The UI rectangle nearest above a scene object under a camera's canvas, if any.
const UiElement* RectAbove(const std::vector<UiElement>& ui, const GameObject& object) {
    for (const GameObject* a = object.Parent(); a; a = a->Parent()) {
        if (!a->GetComponent<RectTransform>()) continue;
        for (const UiElement& e : ui)
            if (e.object == a) return &e;
        // The nearest rectangle was not laid out, so the search ends here rather than measuring
        // against a farther ancestor.
        return nullptr;
    }
    return nullptr;
}

// A veil: a stretched picture that takes taps, drawn over what lies under a dialog.
bool Veil(const UiElement& e) {
    auto* r = e.object->GetComponent<RectTransform>();
    auto* i = dynamic_cast<const Image*>(e.graphic);
    return r && r->stretch && i && i->raycastTarget && e.receivesTaps && e.alpha > 0.0f;
}
// The screen as a host's frame gives it: what follows the layout (the zoom view's stage) is
// placed for it.
void FollowScreen(Engine& engine, glm::vec2 screenDp) {
    engine.SetScreenDp(screenDp);
    for (Behaviour* b : engine.Behaviours())
        if (auto* f = dynamic_cast<CanvasFollowsCamera*>(b);
            f && f->gameObject().ActiveInHierarchy())
            f->Update();
}
}  // namespace

// Elements behind a veil are spared the tap and text checks, but still have to keep inside the
// safe area.
std::vector<std::string> AuditLayout(const Engine& engine, glm::vec2 screenDp) {
    std::vector<std::string> faults;
    const std::vector<UiElement> ui = LayoutUi(engine, screenDp);
    const ScreenFrame frame = ScreenFrame::Of(engine, screenDp);
    // What stands behind a veil drawn after it is behind a dialog: not the player's now.
    std::vector<bool> behind(ui.size(), false);
    // Only elements earlier in the list are marked, and those below the veil itself are exempt
    // because they belong to the dialog.
    for (std::size_t v = 0; v < ui.size(); ++v)
        if (Veil(ui[v]))
            for (std::size_t i = 0; i < v; ++i)
                if (!Below(*ui[i].object, *ui[v].object)) behind[i] = true;

    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < ui.size(); ++i) {
        const UiElement& e = ui[i];
        const std::string path = e.object->Path();
        // A clickable has to be within the safe area even when it draws nothing, since it must
        // still be reached.
        if ((Drawn(e) || e.object->GetComponent<Clickable>()) && !Inside(e.rect, frame.safe)) {
            // A text off the screen is one the player cannot read: said with its words.
            auto* t = dynamic_cast<const Text*>(e.graphic);
            const std::string words = t && Drawn(e) ? " \"" + Language::Drawn(*t) + "\"" : "";
            faults.push_back(path + words + " at " + Rect(e.rect) + " leaves the safe area " +
                             Rect(frame.safe));
        }
        // Scene objects under a camera's canvas (the zoom view's item) are the world's, but drawn
        // inside the UI rectangle they stand under (the zoom view's panel).
        if (!e.object->GetComponent<RectTransform>()) {
            if (const UiElement* panel = RectAbove(ui, *e.object)) {
                glm::vec4 drawn;
                float distance = 0.0f;
                // The order matters: the drawn rectangle is compared only once ColliderScreenRect
                // has reported success.
                if (e.object->GetComponent<BoxCollider>() &&
                    ColliderScreenRect(engine, *e.object, screenDp, drawn, distance) &&
                    !Inside(drawn, panel->rect))
                    faults.push_back(path + " drawn at " + Rect(drawn) + " leaves " +
                                     panel->object->Path() + " at " + Rect(panel->rect));
            }
            continue;
        }
        auto* c = e.object->GetComponent<Clickable>();
        // Only what can be tapped now goes on to the size, aim and overlap checks; disabled,
        // covered or fully transparent controls are passed over.
        if (!c || !c->enabled || !e.receivesTaps || behind[i] || e.alpha <= 0.0f) continue;
        targets.push_back(i);
        if (e.rect.z < 48.0f - kSlack || e.rect.w < 48.0f - kSlack)
            faults.push_back(path + " is " + Rect(e.rect) + ": under 48 dp");
        TapAim aim = AimTap(engine, *e.object, screenDp);
        if (!aim.lands) faults.push_back(path + ": a tap at its centre is " + aim.reason);
    }
    // Starting at a + 1 compares each pair once. Nested targets are skipped because a control
    // inside another naturally shares its area.
    for (std::size_t a = 0; a < targets.size(); ++a)
        for (std::size_t b = a + 1; b < targets.size(); ++b) {
            const UiElement &x = ui[targets[a]], &y = ui[targets[b]];
            if (Below(*x.object, *y.object) || Below(*y.object, *x.object)) continue;
            if (Overlap(x.rect, y.rect) > 0.0f)
                faults.push_back(x.object->Path() + " and " + y.object->Path() + " overlap");
        }

    // Without a font no text can be measured, so the faults found so far are returned with this
    // one added.
    const Font* font = Font::Regular();
    if (!font) {
        faults.push_back("no font to measure text with");
        return faults;
    }
    for (std::size_t i = 0; i < ui.size(); ++i) {
        const UiElement& e = ui[i];
        auto* t = dynamic_cast<const Text*>(e.graphic);
        if (!t || !Drawn(e) || behind[i]) continue;
        const std::string path = e.object->Path();
        // As the renderer sets it, at a phone's two pixels a dp.
        const float px = std::round(t->fontSize * e.scale * 2.0f), width = e.rect.z * 2.0f;
        // What the player reads: the text in the language of the moment.
        const std::string drawn = Language::Drawn(*t);
        const std::u32string text = Font::Decode(drawn);
        const auto lines = WrapLines(*font, text, px, width);
        const float lineHeight = font->Ascent(px) - font->Descent(px) + font->LineGap(px);
        const float height = lineHeight * static_cast<float>(lines.size());
        // Heights are in pixels, two to a dp, with half a pixel allowed. Three lines of 14 px make
        // 42, over the 40.5 allowed by a 20 dp box, and are reported as 21 dp.
        if (height > e.rect.w * 2.0f + 0.5f)
            faults.push_back(path + " \"" + drawn + "\" takes " + std::to_string(lines.size()) +
                             " lines, " + std::to_string(height / 2.0f) + " dp in " + Rect(e.rect));
        // A word: what no line may break inside (Japanese breaks between its characters).
        std::u32string word;
        // The loop runs one step past the end so that the last word is measured too; the index is
        // therefore tested before each character is read.
        for (std::size_t k = 0; k <= text.size(); ++k) {
            if (k < text.size() && text[k] != U' ' && text[k] != U'\n' &&
                (word.empty() || !LineBreakRules::MayBreakBetween(word.back(), text[k]))) {
                word += text[k];
                continue;
            }
            if (!word.empty() && font->MeasureLine(word, px) > width + 0.5f)
                faults.push_back(path + ": a word is wider than " + Rect(e.rect));
            word.clear();
            // Where a break is allowed between two characters with no space, the current one
            // already starts the next word and must not be lost.
            if (k < text.size() && text[k] != U' ' && text[k] != U'\n') word += text[k];
        }
        // The lines' own box, centred as they are drawn.
        float widest = 0.0f;
        for (const auto& l : lines) widest = std::max(widest, font->MeasureLine(l, px) / 2.0f);
        const glm::vec4 ink{e.rect.x + (e.rect.z - widest) * 0.5f,
                            e.rect.y + (e.rect.w - height / 2.0f) * 0.5f, widest, height / 2.0f};
        // Only later elements can be drawn over this text; its own ancestors and descendants are
        // not counted.
        for (std::size_t j = i + 1; j < ui.size(); ++j) {
            const UiElement& over = ui[j];
            if (!Drawn(over) || Below(*over.object, *e.object) || Below(*e.object, *over.object))
                continue;
            if (Veil(over)) break;  // the text is behind a dialog from here on
            if (Overlap(ink, over.rect) > 0.0f)
                faults.push_back(path + " is drawn over by " + over.object->Path());
        }
    }
    return faults;
}

// Each message is prefixed with screen, language and state, so one list can hold the results of
// many audits.
std::vector<std::string> AuditEverywhere(Engine& engine, const std::string& state,
                                         float bannersDp) {
    std::vector<std::string> out;
    const glm::vec4 safe = engine.SafeArea();
    const glm::vec2 screen = engine.ScreenDp();
    for (const char* code : kAuditedLanguages) {
        // Lives through all screens of one language, and its destructor returns to English before
        // the next is chosen.
        InLanguage language(code);
        for (const TableScreen& s : ScreenTable()) {
            engine.SetSafeArea(s.insets);
            if (bannersDp > 0.0f) engine.SetUiInsets(bannersDp, bannersDp);
            FollowScreen(engine, s.size);
            for (const std::string& f : AuditLayout(engine, s.size))
                out.push_back(s.name + ", " + code + ", " + state + ": " + f);
        }
    }
    // The caller goes on playing on this engine, so the safe area and size saved above are
    // restored and the followers placed for them again.
    engine.SetSafeArea(safe);
    FollowScreen(engine, screen);
    return out;
}

// Recognises faults by their wording, so these fragments must change together with the messages in
// AuditLayout. The quote before "at" appears only when a text's words were included: a text
// leaving the safe area matches, a plain button doing so does not.
bool AboutText(const std::string& fault) {
    return fault.find("\" takes ") != std::string::npos ||
           (fault.find("\" at ") != std::string::npos &&
            fault.find(" leaves the safe area ") != std::string::npos) ||
           fault.find(": a word is wider than ") != std::string::npos ||
           fault.find(" is drawn over by ") != std::string::npos;
}

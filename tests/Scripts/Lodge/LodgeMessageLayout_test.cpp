// The lodge's texts that show only as the player goes about it, as every screen of the table
// shows them with both banners up, in every language: every line the message panel can be given
// (a place's own line, a wrong item's), each where it is given. Each fits its box, and nothing is
// drawn over it; a translation too long for its box is caught there and in a close-up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Gimmick/Lodge/WrongItemNotice.h"
#include "Scripts/Messages/MessagePanel.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/lang/Language.h"
#include "engine/lang/PoCatalogue.h"
#include "engine/runtime/Engine.h"
#include "platform/Camera.h"
#include "platform/EventList.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "support/CloseUpOpened.h"
#include "support/LayoutAudit.h"
#include "support/PuzzleRoom.h"

namespace {

std::string MainScene() {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json";
}

void ForEachObject(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (int i = 0; i < o.ChildCount(); ++i) ForEachObject(*o.Child(i), f);
}

// A line the lodge gives the message panel, and the object whose tap gives it.
struct Message {
    std::string text;
    GameObject* giver = nullptr;
};

// Every line of the loaded lodge: each binding of MessagePanel.ShowPanel with its text, and
// each WrongItemNotice's line.
std::vector<Message> EveryMessage(Engine& engine) {
    const OperationInfo* show = Registry::Find("MessagePanel")->FindOperation("ShowPanel");
    std::vector<Message> out;
    for (const auto& root : engine.Roots())
        ForEachObject(*root, [&](GameObject& o) {
            for (const auto& c : o.Components()) {
                if (auto* notice = dynamic_cast<WrongItemNotice*>(c.get()))
                    out.push_back({notice->message, &o});
                const ClassInfo* cls = Registry::ClassOf(*c);
                for (const FieldInfo& f : cls ? cls->fields : std::vector<FieldInfo>{}) {
                    if (f.kind != FieldKind::Events) continue;
                    void* at = f.address(c.get());
                    std::vector<const EventList*> lists;
                    if (!f.isArray) lists.push_back(static_cast<EventList*>(at));
                    for (std::size_t i = 0; f.isArray && i < f.arraySize(at); ++i)
                        lists.push_back(static_cast<EventList*>(f.arrayElement(at, i)));
                    for (const EventList* list : lists)
                        for (const Binding& b : list->bindings)
                            if (b.operation == show) out.push_back({b.arg.stringValue, &o});
                }
            }
        });
    return out;
}

// The close-up whose camera's object holds the giver, if any: where its line is read.
Camera* CloseUpOf(GameObject& giver) {
    for (GameObject* o = &giver; o; o = o->Parent())
        if (auto* camera = o->GetComponent<Camera>(); camera && !camera->isMain) return camera;
    return nullptr;
}

// The text faults where the lodge stands now, each naming the state.
void AuditTexts(PuzzleRoom& room, const std::string& state, std::vector<std::string>& faults) {
    for (const std::string& f : AuditEverywhere(room.engine(), state, 50.0f))
        if (AboutText(f)) faults.push_back(f);
}

TEST(LodgeLayout, EveryMessageFitsThePanelWhereItIsGivenOnEveryScreenInEveryLanguage) {
    PuzzleRoom room(MainScene());
    SaveManager::instance->HowToCanvas->SetActive(false);
    const std::vector<Message> messages = EveryMessage(room.engine());
    ASSERT_GE(messages.size(), 20u) << "the places' lines and the wrong items' lines";
    std::vector<std::string> faults;
    Text& drawn = *MessagePanel::instance->messageText;
    for (const Message& m : messages) {
        ASSERT_FALSE(m.text.empty()) << m.giver->Path();
        std::optional<CloseUpOpened> there;
        if (Camera* closeUp = CloseUpOf(*m.giver)) there.emplace(room, *closeUp);
        MessagePanel::instance->ShowPanel(m.text);
        room.Frame();
        EXPECT_EQ(drawn.text, m.text);
        AuditTexts(room, m.giver->Path() + " says \"" + m.text + "\"", faults);
        MessagePanel::instance->HidePanel();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The audit reads each of these texts as drawn in the language of the moment: a translation
// far too long for its box is caught, on the message panel and in a close-up, and the
// English alone fits.
TEST(LodgeLayout, ATranslationTooLongForItsBoxIsCaughtOnThePanelAndInACloseUp) {
    PuzzleRoom room(MainScene());
    SaveManager::instance->HowToCanvas->SetActive(false);
    const glm::vec2 reference{390.0f, 844.0f};
    struct Case {
        std::string english, path;
        std::function<void()> show;
    };
    const std::string wire = "The wire is twisted tight: that won't cut it.";
    const std::string wheels = "Three wheels, a drawing over each";
    const std::string cupboard = "/LivingHearth/Hearth/Cupboard/LeftHinge/Door/CloseUp";
    std::optional<CloseUpOpened> open;
    const Case cases[] = {
        {wire, "/UI/Message/Panel/Text", [&] { MessagePanel::instance->ShowPanel(wire); }},
        {wheels, cupboard + "/Wheels/Say/Label",
         [&] { open.emplace(room, *room.Object(cupboard).GetComponent<Camera>()); }},
    };
    for (const Case& c : cases) {
        c.show();
        room.Frame();
        auto at = [&](const std::vector<std::string>& faults) {
            std::vector<std::string> found;
            for (const std::string& f : faults)
                if (AboutText(f) && f.rfind(c.path + " ", 0) == 0) found.push_back(f);
            return found;
        };
        EXPECT_EQ(at(AuditLayout(room.engine(), reference)), std::vector<std::string>{});
        std::string error;
        std::string tooLong;  // 200 letters: the panel holds five lines of eighteen
        for (int i = 0; i < 20; ++i) tooLong += "とても長い訳文です。";
        auto catalogue =
            PoCatalogue::Parse("msgid \"" + c.english + "\"\nmsgstr \"" + tooLong + "\"\n", error);
        ASSERT_TRUE(catalogue) << error;
        Language::Use("ja", std::move(*catalogue));
        room.Frame();
        const std::vector<std::string> found = at(AuditLayout(room.engine(), reference));
        Language::UseEnglish();
        ASSERT_FALSE(found.empty()) << c.path;
        EXPECT_NE(found[0].find("\"" + tooLong + "\" takes "), std::string::npos) << found[0];
        MessagePanel::instance->HidePanel();
        open.reset();
    }
}

}  // namespace

#include "engine/hosts/web/WebBackGesture.h"

#include "engine/hosts/web/WebPage.h"
#include "engine/input/BackGesture.h"

namespace WebBackGesture {
void Frame(Engine& engine, glm::vec2 screenDp) {
    auto open = [&] { return BackGesture::Next(engine, screenDp) != nullptr; };
    if (!WebPage::SyncBackEntry(open())) return;
    // What was open has closed by itself since: the player's back is for the page after all.
    if (BackGesture::Go(engine, screenDp) == BackGesture::Outcome::Leaves) WebPage::LeavePage();
    WebPage::SyncBackEntry(open());
}
}  // namespace WebBackGesture

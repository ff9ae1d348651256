/*
 * Once a frame, tells the page whether the camera has any depth and, when the page reports a back,
 * runs CameraManager.OnBack as a script command.
 */
#include "engine/hosts/web/WebBackGesture.h"

#include <charconv>

#include "engine/hosts/web/WebPage.h"
#include "platform/ScriptLanguage.h"

int WebBackGesture::Depth() {
    const PrintView* camera = ScriptLanguage::FindPrintView("camera");
    if (!camera) return 0;
    const std::optional<std::string> answer = camera->show(runner_);
    const std::string prefix = "camera depth ";
    // An answer in another form counts as depth 0; "camera depth 2" gives 2.
    if (!answer || answer->rfind(prefix, 0) != 0) return 0;
    int depth = 0;
    std::from_chars(answer->data() + prefix.size(), answer->data() + answer->size(), depth);
    return depth;
}

void WebBackGesture::Frame() {
    if (!WebPage::SyncBackEntry(Depth() > 0)) return;
    const ScriptCommand* call = ScriptLanguage::FindCommand("call");
    if (!call || Depth() == 0) return;
    try {
        call->run(runner_, {"CameraManager", "OnBack"});
    } catch (const ScriptError&) {
        // No camera manager to go back with: nothing was open after all.
    }
    // OnBack may have changed the depth, so the page's entry is matched to it again.
    WebPage::SyncBackEntry(Depth() > 0);
}

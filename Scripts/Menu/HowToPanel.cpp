/*
 * Switches HowToCanvas on and off through two operations registered by name; repeating either call
 * leaves the canvas in the same state.
 */
#include "Scripts/Menu/HowToPanel.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

void HowToPanel::Describe(ClassBuilder<HowToPanel>& c) {
    c.Field("HowToCanvas", &HowToPanel::HowToCanvas).Required();
    c.Operation("OnClickHowTo", &HowToPanel::OnClickHowTo);
    c.Operation("OnDestroyHowToPanel", &HowToPanel::OnDestroyHowToPanel);
}
REGISTER_CLASS(HowToPanel)

void HowToPanel::OnClickHowTo() {
    HowToCanvas->SetActive(true);
}

void HowToPanel::OnDestroyHowToPanel() {
    HowToCanvas->SetActive(false);
}

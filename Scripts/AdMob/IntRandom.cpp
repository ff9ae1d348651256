/*
 * Opens the two menu panels as the continuation of an interstitial flow.
 */
#include "Scripts/AdMob/IntRandom.h"

#include "platform/GameObject.h"

void IntRandom::Describe(ClassBuilder<IntRandom>& c) {
    // The null member pointer makes DescribeFlow register no continuation field.
    DescribeFlow<IntRandom>(c, "", nullptr);
    c.Field("menuBGPanel", &IntRandom::menuBGPanel).Required();
    c.Field("menuPanel", &IntRandom::menuPanel).Required();
}
REGISTER_CLASS(IntRandom)

void IntRandom::Continuation() {
    menuBGPanel->SetActive(true);
    menuPanel->SetActive(true);
}

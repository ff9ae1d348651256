/*
 * Puts a rewarded advertisement in front of the hint. Start requests an advertisement; ShowReward
 * hides the game's canvases and shows it, or opens the hint directly when it is not loaded. The
 * callbacks bring the canvases back, and only the earned-reward one also opens the hint message.
 * Start must run before ShowReward, which dereferences rewardedAd.
 */
#include "Scripts/AdMob/AdMobReward.h"

#include "Scripts/AdMob/AdUnits.h"
#include "Scripts/Menu/Hint.h"
#include "platform/AdNetwork.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

void AdMobReward::Describe(ClassBuilder<AdMobReward>& c) {
    c.Field("adUnitId", &AdMobReward::adUnitId);
    c.Field("menuCanvas", &AdMobReward::menuCanvas).Required();
    c.Field("itemBoxCanvas", &AdMobReward::itemBoxCanvas).Required();
    c.Field("CameraMoveCanvas", &AdMobReward::CameraMoveCanvas).Required();
    c.Field("HintMessage", &AdMobReward::HintMessage).Required();
    c.Field("hint", &AdMobReward::hint).Required();
    c.Field("MenuPanel", &AdMobReward::MenuPanel).Required();
    c.Field("HintPanel", &AdMobReward::HintPanel).Required();
    c.Operation("ShowReward", &AdMobReward::ShowReward);
}
REGISTER_CLASS(AdMobReward)

void AdMobReward::Start() {
    Ads::Network().Initialize([] {});
    RequestReward();
}

void AdMobReward::RequestReward() {
    // Looked up again on each request, so a value given to the registered field is overwritten.
    adUnitId = AdUnits::Rewarded();
    // The advertisement lives no longer than this behaviour, so its handlers never outlive it.
    rewardedAd = Ads::Network().CreateRewarded(adUnitId);
    rewardedAd->OnUserEarnedReward += [this](const Reward& r) { HandleUserEarnedReward(r); };
    rewardedAd->LoadAd(AdRequest{});
    rewardedAd->OnAdClosed += [this] { HandleRewardedAdClosed(); };
    rewardedAd->OnAdFailedToShow += [this](const AdError& e) { HandleRewardedAdFailedToShow(e); };
}

void AdMobReward::ShowReward() {
    if (rewardedAd->IsLoaded()) {
        menuCanvas->SetActive(false);
        itemBoxCanvas->SetActive(false);
        CameraMoveCanvas->SetActive(false);
        // Unlike the three canvases above, HintPanel is not switched on again by the callbacks, so
        // it stays hidden after the advertisement.
        HintPanel->SetActive(false);
        rewardedAd->Show();
    } else {
        HintPanel->SetActive(false);
        HintMessage->SetActive(true);
        hint->Hintshow();
    }
}

// Repeats the reactivation that the close does, so the layers are back whichever of the two
// callbacks comes first.
void AdMobReward::HandleUserEarnedReward(const Reward&) {
    Debug::Log("報酬獲得！");
    itemBoxCanvas->SetActive(true);
    CameraMoveCanvas->SetActive(true);
    menuCanvas->SetActive(true);
    MenuPanel->SetActive(true);
    HintMessage->SetActive(true);
    hint->Hintshow();
}

void AdMobReward::HandleRewardedAdClosed() {
    RequestReward();
    itemBoxCanvas->SetActive(true);
    CameraMoveCanvas->SetActive(true);
    menuCanvas->SetActive(true);
    MenuPanel->SetActive(true);
}

void AdMobReward::HandleRewardedAdFailedToShow(const AdError& error) {
    Debug::Log("Rewarded ad failed to show: " + error.message);
    // ShowReward hid the canvases before calling Show, so they would stay hidden without this
    // call. The hint is not given on this path.
    HandleRewardedAdClosed();
}

#pragma once

#include <memory>
#include <string>

#include "platform/AdFormats.h"
#include "platform/Behaviour.h"

class GameObject;
class Hint;
template <class T>
class ClassBuilder;

// A hint behind a rewarded advertisement: once the advertisement has paid out, the hint
// message panel opens with the current hint; with none loaded the hint is given at once.
// After each close the next advertisement is requested.
class AdMobReward : public Behaviour {
  public:
    static const char* ClassName() { return "AdMobReward"; }
    static void Describe(ClassBuilder<AdMobReward>& c);

    std::string adUnitId;
    std::shared_ptr<RewardedAd> rewardedAd;
    GameObject* menuCanvas = nullptr;
    GameObject* itemBoxCanvas = nullptr;
    GameObject* CameraMoveCanvas = nullptr;
    GameObject* HintMessage = nullptr;
    Hint* hint = nullptr;
    GameObject* MenuPanel = nullptr;
    GameObject* HintPanel = nullptr;

    void Start() override;

    void ShowReward();
    void RequestReward();
    void HandleUserEarnedReward(const Reward& reward);
    void HandleRewardedAdClosed();
    // A show that fails counts as a close: the layers come back.
    void HandleRewardedAdFailedToShow(const AdError& error);
};

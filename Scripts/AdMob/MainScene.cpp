/*
 * Initializes the advertising network, then loads the app-open advertisement and subscribes to app
 * state changes.
 */
#include "Scripts/AdMob/MainScene.h"

#include "Scripts/AdMob/AppOpenAdManager.h"
#include "platform/AdNetwork.h"
#include "platform/Registry.h"

void MainScene::Describe(ClassBuilder<MainScene>&) {}
REGISTER_CLASS(MainScene)

void MainScene::Start() {
    Ads::Network().Initialize([this, alive = std::weak_ptr<bool>(alive_)] {
        // alive_ dies with the behaviour, so an expired pointer means this must not be touched; a
        // late completion then does nothing.
        if (!alive.expired()) HandleInitializationComplete();
    });
}

void MainScene::HandleInitializationComplete() {
    AppOpenAdManager::Instance().LoadAd();
    appState_ = Ads::Network().SubscribeAppState([this](AppState s) { OnAppStateChanged(s); });
}

void MainScene::OnAppStateChanged(AppState state) {
    if (state == AppState::Foreground) AppOpenAdManager::Instance().ShowAdIfAvailable();
}

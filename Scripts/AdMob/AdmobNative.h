#pragma once

#include <memory>
#include <string>

#include "platform/AdFormats.h"
#include "platform/Behaviour.h"

class GameObject;
class RawImage;
class Text;
template <class T>
class ClassBuilder;

// Fills a panel of the game's own layout with a native advertisement: icon, ad-choices logo,
// headline, advertiser and call to action. The panel stays hidden until one arrives, and is
// filled in the frame's own step, not in the handler. Placed off the panel it hides.
class AdmobNative : public Behaviour {
  public:
    static const char* ClassName() { return "AdmobNative"; }
    static void Describe(ClassBuilder<AdmobNative>& c);

    bool nativeAdLoaded = false;
    std::shared_ptr<NativeAd> nativeAd;
    std::string adUnitId;
    GameObject* adNativePanel = nullptr;
    RawImage* adIcon = nullptr;
    RawImage* adChoices = nullptr;
    Text* adHeadline = nullptr;
    Text* adCallToAction = nullptr;
    Text* adAdvertiser = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void RequestNativeAd();
    void HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad);
    void HandleNativeAdFailedToLoad(const AdError* error);

  private:
    std::shared_ptr<AdLoader> adLoader_;
};

#pragma once

#include <memory>
#include <string>

#include "platform/AdFormats.h"
#include "platform/Behaviour.h"
#include "platform/EventList.h"
#include "platform/Registry.h"

// The mechanism of the three interstitial flows: keep one interstitial loaded, put it in front
// of an action, and carry the action (the continuation) out when it closes, or at once when
// none is loaded. A show that fails counts as a close, so the action still runs once.
class InterstitialAdFlow : public Behaviour {
  public:
    EventList OnOpeningAd;
    std::string adUnitId;
    std::shared_ptr<InterstitialAd> interstitialAd;

    void Start() override;

    void ShowInterstitialAd();
    void RequestInterstitial();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const AdError& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdFailedToShow(const AdError& error);

  protected:
    // What the advertisement stands in front of.
    virtual void Continuation() = 0;

    // The registration every flow shares; continuationField (its event list) comes right
    // after OnOpeningAd, as the flows declare them.
    template <class T>
    static void DescribeFlow(ClassBuilder<T>& c, const char* continuationField,
                             EventList T::*continuation) {
        c.Field("OnOpeningAd", static_cast<EventList T::*>(&InterstitialAdFlow::OnOpeningAd));
        if (continuation) c.Field(continuationField, continuation);
        c.Field("adUnitId", static_cast<std::string T::*>(&InterstitialAdFlow::adUnitId));
        c.Operation("ShowInterstitialAd",
                    static_cast<void (T::*)()>(&InterstitialAdFlow::ShowInterstitialAd));
        c.Operation("RequestInterstitial",
                    static_cast<void (T::*)()>(&InterstitialAdFlow::RequestInterstitial));
    }

  private:
    // After the close (or the failed show): a fresh advertisement, then the action.
    void AfterAd();
};

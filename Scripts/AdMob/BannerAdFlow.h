#pragma once

#include <memory>

#include "platform/AdFormats.h"
#include "platform/Behaviour.h"

// A banner requested once on first activation and left on screen while its scene lives; no
// banner event is handled. The top and bottom banners differ only in unit and position.
class BannerAdFlow : public Behaviour {
  public:
    std::shared_ptr<BannerView> bannerView;

    void Start() override;
    void RequestBanner();

  protected:
    virtual std::string UnitId() const = 0;
    virtual AdPosition Position() const = 0;
};

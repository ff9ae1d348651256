#pragma once

#include "platform/Behaviour.h"
#include "platform/Routine.h"

template <class T>
class ClassBuilder;

// Asks the store to let the player rate the game without leaving it: once when first
// activated and again on each RequestReview. It survives scene changes; a second one, made when
// its scene is loaded again, survives as well and asks again when it first activates.
class StoreReviewManager : public Behaviour {
  public:
    static const char* ClassName() { return "StoreReviewManager"; }
    static void Describe(ClassBuilder<StoreReviewManager>& c);

    // Found or created by Instance; creation does not set it.
    static StoreReviewManager* instance;
    static StoreReviewManager* Instance();

    ~StoreReviewManager() override;
    void Awake() override;
    void Start() override;

    void RequestReview();
    Routine RequestReviewAndroid();
};

#include "Scripts/StoreReviewManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/SimulatedReviewService.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "support/FlowSession.h"
#include "support/ScriptRun.h"

namespace {

// An object marked destroyed can still be in the list, so it is skipped and the count covers live
// managers only.
int Managers(Engine& engine) {
    int n = 0;
    for (Behaviour* b : engine.Behaviours())
        if (dynamic_cast<StoreReviewManager*>(b) && !b->gameObject().IsDestroyed()) ++n;
    return n;
}

TEST(StoreReview, ArrivingAsksOnceAndATapOnTheRatingDialogEndsTheRoutine) {
    FlowSession s;
    s.Play("scene Clear\n");
    EXPECT_EQ(s.host().services().Review().RequestsMade(), 1);
    // The request is made on arrival, but its routine goes on until the dialog is answered; the
    // count falls to 0 after the tap on a star below.
    EXPECT_EQ(s.engine().RunningRoutines(), 1u);
    s.Play("wait 0.3\n");
    auto a = Answers(s.Play("print /RatingDialog/Panel/Question\nprint ad\n"));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NE(a[0].find("text \"Enjoying Hearthside?\""), std::string::npos) << a[0];
    // The dialog stands over the scene's buttons until it is answered.
    EXPECT_EQ(Answers(s.Play("tap /UI/ToTitle\n")).at(0),
              "= not tappable: covered by /RatingDialog/Panel");
    std::string out = s.Play("tap /RatingDialog/Panel/Star4\nframe\n");
    EXPECT_TRUE(HasLine(out, "log: review: 4 stars")) << out;
    EXPECT_EQ(s.engine().FindObject("/RatingDialog"), nullptr);
    EXPECT_EQ(s.engine().RunningRoutines(), 0u);
}

// A flow launched while the dialog is already up shares it: one dialog, and the one answer ends
// every launch, each without an error, as the store's own flow never says how it went.
TEST(StoreReview, LaunchesWhileTheDialogIsUpEndWithItsOneAnswer) {
    FlowSession s;
    s.Play("scene Title\n");
    SimulatedReviewService& review = s.host().services().Review();
    AsyncOperation first = review.Launch(PlayReviewInfo{});
    AsyncOperation second = review.Launch(PlayReviewInfo{});
    AsyncOperation third = review.Launch(PlayReviewInfo{});
    ASSERT_TRUE(review.DialogOnScreen());
    EXPECT_FALSE(first.isDone() || second.isDone() || third.isDone());
    review.Answer(2);
    EXPECT_FALSE(review.DialogOnScreen());
    for (const AsyncOperation* launch : {&first, &second, &third}) {
        EXPECT_TRUE(launch->isDone());
        EXPECT_EQ(launch->errorCode(), 0);
    }
}

TEST(StoreReview, AFailedRequestShowsNothingAndLogsNothing) {
    FlowSession s;
    s.host().services().Review().SetRequestsFail(true);
    // The dialog can be read after 0.3 s in the test above, so after a full second its absence is
    // not a matter of looking too early.
    std::string out = s.Play("scene Clear\nwait 1\n");
    EXPECT_EQ(s.host().services().Review().RequestsMade(), 1);
    EXPECT_FALSE(s.host().services().Review().DialogOnScreen());
    EXPECT_EQ(s.engine().RunningRoutines(), 0u);
    EXPECT_EQ(out, "");
}

// Each load of a scene that holds a manager adds one that stays, and each asks on arrival.
TEST(StoreReview, ASecondVisitAddsAManagerThatAsksAgainOnArrival) {
    FlowSession s;
    s.Play("scene Clear\nwait 0.3\ntap /RatingDialog/Panel/NotNow\n");
    ASSERT_EQ(s.host().services().Review().RequestsMade(), 1);
    s.Play("tap /UI/ToTitle\nwait 1.05\nscene Clear\nframe\n");
    EXPECT_EQ(Managers(s.engine()), 2);
    EXPECT_EQ(s.host().services().Review().RequestsMade(), 2);
    s.Play("wait 0.3\n");
    EXPECT_TRUE(s.host().services().Review().DialogOnScreen());
    std::string out = s.Play("tap /RatingDialog/Panel/Star5\nframe\n");
    EXPECT_TRUE(HasLine(out, "log: review: 5 stars")) << out;
    // The reloaded scene's button is bound to its own manager, a living one.
    const auto& rate = s.engine().FindObject("/UI/Rate")->GetComponent<Clickable>()->onClick;
    ASSERT_EQ(rate.bindings.size(), 1u);
    StoreReviewManager* newest = nullptr;
    for (Behaviour* b : s.engine().Behaviours())
        if (auto* m = dynamic_cast<StoreReviewManager*>(b)) newest = m;
    EXPECT_EQ(rate.bindings[0].target, newest);
    s.Play("tap /UI/Rate\n");
    EXPECT_EQ(s.host().services().Review().RequestsMade(), 3);
}

TEST(StoreReview, InstanceWithNoManagerMakesOneThatAsksOnItsFirstActivation) {
    FlowSession s;
    s.Play("scene Title\n");
    // Nothing is requested inside this call: the new object has to go through a frame first. The
    // second call finds the same object and makes no other.
    StoreReviewManager* made = StoreReviewManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Path(), "/StoreReviewManager");
    EXPECT_EQ(StoreReviewManager::Instance(), made);
    s.Play("frame\n");
    EXPECT_EQ(s.host().services().Review().RequestsMade(), 1);
}

// --review fail lets a script reach the failed request: no rating dialog ever shows.
TEST(StoreReview, ReviewFailOnTheCommandLineMakesTheRequestFail) {
    // The print is the third line of the script, hence "script:3" in the expected error. Both runs
    // share the script and the scene folder, so only the review option can account for the
    // different result.
    const std::string script = "scene Clear\nwait 1\nprint /RatingDialog/Panel/Question\n";
    const ScriptOptions flow{.extraArgs = {"--scenes", TestsDir() + "/Scripts/Flow"}};
    ScriptResult ok = RunScript(script, flow);
    EXPECT_EQ(ok.status, 0) << ok.err;
    ScriptOptions failing = flow;
    failing.extraArgs.insert(failing.extraArgs.end(), {"--review", "fail"});
    ScriptResult failed = RunScript(script, failing);
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "script:3: no object at /RatingDialog/Panel/Question\n");
    EXPECT_EQ(RunBinary({"--review", "later"}).err,
              "hearthside: --review is ok or fail, got later\n");
}

}  // namespace

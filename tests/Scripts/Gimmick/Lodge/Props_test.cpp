// The scene props on simulated time: the birds' and the lantern's shows, the chest, the plate
// and the message overlay, on the props wall of the item-use fixture.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "Scripts/Gimmick/Lodge/BlancoMove.h"
#include "Scripts/Gimmick/Lodge/Chest.h"
#include "Scripts/Gimmick/Lodge/LanternFire.h"
#include "Scripts/Messages/MessagePanel.h"
#include "Scripts/Messages/Plates/Plate.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

namespace {

using Lines = std::vector<std::string>;

// Three decimals absorb the rounding error of summed 1/60 s frames, so thirty frames read "0.500",
// while an event one frame late would read "0.517" and fail the comparison.
std::string At(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
}

class PropsWall : public ::testing::Test {
  protected:
    PropsWall() : room(PuzzleRoom::ItemUseFixturePath()) {}

    template <class T>
    T& Prop(const char* name) {
        // The cast is unchecked: T must be the class of the behaviour found under this name.
        return static_cast<T&>(room.BehaviourOf(name));
    }
    // A frame of its own that lets no time pass, as a tap's.
    void Act(const std::function<void()>& action) {
        action();
        room.engine().RunFrame(0.0);
    }
    // Game time runs on to t seconds since the start of the test, in frames of 1/60 s.
    void RunTo(double t) {
        while (room.engine().Now() + 1e-9 < start + t) room.Frame();
    }
    // Counts from the same start as RunTo, so logged times and the times a test runs to share one
    // scale.
    double Now() { return room.engine().Now() - start; }

    PuzzleRoom room;
    // Must stay declared after room: members are initialised in declaration order, and this reads
    // the room's engine.
    double start = room.engine().Now();
};

// Appends each bird's event list with a probe that notes the bird and the time.
class BirdLog {
  public:
    // The probes capture this log's address and the birds' lists are given the addresses of its
    // probes, so a log must stay where it was built for as long as the birds' events can fire.
    BirdLog(BlancoMove& birds, std::function<double()> now) : now_(std::move(now)) {
        EventList* lists[] = {&birds.Bird1, &birds.Bird2, &birds.Bird3};
        for (int i = 0; i < 3; ++i) {
            probes_[i].name = "Probe";
            // Both arguments are ignored; the bird's number comes from the captured index, so list
            // 0 logs as "1@...".
            probes_[i].invoke = [this, i](void*, const BindingArg&) {
                seen.push_back(std::to_string(i + 1) + "@" + At(now_()));
            };
            lists[i]->bindings.push_back(Binding{&birds, &probes_[i], {}});
        }
    }
    Lines seen;

  private:
    std::function<double()> now_;
    OperationInfo probes_[3];
};

// Six events, the first at 0.5 s and the last at 0.5 + 5 * 1.5 = 8.0 s. Running on to 9.0 s shows
// that no repeat follows at once.
TEST_F(PropsWall, TheBirdsActInTheirOrderHalfASecondAfterTheTapAndThenEveryOneAndAHalf) {
    auto& birds = Prop<BlancoMove>("BlancoMove");
    BirdLog log(birds, [this] { return Now(); });
    birds.OnClickBird();
    RunTo(8.5);
    EXPECT_TRUE(birds.birdOne->IsPlaying()) << "the last event list set bird one hopping";
    RunTo(9.0);
    EXPECT_EQ(log.seen, (Lines{"3@0.500", "1@2.000", "2@3.500", "3@5.000", "2@6.500", "1@8.000"}));
}

TEST_F(PropsWall, ASecondTapStartsASecondFlightAndStopBirdStopsOnlyThatOne) {
    auto& birds = Prop<BlancoMove>("BlancoMove");
    BirdLog log(birds, [this] { return Now(); });
    birds.OnClickBird();
    RunTo(1.0);
    birds.OnClickBird();
    RunTo(2.5);
    birds.StopBird();
    RunTo(9.0);
    // The second flight's 3 at 1.5 s, then nothing more of it; the first runs to its end.
    EXPECT_EQ(log.seen,
              (Lines{"3@0.500", "3@1.500", "1@2.000", "2@3.500", "3@5.000", "2@6.500", "1@8.000"}));
}

TEST_F(PropsWall, StopBirdDoesNothingBeforeAnyTapAndResetsTheBirdsAfterAFlightHasEnded) {
    auto& birds = Prop<BlancoMove>("BlancoMove");
    Transform& bird1 = birds.bird1->transform();
    auto pitch = [](const Transform& t) {
        return glm::degrees(glm::eulerAngles(t.localRotation())).x;
    };

    // The hop is started directly, not through OnClickBird, so a bird is moving although no flight
    // has ever begun. StopBird must then leave both the clip and the pitch as they are.
    Act([&] { birds.birdTwo->Play(); });
    RunTo(0.4);
    const float midHop = pitch(birds.bird2->transform());
    birds.StopBird();
    EXPECT_TRUE(birds.birdTwo->IsPlaying()) << "before any tap";
    EXPECT_FLOAT_EQ(pitch(birds.bird2->transform()), midHop);

    birds.OnClickBird();
    // With the tap at 0.4 s the last event comes at 0.4 + 8.0 = 8.4 s, so at 8.7 s bird one is 0.3
    // s into its hop.
    RunTo(0.4 + 8.3);  // the flight is over; bird one's hop from its last event is not
    ASSERT_TRUE(birds.birdOne->IsPlaying());
    // Shows that bird one is away from its rest pitch of -90 degrees; otherwise the reset checked
    // below could pass without StopBird moving it.
    EXPECT_GT(pitch(bird1), -89.0f);
    birds.StopBird();
    for (Animation* a : {birds.birdOne, birds.birdTwo, birds.birdThree})
        EXPECT_FALSE(a->IsPlaying());
    for (GameObject* b : {birds.bird1, birds.bird2, birds.bird3})
        EXPECT_NEAR(pitch(b->transform()), -90.0f, 1e-3);
    RunTo(10.0);
    EXPECT_NEAR(pitch(bird1), -90.0f, 1e-3) << "the stopped hop stays where StopBird put it";
}

// Which of the lantern's lights are lit, in the order black, green, yellow.
std::string Lit(const LanternFire& lantern) {
    std::string out;
    // The order is fixed here, not by which light came on first, so two overlapping shows give the
    // same text whichever lit its light earlier.
    for (const GameObject* light : {lantern.black, lantern.green, lantern.yellow})
        if (light->ActiveSelf()) out += (out.empty() ? "" : " ") + light->name;
    return out.empty() ? "-" : out;
}

TEST_F(PropsWall, TheLanternLightsOneLightAtATimeInTheHutDoorsOrder) {
    auto& lantern = Prop<LanternFire>("LanternFire");
    EXPECT_EQ(Lit(lantern), "-");
    lantern.OnClickBird();
    Lines seen;
    // The first sample precedes any light, the next six catch one light each, and the last finds
    // the show over. The order matches the hut door's answer 1, 2, 0, 2, 1, 0 with black as 1,
    // green as 2 and yellow as 0.
    for (double t : {0.25, 0.75, 1.75, 2.75, 3.75, 4.75, 5.75, 6.75}) {
        RunTo(t);
        seen.push_back(Lit(lantern));
    }
    EXPECT_EQ(seen, (Lines{"-", "Black", "Green", "Yellow", "Green", "Black", "Yellow", "-"}));
}

TEST_F(PropsWall, ASecondLanternShowOverlapsTheFirstAndStopBirdStopsOnlyTheLater) {
    auto& lantern = Prop<LanternFire>("LanternFire");
    lantern.OnClickBird();
    RunTo(1.0);
    lantern.OnClickBird();
    Lines seen;
    // At 1.75 s the first show is at its green while the second, 0.75 s old, is at its black; at
    // 2.75 s they have moved on to yellow and green.
    for (double t : {1.75, 2.75}) {
        RunTo(t);
        seen.push_back(Lit(lantern));
    }
    RunTo(3.0);
    // StopBird puts out every light, the first show's yellow included, hence the "-" at 3.25 s.
    // The first show still runs, so its fourth light, green, is lit again by 3.75 s.
    lantern.StopBird();
    for (double t : {3.25, 3.75, 4.75, 5.75, 6.75, 8.0}) {
        RunTo(t);
        seen.push_back(Lit(lantern));
    }
    EXPECT_EQ(seen,
              (Lines{"Black Green", "Green Yellow", "-", "Green", "Black", "Yellow", "-", "-"}));
}

TEST_F(PropsWall, TheLanternsStopBirdBeforeAnyTapLeavesItsLightsAlone) {
    auto& lantern = Prop<LanternFire>("LanternFire");
    // Lit by hand with no show started, so a StopBird that cleared the lights regardless would be
    // caught.
    lantern.green->SetActive(true);
    lantern.StopBird();
    EXPECT_EQ(Lit(lantern), "Green");
}

TEST_F(PropsWall, ThePlateOpensAndClosesByTurnsAndIsClosedAtEveryStart) {
    auto& plate = Prop<Plate>("Plate");
    EXPECT_EQ(plate.animator->state, "PlateShut");
    Lines states;
    for (int i = 0; i < 3; ++i) {
        plate.OnClickObj();
        // Times count from the start of the test, so the taps fall at 0, 0.7 and 1.4 s and each
        // clip gets 0.7 s to play.
        RunTo(0.7 * (i + 1));
        states.push_back(plate.animator->state + (plate.isOpen ? " open" : " closed"));
    }
    EXPECT_EQ(states, (Lines{"PlateOpenAnim open", "PlateCloseAnim closed", "PlateOpenAnim open"}));
    EXPECT_NEAR(room.Object("/Props/Plate/Cover").transform().localPosition().y, 0.45f, 1e-4)
        << "the open state's clip has played out";

    // The odd number of taps left the plate open, so finding it shut afterwards proves the restart
    // reset it. The plate is looked up again because the earlier reference belongs to the scene
    // before the restart.
    room.Restart();
    auto& again = Prop<Plate>("Plate");
    EXPECT_FALSE(again.isOpen);
    EXPECT_EQ(again.animator->state, "PlateShut");
    again.OnClickObj();
    EXPECT_EQ(again.animator->state, "PlateOpenAnim") << "the first tap of a scene opens it";
}

TEST_F(PropsWall, TheChestPlaysItsLidFromTheStartOnEitherRequest) {
    auto& chest = *room.Object("/Props/Chest").GetComponent<Chest>();
    ASSERT_EQ(chest.anim, room.Object("/Props/Chest").GetComponent<Animation>());
    Act([&] { chest.HitTimpani(); });
    RunTo(0.5);
    EXPECT_NEAR(chest.anim->playback.time, 0.5, 1e-6);
    // No frame runs between this call and the checks, so Open itself must rewind the clip from 0.5
    // s to 0.
    chest.Open();
    EXPECT_EQ(chest.anim->playback.time, 0.0);
    EXPECT_TRUE(chest.anim->IsPlaying());
}

TEST_F(PropsWall, ShowPanelShowsTheOverlayAndReplacesItsTextWhileItIsUp) {
    MessagePanel& message = *MessagePanel::instance;
    EXPECT_EQ(&message, &Prop<MessagePanel>("MessagePanel"));
    EXPECT_FALSE(message.messagePanel->ActiveSelf());
    message.ShowPanel("The safe is locked.");
    EXPECT_TRUE(message.messagePanel->ActiveSelf());
    message.ShowPanel("Black, green, yellow.");
    EXPECT_TRUE(message.messagePanel->ActiveSelf());
    EXPECT_EQ(message.messageText->text, "Black, green, yellow.");
    message.HidePanel();
    EXPECT_FALSE(message.messagePanel->ActiveSelf());
}

// The props played by taps in the game binary.
TEST(PropsPlay, TapsOpenThePlateShowTheNoteAndLightTheLantern) {
    // The second plate print follows its tap with no wait, so the state name must change with the
    // tap itself. The 0.75 s wait after the lantern's tap falls while its first light, black, is
    // lit.
    ScriptResult r = RunScript("scene " + PuzzleRoom::ItemUseFixturePath() +
                               "\ntap /UI/Right\ntap /UI/Right\n"
                               "tap /Props/Plate\nwait 0.6\nprint /Props/Plate\n"
                               "tap /Props/Plate\nprint /Props/Plate\n"
                               "tap /Props/Note\nprint /UI/Message/Panel/Text\n"
                               "tap /UI/Message/Panel\nprint /UI/Message/Panel\n"
                               "tap /Props/Lantern\nwait 0.75\nprint /Props/Lantern/Black\n"
                               "tap /Props/LanternStop\nprint /Props/Lantern/Black\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Lines{"= /Props/Plate active 1 collider 1 renderer 1 state PlateOpenAnim",
                     "= /Props/Plate active 1 collider 1 renderer 1 state PlateCloseAnim",
                     "= /UI/Message/Panel/Text active 1 collider - renderer 1 text \"Black, "
                     "green, yellow.\"",
                     "= /UI/Message/Panel active 0 collider 1 renderer 1 picture -",
                     "= /Props/Lantern/Black active 1 collider - renderer 1",
                     "= /Props/Lantern/Black active 0 collider - renderer 1"}));
}

}  // namespace

#include "kit/pet/pet_rig.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

class Pet : public testing::Test {
protected:
    const std::string& State() const { return pet.animator->Next().name; }
    bool Reaches(const std::string& state, float seconds) {
        return app.Until([&] { return State() == state; }, seconds);
    }
    void Choose(const std::string& trigger, const std::string& type, int number) {
        pet.animator->SetInt(type, number);
        pet.animator->SetTrigger(trigger);
        app.Step();
    }

    PetRig pet;
    int entrances = 0;
    Driver app{{.ads = false, .wire = [this](Node& scene) {
                    pet = AddPet(scene);
                    pet.eyes->Handle("EnterGameEnd", [this] { ++entrances; });
                }}};
};

TEST_F(Pet, EntersReactsActsAndComesBackToIdle) {
    EXPECT_EQ(pet.animator->Current().tag, "EnterGame");
    Choose("EnterTouch", "TouchType", 1);
    ASSERT_TRUE(Reaches("idle", 4));
    app.Step(5);
    EXPECT_EQ(entrances, 1);
    EXPECT_EQ(State(), "idle") << "a touch during the entrance does not go off later";

    Choose("EnterTouch", "TouchType", 2);
    EXPECT_EQ(State(), "touch2");
    pet.animator->SetInt("TouchType", 5);
    app.Step();
    EXPECT_EQ(State(), "touch5");
    Choose("EnterAction", "ActionType", 3);
    EXPECT_EQ(State(), "action3");
    pet.animator->SetInt("ActionType", 1);
    app.Step();
    EXPECT_EQ(State(), "action1");
    ASSERT_TRUE(Reaches("idle", 6));
    EXPECT_EQ(pet.animator->Current().tag, "Idle");

    pet.animator->SetBool("Listen", true);
    EXPECT_TRUE(Reaches("listen", 0.1f));
    pet.animator->SetBool("Listen", false);
    pet.animator->SetBool("Speak", true);
    EXPECT_TRUE(Reaches("talk", 0.1f));
}

TEST_F(Pet, SleepsUntilWokenHoweverOftenItWasWokenBefore) {
    pet.animator->Play("idle");
    pet.animator->SetTrigger("WakeUp");
    app.Step();
    pet.animator->SetTrigger("Sleep");
    app.Wait(1);
    Choose("EnterTouch", "TouchType", 1);
    EXPECT_EQ(pet.animator->Current().tag, "Sleep");
    pet.animator->SetTrigger("WakeUp");
    EXPECT_TRUE(Reaches("wake", 0.1f));
    EXPECT_TRUE(Reaches("idle", 4));
}

} // namespace
} // namespace chirpo

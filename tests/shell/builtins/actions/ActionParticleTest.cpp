// The particle actions' own system and slots: emitters that must be made first, made again after their
// destruction, slots outside the tables, and effects placed relative to self only with the flag; the CD
// actions over the media strings.
#include "tests/shell/builtins/actions/ActionTestSupport.h"

#include <cstring>

#include "platform/mci/MciStrings.h"
#include "runner/core/Random.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"
#include "runner/shell/ShellState.h"

namespace {

// Runs the particle and CD actions by name and checks the state they leave, mainly
// g_Shell.actionParticles, which holds the number of the actions' own system and the emitter
// slots. The emitter tests create the system first, then a type in slot 2, and burst through slot
// 3. SetUp resets the particles, fixes the random seed and points the global room pointer at the
// fixture's own fields. TearDown must put that pointer back, because those fields die with the
// fixture.
class ActionParticles : public ActionWorld {
protected:
    void SetUp() override
    {
        ActionWorld::SetUp();
        Particle_ResetAll();
        Random_SetSeed(7);
        AddObject(0);
        self = Create(0, 300, 100);
        saved_ = g_Instance.builtins.room;
        g_Instance.builtins.room = &room_;
    }
    void TearDown() override
    {
        g_Instance.builtins.room = saved_;
        Particle_ResetAll();
        ActionWorld::TearDown();
    }
    // A type in slot 2 that lives long enough to be counted.
    void MakeType()
    {
        Call("action_parttype_create_old", self, {Num(2), Num(0), Num(1), Num(1), Num(255), Num(255)});
        Call("action_parttype_life", self, {Num(2), Num(50), Num(50)});
    }
    // Looks the system number up at each call, so it counts in whichever system the actions hold
    // at that moment.
    int32_t Count() { return ParticleSystem_ParticleCount(g_Shell.actionParticles.system); }

    CInstance* self = nullptr;
    RoomVariableFields room_;
    RoomVariableFields* saved_ = nullptr;
};

TEST_F(ActionParticles, BurstAndStreamNeedTheSlotsEmitterFirst)
{
    ErrorCapture errors;
    Call("action_partsyst_create", self, {Num(-5)});
    // An assertion that stops the test, since the next line dereferences the system found by this
    // number.
    ASSERT_GE(g_Shell.actionParticles.system, 0);
    EXPECT_EQ(ParticleSystem_Get(g_Shell.actionParticles.system)->depth, -5);
    MakeType();
    for (const char* name : {"action_partemit_burst", "action_partemit_stream"}) {
        // Cleared for each name, or the first action's message would satisfy the check on the
        // second.
        errors.reset();
        Call(name, self, {Num(3), Num(2), Num(10)});
        EXPECT_TRUE(Has(errors.text(), "The particle emitter must first be created.")) << name;
    }
    EXPECT_EQ(Count(), 0);
}

TEST_F(ActionParticles, ADestroyedEmitterIsMadeAgainByCreate)
{
    Call("action_partsyst_create", self, {Num(0)});
    MakeType();
    Call("action_partemit_create", self, {Num(3), Num(0), Num(10), Num(20), Num(10), Num(20)});
    // Kept aside because destroying the emitter overwrites the slot with -1, and the old number is
    // still needed to check that the emitter itself is gone.
    int32_t first = g_Shell.actionParticles.emitters[3];
    ASSERT_GE(first, 0);
    Call("action_partemit_burst", self, {Num(3), Num(2), Num(5)});
    EXPECT_EQ(Count(), 5);

    Call("action_partemit_destroy", self, {Num(3)});
    EXPECT_EQ(g_Shell.actionParticles.emitters[3], -1);
    EXPECT_FALSE(ParticleEmitter_Exists(g_Shell.actionParticles.system, first));
    ErrorCapture errors;
    Call("action_partemit_create", self, {Num(3), Num(0), Num(10), Num(20), Num(10), Num(20)});
    ASSERT_GE(g_Shell.actionParticles.emitters[3], 0);
    // Looks the emitter up by the slot's present number and does not compare it with the first
    // one, so the test holds whether or not numbers are used again.
    EXPECT_TRUE(ParticleEmitter_Exists(g_Shell.actionParticles.system, g_Shell.actionParticles.emitters[3]));
    Call("action_partemit_burst", self, {Num(3), Num(2), Num(4)});
    // 5 from the first burst and 4 from this one: particles outlive the emitter that made them.
    EXPECT_EQ(Count(), 9);
    EXPECT_EQ(errors.text(), "");
    for (const Particle& p : ParticleSystem_Get(g_Shell.actionParticles.system)->particles) {
        EXPECT_GE(p.x, 10);
        EXPECT_LE(p.x, 20);
    }

    // The system goes, the slots keep their numbers; the next action makes a new system.
    int32_t slot = g_Shell.actionParticles.emitters[3];
    Call("action_partsyst_destroy", self, {});
    EXPECT_EQ(g_Shell.actionParticles.system, -1);
    // A slot number of 0 or more therefore does not prove that an emitter exists; the system
    // number has to be valid too.
    EXPECT_EQ(g_Shell.actionParticles.emitters[3], slot);
}

TEST_F(ActionParticles, SlotsOutsideTheTablesAreReportedAndWriteNothing)
{
    Call("action_partsyst_create", self, {Num(0)});
    // Copied after the system is made, so the comparison at the end also covers the system number.
    const ActionParticleState before = g_Shell.actionParticles;
    struct Case {
        const char* name;
        std::vector<double> args;
    };
    // The bad slot is the second argument for action_parttype_secondary and action_partemit_burst,
    // and the first for the other rows. 16 is the first number past the end. In the burst row
    // emitter slot 0 is in range but was never filled, and the report about type slot 40 must
    // still appear.
    const Case cases[] = {
        {"action_parttype_create_old", {16, 0, 1, 1, 0, 0}}, {"action_parttype_create", {-1, 0, -1, 1, 1, 0}},
        {"action_parttype_life", {99, 1, 2}},                {"action_parttype_secondary", {0, 16, 1, 0, 1}},
        {"action_partemit_create", {16, 0, 0, 1, 0, 1}},     {"action_partemit_destroy", {-7}},
        {"action_partemit_burst", {0, 40, 1}},               {"action_partemit_stream", {1000000, 0, 1}},
    };
    ErrorCapture errors;
    for (const Case& c : cases) {
        errors.reset();
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(Num(a));
        // Call takes an initializer list, which cannot be built from a row's vector, so its steps
        // are repeated here, including freeing the previous result before it is overwritten.
        Value_Free(&result);
        result = CallBuiltinByName(c.name, args, self, self);
        EXPECT_TRUE(Has(errors.text(), "Particle slot")) << c.name;
        EXPECT_TRUE(Has(errors.text(), "(slots are 0 to 15)")) << c.name;
    }
    EXPECT_EQ(0, std::memcmp(&before, &g_Shell.actionParticles, sizeof before));
}

TEST_F(ActionParticles, EffectsTakeSelfsPositionOnlyWithTheRelativeFlag)
{
    room_.speed = 30;
    g_Instance.builtins.fps = 30;
    struct Case {
        bool relative;
        float x, y;
    };
    // Self stands at (300, 100), so the offset (10, 20) stays (10, 20) without the flag and
    // becomes (310, 120) with it.
    for (const Case& c : {Case{false, 10, 20}, Case{true, 310, 120}}) {
        // Without this, particles[0] in the second case could still be the one made by the first.
        Particle_ResetAll();
        Action_SetRelative(c.relative);
        Call("action_effect", self, {Num(0), Num(10), Num(20), Num(0), Num(255), Num(1)});
        const ParticleSystem* above = ParticleSystem_Get(g_Effects.effectAbove);
        ASSERT_NE(above, nullptr);
        ASSERT_FALSE(above->particles.empty());
        EXPECT_FLOAT_EQ(above->particles[0].x, c.x) << c.relative;
        EXPECT_FLOAT_EQ(above->particles[0].y, c.y) << c.relative;
        EXPECT_EQ(ParticleSystem_ParticleCount(g_Effects.effectBelow), 0);
    }
    // The last argument picks the system: 1 filled the one above, 0 fills the one below. The
    // relative flag is still on from the last case, which does not matter as only the count is
    // checked.
    Call("action_effect", self, {Num(0), Num(0), Num(0), Num(0), Num(255), Num(0)});
    EXPECT_GT(ParticleSystem_ParticleCount(g_Effects.effectBelow), 0);
}

TEST_F(ActionParticles, CdActionsAskTheMediaStrings)
{
    Mci_Reset();
    EXPECT_EQ(Real("action_cd_present", self, {}), 0);
    EXPECT_EQ(Real("action_cd_playing", self, {}), 0);
    // Answers are given per command string, so each action must send exactly this text to get its
    // reply.
    Mci_TestSeam_Answer("status cdaudio media present", "true");
    Mci_TestSeam_Answer("status cdaudio mode", "playing");
    EXPECT_EQ(Real("action_cd_present", self, {}), 1);
    EXPECT_EQ(Real("action_cd_playing", self, {}), 1);
    // Emptied so that an entry found below can only come from the play action, not from the status
    // questions before it.
    g_Mci.log.clear();
    Call("action_cd_play", self, {Num(2), Num(3)});
    EXPECT_FALSE(g_Mci.log.empty());
    Mci_Reset();
}

} // namespace

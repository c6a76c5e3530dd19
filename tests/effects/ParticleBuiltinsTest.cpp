// The particle built-ins through the call gate: the registration table and a few calls that show the
// argument conversions and the shared functions of the aliases.
#include "tests/effects/ParticleTestSupport.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/effects/ParticleBuiltins.h"
#include "tests/core/CallByName.h"

#include <set>
#include <string>

namespace {
using namespace parttest;

// Registers the particle built-ins once for the whole suite and then reaches them by name, the way
// script code does. One test checks the table itself: order, aliases, flags and argument counts.
// The other takes a type, a system and an emitter from creation to destruction. Indices come back
// from the calls as doubles, so they are passed on as they are and cast to int32_t only where a
// test looks straight into the module.
class BuiltinsTest : public ParticleTest {
protected:
    static void SetUpTestSuite()
    {
        // The table has to start empty, because the tests expect part_type_create at number 0 and
        // exactly 61 entries.
        Code_Function_Free();
        InitParticleFunctions();
    }
    static void TearDownTestSuite() { Code_Function_Free(); }
    static double Call(const char* name, std::vector<ScriptValue> args)
    {
        return RealResult(CallBuiltinByName(name, std::move(args)));
    }
    static int32_t Number(const char* name)
    {
        int32_t number = -1;
        Code_Function_Find(name, &number);
        return number;
    }
};

TEST_F(BuiltinsTest, SixtyOneNamesOnFiftyOneFunctionsColorBeforeColour)
{
    ASSERT_EQ(Code_Function_Count(), 61);
    // A set keeps one copy of each function pointer, so 61 names on 51 functions means that ten
    // names share a function already counted.
    std::set<BuiltinFunction> functions;
    for (int32_t i = 0; i < Code_Function_Count(); ++i) {
        const BuiltinFunctionEntry* e = Code_Function_Entry(i);
        functions.insert(e->function);
        EXPECT_EQ(e->flag, 1) << e->name;
    }
    EXPECT_EQ(functions.size(), 51u);
    // The three-colour row also has the bare names: color3, color, colour3, colour.
    for (const char* base : {"_mix", "_rgb", "_hsv", "1", "2", "3"}) {
        std::string color = std::string("part_type_color") + base, colour = std::string("part_type_colour") + base;
        // In a plain pair the colour spelling comes right after the color one. The three-colour
        // row takes four numbers: with part_type_color3 at n, part_type_color is n+1,
        // part_type_colour3 n+2 and part_type_colour n+3.
        EXPECT_EQ(Number(colour.c_str()), Number(color.c_str()) + (base[0] == '3' ? 2 : 1)) << base;
        EXPECT_EQ(Code_Function_Entry(Number(color.c_str()))->function, Code_Function_Entry(Number(colour.c_str()))->function);
    }
    EXPECT_EQ(Number("part_type_color"), Number("part_type_color3") + 1);
    EXPECT_EQ(Number("part_type_colour"), Number("part_type_colour3") + 1);
    EXPECT_LT(Number("part_particles_create_color"), Number("part_particles_create_colour"));
    EXPECT_EQ(Number("part_type_create"), 0);
    EXPECT_EQ(Number("effect_clear"), 60);
    struct Arity {
        const char* name;
        int32_t count;
    };
    for (const Arity& a : {Arity{"part_type_orientation", 6}, Arity{"part_emitter_region", 8},
                           Arity{"part_type_colour_rgb", 7}, Arity{"part_particles_create_colour", 6},
                           Arity{"effect_create_above", 5}, Arity{"part_system_create", 0}})
        EXPECT_EQ(Code_Function_Entry(Number(a.name))->argumentCount, a.count) << a.name;
}

TEST_F(BuiltinsTest, CallsReachTheModuleWithTheirConversions)
{
    double type = Call("part_type_create", {});
    EXPECT_EQ(Call("part_type_exists", {N(type)}), 1);
    Call("part_type_colour", {N(type), N(0x0000FF), N(0x00FF00), N(0xFF0000)});
    // The reference shows the later changes to the type, and it may only be used until
    // part_type_destroy below.
    const ParticleType& t = *ParticleType_Get(int32_t(type));
    EXPECT_EQ(t.colourMode, 2);
    EXPECT_EQ(t.colour[2], 0xFF0000);
    Call("part_type_alpha", {N(type), N(0.1), N(0.2), N(0.3)});
    EXPECT_FLOAT_EQ(t.alphaEnd, 0.3f);
    // Lifetimes are cut to whole steps, not rounded: 2.9 gives 2 and 5.9 gives 5.
    Call("part_type_life", {N(type), N(2.9), N(5.9)});
    EXPECT_EQ(t.lifeMin, 2);
    EXPECT_EQ(t.lifeMax, 5);
    // Flags convert differently from lifetimes: 0.6 turns blending on, where cutting it off would
    // give 0.
    Call("part_type_blend", {N(type), N(0.6)});
    EXPECT_TRUE(t.additive);

    double system = Call("part_system_create", {});
    EXPECT_EQ(Call("part_emitter_create", {N(system + 1)}), -1);
    double emitter = Call("part_emitter_create", {N(system)});
    EXPECT_EQ(emitter, 0);
    Call("part_emitter_region", {N(system), N(emitter), N(0), N(10), N(0), N(10), N(1), N(0)});
    Call("part_emitter_burst", {N(system), N(emitter), N(type), N(25)});
    EXPECT_EQ(Call("part_particles_count", {N(system)}), 25);
    Call("part_particles_create_colour", {N(system), N(1), N(2), N(type), N(0x123456), N(2)});
    // The burst filled places 0 to 24, so the two coloured particles are at 25 and 26.
    EXPECT_EQ(Nth(int32_t(system), 26).colour, 0x123456u);
    Call("part_system_automatic_update", {N(system), N(0)});
    // With automatic update off this call must pass the system by. The lowest life is 2, so
    // particle 0 is still there after the single manual update that follows.
    ParticleSystem_UpdateAll();
    EXPECT_EQ(Nth(int32_t(system), 0).age, 0);
    Call("part_system_update", {N(system)});
    EXPECT_EQ(Nth(int32_t(system), 0).age, 1);
    Call("part_particles_clear", {N(system)});
    EXPECT_EQ(Call("part_particles_count", {N(system)}), 0);

    Call("part_type_destroy", {N(type)});
    EXPECT_EQ(Call("part_type_exists", {N(type)}), 0);
    Call("part_system_destroy", {N(system)});
    EXPECT_EQ(Call("part_system_exists", {N(system)}), 0);
}

} // namespace

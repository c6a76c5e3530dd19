// The gpu_ built-ins: setters and getters over the state cache, the state map, and their argument checks.
#include "Builtins3DFixture.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"

namespace {

using GpuStateBuiltinsTest = Builtins3DTest;

// Used for both factors further down: the pair 2, 2 belongs to no preset, which is what makes the
// mode number unreadable there.
constexpr double bm_one = 2;

// Wraps each plain number as a script value, so that a case table can hold doubles; an empty list
// gives a call with no arguments.
std::vector<ScriptValue> Ns(std::vector<double> values)
{
    std::vector<ScriptValue> out;
    for (double v : values) out.push_back(N(v));
    return out;
}

// The cache keeps blend factors, and the mode number is worked out from them on reading. A factor
// pair equal to a preset's therefore reads back as that preset's number, however it was set, and
// any other mix reads as -1.
TEST_F(GpuStateBuiltinsTest, BlendModesReadBackAsTheirNumberOnlyWhenTheyMatchAPreset)
{
    EXPECT_EQ(Call("gpu_set_blendmode", {N(1)}), -1);  // bm_add
    EXPECT_EQ(Call("gpu_get_blendmode"), 1);
    EXPECT_EQ(CallRow("gpu_get_blendmode_ext"), (std::vector<double>{5, 2}));
    Call("gpu_set_blendmode", {N(9)});  // anything else is normal
    EXPECT_EQ(Call("gpu_get_blendmode"), 0);
    Call("gpu_set_blendmode", {N(3)});
    EXPECT_EQ(Call("gpu_get_blendmode"), 3);

    Call("gpu_set_blendmode_ext", {N(bm_one), N(bm_one)});
    EXPECT_EQ(Call("gpu_get_blendmode"), -1);
    EXPECT_EQ(g_States.GetRenderState(GPURS_SepAlphaEnable), 0);
    // The factors 5 and 4 are those of preset 2, so the number comes back although only factors
    // were given.
    Call("gpu_set_blendmode_ext", {Array({5, 4})});  // one array of two values
    EXPECT_EQ(Call("gpu_get_blendmode"), 2);

    // The colour factors 5, 2 alone would read as preset 1. The alpha pair 5, 6 differs from them,
    // so the answer must be -1 and the separate alpha switch goes on.
    Call("gpu_set_blendmode_ext_sepalpha", {N(5), N(2), N(5), N(6)});  // alpha factors differ
    EXPECT_EQ(Call("gpu_get_blendmode"), -1);
    EXPECT_EQ(CallRow("gpu_get_blendmode_ext_sepalpha"), (std::vector<double>{5, 2, 5, 6}));
    EXPECT_EQ(g_States.GetRenderState(GPURS_SepAlphaEnable), 1);
    EXPECT_EQ(Call("gpu_get_blendmode_srcalpha"), 5);
    EXPECT_EQ(Call("gpu_get_blendmode_destalpha"), 6);
}

TEST_F(GpuStateBuiltinsTest, FogOffKeepsColourStartAndEnd)
{
    // Script colours have red in the low byte, while the cached fog colour has it in the third
    // byte under a full alpha. 0x0000FF thus reads back as 0xFFFF0000, which is 4294901760.
    Call("gpu_set_fog", {N(1), N(0x0000FF), N(10), N(100)});  // c_red
    EXPECT_EQ(CallRow("gpu_get_fog"), (std::vector<double>{1, 4294901760.0, 10, 100}));
    // With the enable argument at 0 the other three are ignored: blue and the two zeros must not
    // replace the red, 10 and 100 set before.
    Call("gpu_set_fog", {N(0), N(0xFF0000), N(0), N(0)});
    EXPECT_EQ(CallRow("gpu_get_fog"), (std::vector<double>{0, 4294901760.0, 10, 100}));
    // One array stands for the four arguments. Blue 0xFF0000 becomes 0xFF0000FF by the same swap,
    // and the start of 2.5 keeps its fraction.
    Call("gpu_set_fog", {Array({1, 0xFF0000, 2.5, 50})});
    EXPECT_EQ(CallRow("gpu_get_fog"), (std::vector<double>{1, double(0xFF0000FFu), 2.5, 50}));
}

TEST_F(GpuStateBuiltinsTest, SwitchesAndNumbersReachTheirStates)
{
    // The four switches are packed as bits 0 to 3 in argument order: 1, 0, 1, 0 gives 1 + 4 = 5,
    // and the array below gives 2 + 8 = 10.
    Call("gpu_set_colorwriteenable", {N(1), N(0), N(1), N(0)});
    EXPECT_EQ(g_States.GetRenderState(GPURS_ColorWriteEnable), 5);
    EXPECT_EQ(CallRow("gpu_get_colorwriteenable"), (std::vector<double>{1, 0, 1, 0}));
    Call("gpu_set_colorwriteenable", {Array({0, 7, 0, -1})});  // any non-zero value is on
    EXPECT_EQ(g_States.GetRenderState(GPURS_ColorWriteEnable), 10);

    // What the cache stores and what the getter returns are checked apart, since they can differ.
    // Blend enable given 3 is stored as 3 but reads as 1, and an alpha reference of -1 is stored
    // as -1 but reads as the unsigned 4294967295.
    struct Case {
        const char* setter;
        const char* getter;
        double      value, readBack;
        int         state, stored;
    } cases[] = {
        {"gpu_set_blendenable", "gpu_get_blendenable", 3, 1, GPURS_AlphaBlendEnable, 3},
        {"gpu_set_ztestenable", "gpu_get_ztestenable", 1, 1, GPURS_ZEnable, 1},
        {"gpu_set_zwriteenable", "gpu_get_zwriteenable", 0.4, 0, GPURS_ZWriteEnable, 0},
        {"gpu_set_alphatestenable", "gpu_get_alphatestenable", 1, 1, GPURS_AlphaTestEnable, 1},
        {"gpu_set_zfunc", "gpu_get_zfunc", 8, 8, GPURS_ZFunc, 8},
        {"gpu_set_cullmode", "gpu_get_cullmode", 1, 1, GPURS_CullMode, 1},
        {"gpu_set_alphatestref", "gpu_get_alphatestref", -1, 4294967295.0, GPURS_AlphaRef, -1},
        {"gpu_set_alphatestfunc", "gpu_get_alphatestfunc", 6, 6, GPURS_AlphaFunc, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Call(c.setter, {N(c.value)}), -1) << c.setter;
        EXPECT_EQ(g_States.GetRenderState(c.state), c.stored) << c.setter;
        EXPECT_EQ(Call(c.getter), c.readBack) << c.getter;
    }
}

TEST_F(GpuStateBuiltinsTest, SamplerSettersOfOneStageLeaveTheOthers)
{
    // The setters without a stage write all eight stages, which gives a baseline of 1. The next
    // two calls then switch off different stages, 3 and 2, so that a mix-up of filter and repeat
    // would show.
    Call("gpu_set_texfilter", {N(1)});
    Call("gpu_set_texrepeat", {N(1)});
    Call("gpu_set_texfilter_ext", {N(3), N(0)});
    Call("gpu_set_texrepeat_ext", {N(2), N(0)});
    for (int stage = 0; stage < 8; ++stage) {
        EXPECT_EQ(Call("gpu_get_texfilter_ext", {N(stage)}), stage == 3 ? 0 : 1) << stage;
        // The cached filter value runs opposite to the script's switch: 0 while filtering is on, 1
        // while it is off.
        EXPECT_EQ(g_States.GetSamplerState(stage, GPUSamp_MinFilter), stage == 3 ? 1 : 0) << stage;
        EXPECT_EQ(Call("gpu_get_texrepeat_ext", {N(stage)}), stage == 2 ? 0 : 1) << stage;
    }
    // The getter without a stage still says 1 although stage 3 is off, so it does not ask for all
    // stages to agree. Stage 8 is just past the last one and reads as 0.
    EXPECT_EQ(Call("gpu_get_texfilter"), 1);
    EXPECT_EQ(Call("gpu_get_texfilter_ext", {N(8)}), 0);

    Call("gpu_set_texfilter_ext", {N(9), N(0)});  // no such stage: nothing, silently
    Call("gpu_set_texrepeat_ext", {N(-1), N(0)});
    EXPECT_EQ(TakeError(), "");
    Call("gpu_set_texfilter", {N(0)});
    EXPECT_EQ(Call("gpu_get_texfilter"), 0);
}

TEST_F(GpuStateBuiltinsTest, StateMapHoldsEveryKeyAndRestoresWhatItNames)
{
    Call("gpu_set_zfunc", {N(4)});
    double index = Call("gpu_get_state");
    CDS_Map* map = DS_GetMap(int32_t(index));
    ASSERT_NE(map, nullptr);
    // The size is pinned to the full set of keys, so a state added to or dropped from the snapshot
    // has to change this number too.
    EXPECT_EQ(map->Size(), 50);
    ScriptValue key = S("zfunc");
    ASSERT_NE(map->Find(&key), nullptr);
    EXPECT_EQ(map->Find(&key)->value.real, 4);
    Value_Free(&key);

    // Changes after the snapshot; the map brings back what it recorded, with "zfunc" changed to always.
    Call("gpu_set_cullmode", {N(2)});
    // Fog and culling are changed only after the snapshot, so finding them off again below proves
    // that the map was applied.
    Call("gpu_set_fog", {N(1), N(0x00FF00), N(3.5), N(9)});
    ScriptValue zfunc = S("zfunc"), always = N(8);
    map->Set(&zfunc, &always);
    Value_Free(&zfunc);
    EXPECT_EQ(Call("gpu_set_state", {N(index)}), -1);
    EXPECT_EQ(g_States.GetRenderState(GPURS_ZFunc), 8);
    EXPECT_EQ(g_States.GetRenderState(GPURS_CullMode), 0);
    EXPECT_EQ(CallRow("gpu_get_fog")[0], 0);

    // Sampler keys by stage; stage 9, an unknown key and a key that is not a string change nothing.
    double second = Call("gpu_get_state");
    CDS_Map* keys = DS_GetMap(int32_t(second));
    // Filtering goes on in every stage first, leaving 0 in each cached filter state; the 1
    // expected at stage 3 can then come only from the map.
    Call("gpu_set_texfilter", {N(1)});
    ASSERT_NE(keys, nullptr);
    // Entries left from the snapshot would be applied as well, so the map is emptied and holds
    // just the keys under test.
    keys->Clear();
    keys->AddEntry("magfilter3", 1);
    keys->AddEntry("magfilter9", 1);
    keys->AddEntry("addressv", 1);  // no digits: stage 0
    keys->AddEntry("fogcolour", 1);
    ScriptValue number = N(13), on = N(1);
    keys->Add(&number, &on);
    Call("gpu_set_state", {N(second)});
    Value_Free(&number);
    Value_Free(&on);
    for (int stage = 0; stage < 8; ++stage)
        EXPECT_EQ(g_States.GetSamplerState(stage, GPUSamp_MagFilter), stage == 3 ? 1 : 0) << stage;
    EXPECT_EQ(g_States.GetSamplerState(0, GPUSamp_AddressV), 1);
    EXPECT_EQ(g_States.GetRenderState(GPURS_FogEnable), 0);
    EXPECT_EQ(TakeError(), "");
}

TEST_F(GpuStateBuiltinsTest, PushAndPopRestoreTheStates)
{
    Call("gpu_set_zfunc", {N(3)});
    Call("gpu_set_texfilter", {N(1)});
    Call("gpu_push_state");
    Call("gpu_set_zfunc", {N(7)});
    // Only stage 5 is changed, so reading 1 there after the pop shows that sampler states are
    // restored along with the render states.
    Call("gpu_set_texfilter_ext", {N(5), N(0)});
    Call("gpu_pop_state");
    EXPECT_EQ(Call("gpu_get_zfunc"), 3);
    EXPECT_EQ(Call("gpu_get_texfilter_ext", {N(5)}), 1);
    // The one pushed entry is already gone. This pop is answered with a console message, which the
    // fixture's listener collects in console_.
    Call("gpu_pop_state");
    EXPECT_NE(console_.find("Attempting to drop below bottom of GPU state stack\n"), std::string::npos);
}

TEST_F(GpuStateBuiltinsTest, BadArgumentsShowTheirTextsAndChangeNothing)
{
    struct Case {
        const char*              name;
        std::vector<double>      args;
        // Matched as a part of the reported error. The literals with \x0C are split because a hex
        // escape takes in every hex digit after it and would swallow the letter a.
        std::string              text;
    } cases[] = {
        {"gpu_set_blendenable", {}, "gpu_set_blendenable() - wrong number of parameters (takes a single true\x0C" "alse parameter)"},
        {"gpu_set_zwriteenable", {1, 1}, "gpu_set_zwriteenable() - wrong number of parameters (takes a single true\x0C" "alse parameter)"},
        {"gpu_set_zfunc", {1, 2}, "gpu_set_zfunc() - should be passed a single parameter"},
        {"gpu_set_blendmode", {}, "gpu_set_blendmode() - should be passed a single parameter"},
        {"gpu_set_fog", {1, 2}, "gpu_set_fog() - wrong number of parameters (parameters are (enable, color, start, end))"},
        {"gpu_set_fog", {1}, "gpu_set_fog() - invalid array (must be 4 values)"},
        {"gpu_set_blendmode_ext", {1, 2, 3}, "gpu_set_blendmode_ext() - should be passed two parameters"},
        {"gpu_set_blendmode_ext_sepalpha", {1, 2}, "gpu_set_blendmode_ext_sepalpha() - should be passed four parameters"},
        {"gpu_set_colorwriteenable", {1}, "gpu_set_colourwriteenable() - invalid array (must be 4 values)"},
        {"gpu_set_texfilter_ext", {1}, "gpu_set_texfilter_ext() - incorrect number of parameters, should be (stage,linear)"},
        {"gpu_set_texrepeat_ext", {1, 1, 1}, "gpu_set_texrepeat_ext() - incorrect number of parameters, should be (stage,repeat)"},
        {"gpu_get_zfunc", {1}, "gpu_get_zfunc() - shouldn't take any arguments"},
        {"gpu_get_colorwriteenable", {1}, "gpu_get_colorwriteenable_r() - shouldn't take any arguments"},
        {"gpu_get_texfilter_ext", {}, "gpu_get_texfilter_ext() - wrong number of arguments - should take stage index"},
        {"gpu_set_state", {}, "gpu_set_state() - wrong number of arguments - should take ds_map"},
        {"gpu_set_state", {12345}, "gpu_set_state() - ds_map index is invalid"},
    };
    // Taken before the rejected calls, which include setters of both states, so the comparison
    // holds whatever the starting values are.
    const int zfunc = g_States.GetRenderState(GPURS_ZFunc), fog = g_States.GetRenderState(GPURS_FogEnable);
    for (const Case& c : cases) {
        // This call hands back the raw script value, which the loop has to free itself.
        ScriptValue r = CallBuiltinByName(c.name, Ns(c.args));
        EXPECT_NE(TakeError().find(c.text), std::string::npos) << c.name;
        Value_Free(&r);
    }
    EXPECT_EQ(g_States.GetRenderState(GPURS_ZFunc), zfunc);
    EXPECT_EQ(g_States.GetRenderState(GPURS_FogEnable), fog);

    // Three values in one array count as a single argument, so the call passes the argument count
    // and fails on the array's length.
    Call("gpu_set_blendmode_ext", {Array({5, 4, 1})});
    EXPECT_NE(TakeError().find("gpu_set_blendmode_ext() - invalid array (must be 2 values)"), std::string::npos);
    EXPECT_EQ(Call("gpu_get_blendmode", {N(1)}), -1);
    TakeError();
}

} // namespace

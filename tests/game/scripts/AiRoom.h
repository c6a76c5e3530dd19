// What the enemy-AI script tests share: level objects with their family tree and box sprites, any
// built-in of the runner by name, and the spied calls of one built-in.
#pragma once
#include "tests/game/harness/GameHarness.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/kit/Kit.h"
#include "runner/instance/RoomInstances.h"

// The box sprites of the tests: one solid box each, around its centre unless said otherwise.
enum AiSprite : int32_t { kBox64 = 0, kBox32 = 1, kBox16 = 2, kBox256 = 3, kCorner64 = 4 };

class AiRoom : public GameHarness {
protected:
    void SetUp() override
    {
        GameHarness::SetUp();
        FixtureSprite(kBox64, 64, 64, 32, 32);
        FixtureSprite(kBox32, 32, 32, 16, 16);
        FixtureSprite(kBox16, 16, 16, 8, 8);
        FixtureSprite(kBox256, 256, 256, 128, 128);
        FixtureSprite(kCorner64, 64, 64, 0, 0);
    }

    // An invisible level object with its parent and sprite; every ancestor must be defined as well.
    void Define(int32_t index, const char* name, int32_t parent = -1, int32_t sprite = -1)
    {
        datafile::ObjectDef record;
        record.name = name;
        record.parent = parent;
        record.sprite = sprite;
        record.visible = false;
        FixtureObject(index, record);
    }
    // The level's blockout family: the parents, the solid shapes, the capital-ship blockout, water (a
    // blockout that is not solid), the destructible buildings and the no-go zone, each a 64-pixel box.
    void DefineLevel()
    {
        Define(assets::obj_Blockout_Parent, "obj_Blockout_Parent");
        Define(assets::obj_Blockout_Col_Parent, "obj_Blockout_Col_Parent", assets::obj_Blockout_Parent);
        Define(assets::obj_Blockout_LargeSquare, "obj_Blockout_LargeSquare", assets::obj_Blockout_Col_Parent, kBox64);
        Define(assets::obj_Blockout_Cap_Ship, "obj_Blockout_Cap_Ship", assets::obj_Blockout_Parent);
        Define(assets::obj_Blockout_Cap_Ship_Square, "obj_Blockout_Cap_Ship_Square", assets::obj_Blockout_Cap_Ship, kBox64);
        Define(assets::obj_Water, "obj_Water", assets::obj_Blockout_Parent, kBox64);
        Define(assets::obj_Ai_Parent, "obj_Ai_Parent");
        Define(assets::obj_Ai_Col_Parent, "obj_Ai_Col_Parent", assets::obj_Ai_Parent);
        Define(assets::obj_Building_Parent, "obj_Building_Parent", assets::obj_Ai_Col_Parent);
        Define(assets::obj_Destructable_New, "obj_Destructable_New", assets::obj_Building_Parent, kBox64);
        Define(assets::obj_Ai_No_Go, "obj_Ai_No_Go", -1, kBox16);
    }

    // Inside a callback: any built-in of the runner (not only those the game's code names), with self
    // and other of the running code.
    static kit::Value Builtin(const char* name, std::vector<kit::Value> args = {})
    {
        int32_t number = -1;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        std::vector<ScriptValue*> pointers;
        for (kit::Value& arg : args) pointers.push_back(arg.Raw());
        kit::Value result;
        if (number >= 0)
            Code_CallBuiltin(kit::g_Game.context.self, kit::g_Game.context.other, *result.Raw(), static_cast<int32_t>(args.size()),
                             number, pointers.data());
        return result;
    }
    // Inside a callback: the instance behind an id.
    static CInstance* InstanceOf(const kit::Value& id) { return Instance_FindById(id.Int()); }

    // The spied calls of one built-in, each as its arguments joined by ",".
    std::vector<std::string> CallsOf(const std::string& name) const
    {
        std::vector<std::string> out;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            if (call.name != name) continue;
            std::string text;
            for (const std::string& arg : call.args) text += (text.empty() ? "" : ",") + arg;
            out.push_back(text);
        }
        return out;
    }
};

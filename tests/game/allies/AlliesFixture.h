// A harness room for the targets, allies and marines: the cargo's stand-in controllers, a radio panel and
// a pause menu with their queues and tip, and readers of the radio lines queued.
#pragma once
#include "tests/game/cargo/CargoFixture.h"

#include <string>
#include <vector>

class AlliesTest : public CargoTest {
protected:
    // In the harness Create: the stand-ins, the radio panel and the pause menu (tip 4).
    static void Squad()
    {
        using namespace kit;
        Stands();
        Value comm = instance_create(0, 0, obj_Hud_LiveComm);
        of(comm)[text_data] = ds_queue_create();
        of(comm)[head_data] = ds_queue_create();
        Value menu = instance_create(0, 0, obj_Pause_Menu);
        of(menu)[current_tip] = 4;
        of(obj_Objective_Controller)[player_bonus_missed] = 0;
        of(obj_Objective_Controller)[race_lost] = 0;
    }
    // The radio lines queued so far, "speaker: text" each, in order.
    static std::vector<std::string> Lines()
    {
        using namespace kit;
        std::vector<std::string> lines;
        Value texts = ds_queue_create(), heads = ds_queue_create();
        ds_queue_copy(texts, of(obj_Hud_LiveComm)[text_data]);
        ds_queue_copy(heads, of(obj_Hud_LiveComm)[head_data]);
        while (!ds_queue_empty(texts)) lines.push_back(ds_queue_dequeue(heads).Text() + ": " + ds_queue_dequeue(texts).Text());
        ds_queue_destroy(texts);
        ds_queue_destroy(heads);
        return lines;
    }
    // The enemies' damage account (their parent's Create, which belongs to the enemies' family) in a
    // test-only parent: my_damage from 0.
    void DamageAccount()
    {
        StandIn(obj_Ai_Col_Parent, {{0, 0}});
        OnStandIn([] {
            using namespace kit;
            my_damage = 0;
        });
    }
    // A carrier has no art of its own in the catalogue: the tests give it a 32 x 32 mask.
    static void Masked(const kit::Value& apc)
    {
        using namespace kit;
        of(apc)[mask_index] = spr_APC_Spawn;
    }
};

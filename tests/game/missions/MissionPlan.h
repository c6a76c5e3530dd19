// A mission's plan: for each room of the mission, the tasks the pilot does there in order; once they are
// done (or where a room has no plan) the pilot works through the objective list by itself. A plan is a
// small file of its own, plans/<first room>.cpp:
//
//     #include "tests/game/missions/MissionPlan.h"
//     MISSION_PLAN(rm_Cer_9_a)
//     {
//         plan.Expect(rm_Cer_9_a, {{"obj_Target_Armoured", 4}, {"obj_Base", 1}});
//         plan.In(rm_Cer_9_a).Then(Destroy(113217)).Then(FlyTo({900, 1300}));
//     }
//
// The ids are the placed instances' (game/assets/room_instances.tsv, the room's file in game/rooms);
// everything in MissionTasks.h can be used, and a task of the plan's own may be written there too. A plan
// must say what each of its rooms lists as objectives (Expect): a win counts only where the list matches.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/assets/AssetIndex.h"
#include "tests/game/missions/MissionTasks.h"

namespace pilot {

class MissionPlan {
public:
    class RoomTasks {
    public:
        RoomTasks& Then(TaskPtr task)
        {
            tasks_.push_back(std::move(task));
            return *this;
        }

    private:
        friend class MissionPlan;
        std::vector<TaskPtr> tasks_;
        size_t next_ = 0;
    };

    // The tasks of a room of the mission.
    RoomTasks& In(int32_t room) { return rooms_[room]; }

    // What the room's objective list holds once the room is set up, by object and count, as its creation
    // codes name them; each room of the mission in the order the mission goes through them.
    using ObjectiveCounts = std::map<std::string, int32_t>;
    MissionPlan& Expect(int32_t room, ObjectiveCounts objectives)
    {
        expected_.push_back({room, std::move(objectives)});
        return *this;
    }
    const std::vector<std::pair<int32_t, ObjectiveCounts>>& Expected() const { return expected_; }

    // One frame of the room's plan on the pilot; the task it is on ("objectives" past its end).
    std::string Run(Pilot& pilot, int32_t room);
    // How many of the plan's tasks are done, in all its rooms.
    size_t Done() const;

private:
    std::map<int32_t, RoomTasks> rooms_;
    std::vector<std::pair<int32_t, ObjectiveCounts>> expected_;
    TaskPtr fallback_;
    int32_t fallbackRoom_ = -1;
};

using PlanMaker = void (*)(MissionPlan& plan);

// The registered plan makers by the mission's first room.
std::map<int32_t, PlanMaker>& PlanMakers();
// The plan for a mission (empty, all objectives, where it has none).
MissionPlan PlanFor(int32_t firstRoom);

struct PlanRegistration {
    PlanRegistration(int32_t room, PlanMaker maker) { PlanMakers()[room] = maker; }
};

} // namespace pilot

// A plan's body sees the catalogue's names and the tasks unqualified.
#define MISSION_PLAN(room)                                                                                      \
    namespace mission_plans {                                                                                   \
    using namespace assets;                                                                                     \
    using namespace pilot;                                                                                      \
    void Plan_##room(MissionPlan& plan);                                                                        \
    static const PlanRegistration registration_##room(assets::room, &Plan_##room);                              \
    }                                                                                                           \
    void mission_plans::Plan_##room([[maybe_unused]] pilot::MissionPlan& plan)

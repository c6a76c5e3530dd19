// Mission plans: the registry and a room's tasks run in order.
#include "tests/game/missions/MissionPlan.h"

namespace pilot {

std::map<int32_t, PlanMaker>& PlanMakers()
{
    // Built on the first call, so static PlanRegistration objects can fill it whatever order their
    // files are initialised in.
    static std::map<int32_t, PlanMaker> makers;
    return makers;
}

MissionPlan PlanFor(int32_t firstRoom)
{
    MissionPlan plan;
    auto it = PlanMakers().find(firstRoom);
    if (it != PlanMakers().end()) it->second(plan);
    return plan;
}

std::string MissionPlan::Run(Pilot& pilot, int32_t room)
{
    // Progress stays with the room, so coming back resumes at its unfinished task.
    RoomTasks& tasks = rooms_[room];
    while (tasks.next_ < tasks.tasks_.size()) {
        Task& task = *tasks.tasks_[tasks.next_];
        if (task.Run(pilot) == Status::Running) return task.Name();
        // The next task starts within this same frame, without inherited fire.
        pilot.Fire(false);
        ++tasks.next_;
    }
    // Made anew when the room changes.
    if (!fallback_ || fallbackRoom_ != room) fallback_ = Objectives(), fallbackRoom_ = room;
    fallback_->Run(pilot);
    return fallback_->Name();
}

size_t MissionPlan::Done() const
{
    size_t done = 0;
    // next_ is also the count of finished tasks; the fallback adds nothing.
    for (const auto& [room, tasks] : rooms_) done += tasks.next_;
    return done;
}

} // namespace pilot

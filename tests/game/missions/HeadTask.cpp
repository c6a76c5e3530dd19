// The shots aimed at the head the body keeps in `hit_point`, each time it names another.
#include "tests/game/missions/HeadTask.h"

#include "runner/instance/Instance.h"

namespace pilot {

namespace {

class HeadTask : public Task {
public:
    explicit HeadTask(double body) : body_(body) {}
    std::string Name() const override { return "destroy the head of " + NameOf(body_) + " " + std::to_string(int64_t(body_)); }
    Status Run(Pilot& p) override
    {
        CInstance* body = FindAsleep(body_);
        if (!body || !Listed(body_)) return p.Fire(false), Status::Done;
        // A body the room keeps deactivated while the ship is far off wakes once the ship comes near.
        if (!Find(body_)) return p.Fire(false), p.GoTo(Point{body->x, body->y - 200}), Status::Running;
        double head = Real(body, "hit_point", -4);
        if (!Find(head)) return p.Fire(false), Status::Running; // not woken, or between heads
        if (!inner_ || head != head_) inner_ = Destroy(head), head_ = head;
        inner_->Run(p);
        return Status::Running;
    }

private:
    double body_, head_ = -4;
    TaskPtr inner_;
};

} // namespace

bool HurtByHead(const CInstance* body)
{
    CInstance* head = body ? Find(Real(body, "hit_point", -4)) : nullptr;
    return head && Real(head, "parent", -4) == body->id;
}

TaskPtr DestroyByHead(double body) { return std::make_unique<HeadTask>(body); }

} // namespace pilot

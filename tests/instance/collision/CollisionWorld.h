// Test support for the collision pass: an event world with a 10 x 10 sprite, instances that moved, and a
// log of the Collision events ("self>other@x") that handlers add to.
#pragma once
#include "tests/instance/events/EventTestSupport.h"

#include "runner/instance/CollisionPass.h"

#include <string>
#include <vector>

class CollisionWorld : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        TestSprites()[0] = MakeSprite(10, 10, 0, 0);
    }
    // An instance of the object that moved from fromX to toX this frame.
    CInstance* Moved(int32_t object, float fromX, float toX, float y = 0)
    {
        CInstance* inst = Create(object, fromX, y);
        inst->xprevious = fromX;
        inst->yprevious = y;
        inst->SetPosition(toX, y);
        return inst;
    }
    std::vector<std::string> log;
    void Log(CObject* object, int32_t otherObject)
    {
        On(object, EVENT_COLLISION, otherObject, [this](CInstance* self, CInstance* other) {
            log.push_back(std::to_string(self->id) + ">" + std::to_string(other->id) + "@" +
                          std::to_string(int(self->x)));
        });
    }
};

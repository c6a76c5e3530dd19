// Collision categories: objects linked by Collision events share bits in 32 slots; the filter that
// applies them on 32 bits; and the refresh of every body's fixtures after a slot changed.
#include "runner/physics/PhysicsWorld.h"

#include "runner/core/ErrorReport.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/physics/PhysicsObject.h"

#include <cstdio>
#include <vector>

// Decides which fixtures may collide, with a category bit and a mask of partner bits that are
// packed into each fixture's user data. AssignCategory gives an object's key one of the world's
// slots and links it with the slots its collision partners already hold. UpdateFilters then copies
// the slot values to existing fixtures, and ShouldCollide compares them when the library asks
// about a pair. The slots are the source; the values on the fixtures are copies that go stale
// until the next refresh.
void PhysicsFixture_SetFilter(b2Fixture* fixture, uint32_t category, uint32_t mask)
{
    fixture->GetUserData().pointer = (static_cast<uintptr_t>(category) << 32) | mask;
}

// The cast is needed because the library's GetUserData is not const; nothing is written.
uint32_t PhysicsFixture_Category(const b2Fixture* fixture)
{
    return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer >> 32);
}

uint32_t PhysicsFixture_Mask(const b2Fixture* fixture)
{
    return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer & 0xFFFFFFFFu);
}

// A shared non-zero group overrides the masks: 3 with 3 collides, -2 with -2 does not, and 3 with
// 5 falls through to them. There, each side must list the other's category.
bool PhysicsCategoryFilter::ShouldCollide(b2Fixture* a, b2Fixture* b)
{
    const int16_t groupA = a->GetFilterData().groupIndex, groupB = b->GetFilterData().groupIndex;
    if (groupA == groupB && groupA != 0) return groupA > 0;
    return (PhysicsFixture_Mask(a) & PhysicsFixture_Category(b)) != 0 &&
           (PhysicsFixture_Mask(b) & PhysicsFixture_Category(a)) != 0;
}

int32_t CPhysicsWorld::FindCategorySlot(int32_t key)
{
    // The whole table is searched for the key before a free slot is taken, so a key never gets two
    // slots.
    for (int32_t i = 0; i < PHYSICS_CATEGORY_SLOTS; ++i)
        if (slots[i].objectIndex == key) return i;
    for (int32_t i = 0; i < PHYSICS_CATEGORY_SLOTS; ++i) {
        if (slots[i].objectIndex != -1) continue;
        // The bit follows from the slot index, which keeps categories distinct: slot 5 gets 0x20.
        // The mask starts empty and AssignCategory fills it.
        slots[i] = {key, 1u << i, 0u};
        return i;
    }
    char message[512];
    snprintf(message, sizeof message,
             "Unable to assign a collision category for object %s.\nConsider using parenting to reduce collision "
             "overheads where possible.",
             Object_GetName(key));
    Error_ReportRuntime(message, false);
    return -1;
}

int32_t CPhysicsWorld::AssignCategory(int32_t objectIndex)
{
    // The partners and the key come with the pair list, so a new body costs its own object's partners.
    const std::vector<int32_t>& partners = Event_CollisionPartners(objectIndex);
    // Objects without collision partners use up no slot.
    if (partners.empty()) return -1;
    int32_t s = FindCategorySlot(Event_CollisionCategoryKey(objectIndex));
    if (s < 0) return -1;
    for (int32_t partner : partners) {
        for (int32_t j = 0; j < PHYSICS_CATEGORY_SLOTS; ++j) {
            // Partners without a slot yet are passed over; the link is made when one of their own
            // bodies is bound.
            if (slots[j].objectIndex != partner) continue;
            slots[s].maskBits |= slots[j].categoryBits;
            // Both directions are set because ShouldCollide needs both. Slots 0 and 3 give mask
            // bit 8 to the first and bit 1 to the second.
            slots[j].maskBits |= slots[s].categoryBits;
        }
    }
    return s;
}

void CPhysicsWorld::UpdateFilters()
{
    if (!LibraryMade()) return;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        auto* instance = reinterpret_cast<CInstance*>(body->GetUserData().pointer);
        // Bodies without a slot keep the zero filter they were created with.
        if (!instance || !instance->physics || instance->physics->categorySlot < 0) continue;
        const PhysicsCategorySlot& slot = slots[instance->physics->categorySlot];
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            // Unchanged fixtures are skipped to spare the cost of a refilter.
            if (PhysicsFixture_Category(fixture) == slot.categoryBits && PhysicsFixture_Mask(fixture) == slot.maskBits)
                continue;
            PhysicsFixture_SetFilter(fixture, slot.categoryBits, slot.maskBits);
            // The library does not notice a change in user data, so existing contacts would keep
            // the old decision without this call.
            fixture->Refilter();
        }
    }
}

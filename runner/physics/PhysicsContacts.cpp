// The contact stack and its listener: world manifolds of each solve, merged per fixture pair.
#include "runner/physics/PhysicsContacts.h"

#include "runner/core/Console.h"
#include "runner/physics/PhysicsWorld.h"

#include <algorithm>

// Gathers the contacts Box2D reports into a stack of records, one per fixture pair, each with up
// to eight manifolds in local and world form. The listener passes contacts to its world's
// RecordContact, and Push turns a contact into a new record or into one more manifold on the
// pair's existing one. Pop hands records back newest first. storage_, count_ and newest_ must
// change together, because newest_ holds indices into storage_.
int32_t PhysicsContact::PointCount() const
{
    int32_t total = 0;
    for (int32_t m = 0; m < manifoldCount; ++m) total += manifolds[m].pointCount;
    return total;
}

bool PhysicsContact::FindPoint(int32_t index, int32_t* manifold, int32_t* point) const
{
    if (index < 0) return false;
    int32_t before = 0;
    for (int32_t m = 0; m < manifoldCount; ++m) {
        const int32_t n = manifolds[m].pointCount;
        // With manifolds of 2 and 1 points, index 2 fails 2 < 2, before becomes 2, and the second
        // manifold answers with point 0.
        if (index < before + n) {
            *manifold = m;
            *point = index - before;
            return true;
        }
        before += n;
    }
    return false;
}

// The records are made with the first push: most rooms' worlds never record a contact.
PhysicsContactStack::PhysicsContactStack() = default;

void PhysicsContactStack::Push(b2Contact* contact)
{
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    const b2Manifold& manifold = *contact->GetManifold();
    b2WorldManifold wm;
    wm.Initialize(&manifold, a->GetBody()->GetTransform(), a->GetShape()->m_radius, b->GetBody()->GetTransform(),
                  b->GetShape()->m_radius);
    const PhysicsWorldManifold world{wm.normal.x, wm.normal.y, {wm.points[0].x, wm.points[1].x},
                                     {wm.points[0].y, wm.points[1].y}};

    // A pair has at most one record in use whose fixtures are both still there (a push merges into it), so
    // the newest one appended for the pair is the one a search from the oldest would find.
    const PairKey key = a < b ? PairKey{a, b} : PairKey{b, a};
    // Popping leaves entries behind, so the index must be below count_ and the fixtures must still
    // match. If pair P at index 2 is popped and pair Q takes that slot, P's entry still says 2 and
    // only the fixture test rejects it.
    if (auto found = newest_.find(key); found != newest_.end() && found->second < count_) {
        PhysicsContact& record = storage_[found->second];
        if ((record.fixtureA == a && record.fixtureB == b) || (record.fixtureA == b && record.fixtureB == a)) {
            AddManifold(record, manifold, world);
            return;
        }
    }
    // Growing moves the records to new memory, so pointers to them from before a push may dangle.
    if (count_ == capacity_) {
        auto grown = std::make_unique<PhysicsContact[]>(capacity_ + PHYSICS_CONTACT_GROWTH);
        std::copy(storage_.get(), storage_.get() + count_, grown.get());
        storage_ = std::move(grown);
        capacity_ += PHYSICS_CONTACT_GROWTH;
    }
    newest_[key] = count_;
    PhysicsContact& record = storage_[count_++];
    record.manifoldCount = 1;
    record.fixtureA = a;
    record.fixtureB = b;
    record.manifolds[0] = manifold;
    record.world[0] = world;
}

void PhysicsContactStack::AddManifold(PhysicsContact& record, const b2Manifold& manifold, const PhysicsWorldManifold& world)
{
    if (record.manifoldCount >= PHYSICS_CONTACT_MANIFOLDS) {
        Console_Output("WARNING: Too many manifolds in collision\n");
        return;
    }
    record.manifolds[record.manifoldCount] = manifold;
    record.world[record.manifoldCount] = world;
    ++record.manifoldCount;
}

PhysicsContact* PhysicsContactStack::Pop()
{
    if (count_ == 0) return nullptr;
    if (--count_ == 0) newest_.clear();
    return &storage_[count_];
}

void PhysicsContactStack::Forget(const b2Fixture* fixture)
{
    for (int32_t i = 0; i < count_; ++i) {
        // A null never equals a live fixture, so a later fixture at the same address starts its
        // own record instead of merging here.
        if (storage_[i].fixtureA == fixture) storage_[i].fixtureA = nullptr;
        if (storage_[i].fixtureB == fixture) storage_[i].fixtureB = nullptr;
    }
}

void PhysicsContactStack::Release()
{
    storage_.reset();
    newest_.clear();
    count_ = capacity_ = 0;
}

void CRunnerContactListener::BeginContact(b2Contact* contact)
{
    // Box2D does not solve sensor contacts, so PostSolve would not report them.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) world_->RecordContact(contact);
}

void CRunnerContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*)
{
    world_->RecordContact(contact);
}

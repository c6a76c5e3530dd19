// CPhysicsObject: the library body of one instance, where it sits against the instance, its previous
// position, its category slot and its fixtures by the small ids game code uses.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <map>

class CPhysicsWorld;

class CPhysicsObject {
public:
    CPhysicsObject(CPhysicsWorld* world, b2Body* body, int32_t slot, float offsetX, float offsetY);
    // Destroys the body in its world, unless the world let it go first (Detach).
    ~CPhysicsObject();
    CPhysicsObject(const CPhysicsObject&) = delete;
    CPhysicsObject& operator=(const CPhysicsObject&) = delete;

    int32_t AddFixture(b2Fixture* fixture);
    bool RemoveFixture(int32_t id);
    b2Fixture* FindFixture(int32_t id) const;
    float GetFriction(int32_t id) const;
    float GetDensity(int32_t id) const;
    float GetRestitution(int32_t id) const;
    void SetFriction(int32_t id, float value);
    void SetDensity(int32_t id, float value);
    void SetRestitution(int32_t id, float value);

    // Forces and impulses act on dynamic bodies only; points in metres.
    void ApplyForce(float x, float y, float fx, float fy);
    void ApplyImpulse(float x, float y, float ix, float iy);
    void ApplyLocalForce(float x, float y, float fx, float fy);
    void ApplyLocalImpulse(float x, float y, float ix, float iy);
    void ApplyTorque(float torque);
    void ApplyAngularImpulse(float impulse);
    // False (nothing changed) when the library would refuse the values.
    bool SetMassData(float mass, float centreX, float centreY, float inertia);

    // Metres, degrees, metres per second and degrees per second; values that are not finite are ignored.
    void SetPosition(float x, float y);
    void SetRotation(float degrees);
    void SetLinearVelocity(float vx, float vy);
    void SetAngularVelocity(float degreesPerSecond);

    // The body's fixtures and joints in the current draw colour (pixels per metre k).
    void DebugDraw(float pixelsPerMetre) const;
    void DrawFixtures(float k) const;
    void DrawJoints(float k) const;

    // The world is going and takes the body with it.
    void Detach() { body = nullptr; }

    b2Body* body;
    CPhysicsWorld* world;
    float offsetX, offsetY;     // pixels, in the body's unrotated frame
    float previousX, previousY; // metres
    int32_t categorySlot;
    int32_t nextFixtureId = 0;
    std::map<int32_t, b2Fixture*> fixtures;
};

// Wakes a body and every body touching it (what rests on a moved body must notice).
void PhysicsObject_WakeWithContacts(b2Body* body);

// CPhysicsFixture: a reusable shape with its material, bound to instances to make library fixtures; and
// the table of records by id (ids count up from 1 and are not given out again within a pass).
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

class CInstance;

enum class FixtureShape : int32_t { None, Circle, Box, Edge, Polygon, Chain };

// The library shape a record builds at each binding; the chain owns its vertices.
struct FixtureShapeStorage {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2ChainShape chain;
    const b2Shape* shape = nullptr;
};

class CPhysicsFixture {
public:
    explicit CPhysicsFixture(int32_t id);

    void SetCircleShape(float radius);
    void SetBoxShape(float halfWidth, float halfHeight);
    void SetEdgeShape(float x1, float y1, float x2, float y2);
    void SetPolygonShape();
    void SetChainShape(bool loop);
    // Appends a point in metres; false when the shape takes no more points (or a polygon stops being convex).
    bool AddPoint(float x, float y);
    // Every point must lie clockwise on the screen of every edge; raises the fatal error otherwise.
    bool CheckConvex();
    // Builds the library shape for a binding to the instance; false (after its error) when unusable.
    bool FinaliseShape(CInstance* instance, FixtureShapeStorage* out) const;
    int32_t PointCapacity() const { return pointCapacity; }

    float linearDamping = 0, angularDamping = 0;
    bool awake = true, kinematic = false, chainLoop = false;
    int32_t id = 0;
    FixtureShape shape = FixtureShape::None;
    float radius = 0, halfWidth = 0, halfHeight = 0;
    std::vector<b2Vec2> points; // metres
    // The definition's material and filter.
    float friction = 0.2f, restitution = 0, density = 0;
    bool sensor = false;
    int16_t group = 0;

private:
    void ClearShape();
    int32_t pointCapacity = 0;
};

CPhysicsFixture* PhysicsFixture_Create();
CPhysicsFixture* PhysicsFixture_Find(int32_t id);
bool PhysicsFixture_Delete(int32_t id);

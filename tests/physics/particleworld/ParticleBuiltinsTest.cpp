// The physics particle built-ins as game code calls them: units, flags, the group table, data written into
// buffers, the messages of their failures and the safe forms of what game code can get wrong.
#include "tests/physics/particleworld/ParticleWorldSupport.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSServices.h"

#include <cmath>

using namespace pwtest;

namespace {
// Calls go in through the built-ins in pixels and degrees, and P() reads the particle system
// directly in metres, so a wrong conversion cannot cancel itself out.
class ParticleBuiltins : public ParticleWorldTest {
protected:
    // A particle with flags and category at (x, y) pixels; its index.
    double Particle(double flags, double x, double y, double category, double vx = 0, double vy = 0)
    {
        // The helper takes the category before the velocity, the built-in takes it last. Colour
        // and alpha are fixed, and tests below rely on their bytes.
        return Call("physics_particle_create", {flags, x, y, vx, vy, 0x332211, 0.5, category});
    }
    double Box(double x, double y, double half)
    {
        // The order matters: begin sets the definition, the shape call fills it in, and end makes
        // the group and returns its table entry. Here half is in pixels and the particles get
        // category 5.
        Call("physics_particle_group_begin", {0, 0, x, y, 0, 0, 0, 0, 0xFFFFFF, 1, 1, 5});
        Call("physics_particle_group_box", {half, half});
        return Call("physics_particle_group_end", {});
    }
    physp::ParticleSystem& P() { return world_->Particles(); }
    ScriptValue PeekAt(int32_t buffer, int32_t offset, int32_t type)
    {
        ScriptValue v{};
        Buffer_Get(buffer)->Peek(offset, type, &v);
        return v;
    }
};
}

TEST_F(ParticleBuiltins, CreateStoresMetresColourBytesAndCategory)
{
    // Category 7, velocity (20, -10) pixels per second, which is stored as (2, -1) metres per
    // second.
    EXPECT_EQ(Particle(3, 100, 50, 7, 20, -10), 0);
    EXPECT_EQ(Particle(0, 0, 0, 0), 1);
    EXPECT_FLOAT_EQ(P().Position(0).x, 10.0f);
    EXPECT_FLOAT_EQ(P().Position(0).y, 5.0f);
    EXPECT_FLOAT_EQ(P().Velocity(0).x, 2.0f);
    EXPECT_FLOAT_EQ(P().Velocity(0).y, -1.0f);
    // The script's colour has red in its lowest byte, so 0x332211 gives red 0x11. Alpha is scaled
    // by 255 and cut: 0.5 * 255 = 127.5 becomes 127.
    const physp::Colour c = P().ColourOf(0);
    EXPECT_EQ(c.r, 0x11);
    EXPECT_EQ(c.g, 0x22);
    EXPECT_EQ(c.b, 0x33);
    EXPECT_EQ(c.a, 127);
    EXPECT_EQ(P().UserData(0), 7);
    EXPECT_EQ(P().Flags(0), 3u);
    EXPECT_EQ(Call("physics_particle_count", {}), 2);
    Call("physics_particle_delete", {0});
    Call("physics_particle_delete", {5}); // no such particle
    // The deletion shows in the count at once, with no world step in between.
    EXPECT_EQ(Call("physics_particle_count", {}), 1);
    EXPECT_EQ(Error(), "");
}

TEST_F(ParticleBuiltins, FlagsByIndexAndByCategory)
{
    for (int i = 0; i < 4; ++i) Particle(1, 10.0 * i, 0, i % 2 ? 2 : 3);
    // The new flags replace the old ones: particles 1 and 3 go from 1 to 8, not to 9.
    Call("physics_particle_set_category_flags", {2, 8});
    EXPECT_EQ(P().Flags(0), 1u);
    EXPECT_EQ(P().Flags(1), 8u);
    EXPECT_EQ(P().Flags(3), 8u);
    Call("physics_particle_set_category_flags", {0, 16});
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(P().Flags(i), 16u) << "category 0 reaches every particle";
    // Of these three calls only the first names a particle; 4 is one past the end and -1 lies
    // before the start, and both are ignored.
    Call("physics_particle_set_flags", {2, 4});
    Call("physics_particle_set_flags", {4, 4});
    Call("physics_particle_set_flags", {-1, 4});
    EXPECT_EQ(P().Flags(2), 4u);
    EXPECT_EQ(P().Flags(3), 16u);
}

TEST_F(ParticleBuiltins, RegionsDeleteTheParticlesInsideThem)
{
    // A 10 by 10 grid with 10 pixels between particles. Each stores its row * 10 + column as
    // category, so the survivors can be told apart after indices have moved.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) Particle(0, x * 10 + 3, y * 10 + 3, y * 10 + x);
    // A radius of 11 reaches the neighbours at 10 pixels but not the diagonal ones at about 14.1,
    // so 5 particles go.
    Call("physics_particle_delete_region_circle", {53, 53, 11}); // the centre and its 4 neighbours
    EXPECT_EQ(P().Count(), 95);
    // The last two arguments are half extents: the box covers 2 to 14 on both axes.
    Call("physics_particle_delete_region_box", {8, 8, 6, 6}); // (3,3), (13,3), (3,13), (13,13)
    EXPECT_EQ(P().Count(), 91);
    const int32_t list = DS_CreateList();
    // The list holds x and y in turn, so the ninth value has no partner and must be left out
    // without an error.
    for (double v : {60.0, 60.0, 100.0, 60.0, 100.0, 100.0, 60.0, 100.0, 7.0}) { // a square, and an odd item
        ScriptValue item = Value_MakeReal(v);
        DS_GetList(list)->Add(&item);
    }
    Call("physics_particle_delete_region_poly", {double(list)}); // x, y of 63..93: 16 particles
    EXPECT_EQ(P().Count(), 75);
    for (int32_t i = 0; i < P().Count(); ++i) {
        // Columns and rows 6 to 9 are the ones at 63 to 93, so no survivor may have both.
        const int id = P().UserData(i);
        EXPECT_FALSE(id % 10 >= 6 && id / 10 >= 6) << id;
    }
    Call("physics_particle_delete_region_circle", {0, 0, -5}); // refused before it reaches the library
    DS_ClearList(list);
    // A list with no points removes nothing and is no error, unlike the list that does not exist,
    // below.
    Call("physics_particle_delete_region_poly", {double(list)});
    EXPECT_EQ(P().Count(), 75);
    EXPECT_EQ(Error(), "");
    Call("physics_particle_delete_region_poly", {999});
    EXPECT_TRUE(Reported("Data structure with index does not exist."));
}

TEST_F(ParticleBuiltins, GroupsShapesAndTheGroupTable)
{
    Call("physics_particle_group_begin", {2, 4, 100, 200, 90, 10, 0, 45, 0x0000FF, 0.5, 0.7, 9});
    // A reference, not a copy: the checks further down see what later shape calls do to the same
    // pending group.
    const PhysicsParticleGroupPending& pending = world_->PendingGroup();
    EXPECT_FLOAT_EQ(pending.def.position.x, 10);
    // The script's 90 degrees are stored as minus half pi, while the angular velocity keeps its
    // sign.
    EXPECT_FLOAT_EQ(pending.def.angle, -PHYSICS_PI / 2);
    EXPECT_FLOAT_EQ(pending.def.angularVelocity, PHYSICS_PI / 4) << "not negated";
    EXPECT_EQ(pending.def.colour.r, 255);
    EXPECT_EQ(pending.def.colour.a, 127);
    EXPECT_TRUE(pending.def.destroyAutomatically);
    Call("physics_particle_group_circle", {-30});
    // The sign of the radius is dropped: -30 pixels become 3 m.
    EXPECT_FLOAT_EQ(pending.circle.m_radius, 3);
    const double a = Call("physics_particle_group_end", {});
    // Ending a group does not clear what is pending, so a second end without a begin makes another
    // group alike.
    const double b = Call("physics_particle_group_end", {});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_GT(Call("physics_particle_group_count", {a}), 0);
    EXPECT_EQ(Call("physics_particle_group_count", {a}), Call("physics_particle_group_count", {b}))
        << "the same definition and shape twice";
    EXPECT_EQ(Call("physics_particle_get_group_flags", {b}), 4);
    EXPECT_NEAR(Call("physics_particle_group_get_x", {a}), 100, 1e-3);
    // The getter turns radians into degrees but does not flip the sign back: 90 went in, -90 comes
    // out.
    EXPECT_NEAR(Call("physics_particle_group_get_angle", {a}), -90, 1e-3);
    // The centre is worked out from the particles that fill the circle, so it is close to the
    // given position but not exact.
    EXPECT_NEAR(Call("physics_particle_group_get_centre_y", {a}), 200, 10);
    EXPECT_NEAR(Call("physics_particle_group_get_vel_x", {a}), 10, 5);
    EXPECT_GT(Call("physics_particle_group_get_mass", {a}), 0);

    // Table sizes 0 -> 1 -> 3 -> 6 as groups are ended without deleting.
    EXPECT_EQ(world_->GroupTableSize(), 3);
    // The third group takes the last free entry of three; the fourth, below, makes the table grow.
    Call("physics_particle_group_end", {});
    EXPECT_EQ(world_->GroupTableSize(), 3);
    Call("physics_particle_group_end", {});
    EXPECT_EQ(world_->GroupTableSize(), 6);

    // Box: a half extent of 0 counts as 1 pixel.
    Call("physics_particle_group_box", {0, 20});
    // The half extent of 1 pixel is 0.1 m, so the bottom edge is 0.2 m long.
    EXPECT_FLOAT_EQ(pending.box.m_vertices[1].x - pending.box.m_vertices[0].x, 0.2f) << "2 pixels wide";
    // Polygon: at most 8 points.
    Call("physics_particle_group_polygon", {0});
    // Points arrive 1 m apart, from 0 to 9; the eighth, at 7 m, is the last one kept.
    for (int i = 0; i < 10; ++i) Call("physics_particle_group_add_point", {10.0 * i, 0});
    EXPECT_EQ(pending.points.size(), 8u);
    EXPECT_FLOAT_EQ(pending.points.back().x, 7);
    // Collinear points reach no library check: an empty group.
    const double line = Call("physics_particle_group_end", {});
    EXPECT_EQ(Call("physics_particle_group_count", {line}), 0);

    const double na = Call("physics_particle_group_count", {a}), nb = Call("physics_particle_group_count", {b});
    // The second group's particles move into the first, which frees the second's entry.
    Call("physics_particle_group_join", {a, b});
    EXPECT_EQ(Call("physics_particle_group_count", {a}), na + nb);
    EXPECT_EQ(Call("physics_particle_group_count", {b}), 0) << "the entry is free";
    // The pending shape is still the line, so this group is empty as well and adds nothing to the
    // count at the end.
    EXPECT_EQ(Call("physics_particle_group_end", {}), b) << "and taken again first";
    // Deleting a group takes its particles along, here its own and those it got from the join.
    Call("physics_particle_group_delete", {a});
    EXPECT_EQ(Call("physics_particle_group_count", {a}), 0);
    EXPECT_EQ(P().Count(), 2 * nb) << "the two later circles";
}

TEST_F(ParticleBuiltins, GroupGettersGiveZeroForNoGroup)
{
    const double g = Box(0, 0, 20);
    Call("physics_particle_group_delete", {g});
    const char* getters[] = {"physics_particle_group_count",       "physics_particle_group_get_mass",
                             "physics_particle_group_get_inertia", "physics_particle_group_get_centre_x",
                             "physics_particle_group_get_centre_y", "physics_particle_group_get_vel_x",
                             "physics_particle_group_get_vel_y",   "physics_particle_group_get_ang_vel",
                             "physics_particle_group_get_x",       "physics_particle_group_get_y",
                             "physics_particle_group_get_angle",   "physics_particle_get_group_flags"};
    for (const char* name : getters)
        for (double group : {g, -1.0, 50.0}) EXPECT_EQ(Call(name, {group}), 0) << name << " " << group;
    // Calls that change a group ignore a missing one just as quietly.
    Call("physics_particle_set_group_flags", {50, 1});
    Call("physics_particle_group_join", {-1, 50});
    Call("physics_particle_group_delete", {50});
    EXPECT_EQ(Error(), "");
}

TEST_F(ParticleBuiltins, AGroupTheSystemLetGoAnswersNoGroupAndKeepsItsEntry)
{
    const double g = Box(0, 0, 3);
    const double n = Call("physics_particle_group_count", {g});
    ASSERT_GT(n, 0);
    // The circle covers the whole box, so the group loses its last particle without group_delete
    // being called.
    Call("physics_particle_delete_region_circle", {0, 0, 100});
    EXPECT_EQ(Call("physics_particle_group_count", {g}), 0);
    EXPECT_EQ(Call("physics_particle_group_get_mass", {g}), 0);
    // These calls must notice that the group is gone, although its table entry is still taken.
    Call("physics_particle_set_group_flags", {g, 3});
    Call("physics_particle_group_join", {g, g});
    Call("physics_particle_group_delete", {g});
    EXPECT_EQ(Call("physics_particle_group_get_x", {g}), 0);
    // Entry 0 is not given out again, even after the group_delete above. Contrast a join or a
    // delete of a living group, where the entry is reused.
    EXPECT_EQ(Box(0, 0, 3), 1) << "the entry stays taken";
}

TEST_F(ParticleBuiltins, DataFlagsSelectFieldsInTheirOrderFromTheBufferPosition)
{
    Particle(0x21, 10, 20, -4, 30, 60);
    Particle(0x02, 50, 70, 9);
    // Room for 64 bytes that cannot grow, so the offsets below must stay within it.
    const int32_t buffer = Buffer_Create(64, 0, 1); // fixed
    Buffer_Get(buffer)->Seek(0, 4);
    // Flags 1, 4 and 16 pick the particle flags, the velocity and the category: 4 + 8 + 4 = 16
    // bytes per particle. Starting at 4, the second record begins at 20 and has its category at
    // 32. The result is -1 on success too, so it tells the caller nothing.
    EXPECT_EQ(Call("physics_particle_get_data", {double(buffer), 1 | 4 | 16}), -1);
    // Writing starts at the buffer's position but does not move it, so another call would write
    // over the same bytes.
    EXPECT_EQ(Buffer_Get(buffer)->position, 4);
    EXPECT_EQ(PeekAt(buffer, 4, BUFFER_U32).real, 0x21);
    EXPECT_FLOAT_EQ(PeekAt(buffer, 8, BUFFER_F32).real, 30) << "pixels per second";
    EXPECT_FLOAT_EQ(PeekAt(buffer, 12, BUFFER_F32).real, 60);
    EXPECT_EQ(PeekAt(buffer, 16, BUFFER_S32).real, -4);
    EXPECT_EQ(PeekAt(buffer, 20, BUFFER_U32).real, 2);
    EXPECT_EQ(PeekAt(buffer, 32, BUFFER_S32).real, 9);

    Call("physics_particle_get_data_particle", {1, double(buffer)});
    // Registered with two arguments: called with two, the flags read as unset and nothing is written.
    EXPECT_EQ(PeekAt(buffer, 4, BUFFER_U32).real, 0x21);
    int32_t n = 0;
    BuiltinFunction f = nullptr;
    // The function is fetched from the table and called directly, since the third argument does
    // not get through an ordinary call.
    Code_Function_Find("physics_particle_get_data_particle", &n);
    Code_Function_GetInfo(n, nullptr, &f, nullptr, nullptr);
    // Flags 2 and 8 pick the position, two floats, and then the colour as one 32-bit value.
    ScriptValue args[3] = {Value_MakeReal(1), Value_MakeReal(buffer), Value_MakeReal(2 | 8)};
    ScriptValue result = Value_MakeReal(0);
    f(result, nullptr, nullptr, 3, args);
    EXPECT_FLOAT_EQ(PeekAt(buffer, 4, BUFFER_F32).real, 50);
    EXPECT_FLOAT_EQ(PeekAt(buffer, 8, BUFFER_F32).real, 70);
    // Packed with alpha on top and blue lowest, so red and blue trade places against the script's
    // colour: 0x332211 with alpha 127 reads as 0x7F112233.
    EXPECT_EQ(PeekAt(buffer, 12, BUFFER_U32).real, 127.0 * 16777216 + 0x11 * 65536 + 0x22 * 256 + 0x33);

    // Groups: the group's own range.
    const double g = Box(0, 0, 2);
    const double count = Call("physics_particle_group_count", {g});
    // Back to the start, so the group's data covers the older bytes.
    Buffer_Get(buffer)->Seek(0, 0);
    Call("physics_particle_group_get_data", {g, double(buffer), 16});
    // The two loose particles come first in the system with categories -4 and 9; reading 5 from
    // the first value on shows that the data begins at the group's own particles. At 4 bytes each,
    // 16 values fill the buffer.
    for (int i = 0; i < int(count) && i < 16; ++i) EXPECT_EQ(PeekAt(buffer, 4 * i, BUFFER_S32).real, 5) << i;
    Buffer_Delete(buffer);
}

TEST_F(ParticleBuiltins, FailuresReportTheirMessages)
{
    Particle(0, 0, 0, 0);
    struct Case {
        const char* name;
        // No buffer 42 exists. The third case has no group 0 either, yet the buffer is what gets
        // reported, so it is checked first.
        std::vector<double> args;
        const char* message;
    } cases[] = {
        {"physics_particle_get_data", {42, 1}, "Illegal Buffer Index"},
        {"physics_particle_get_data_particle", {0, 42}, "Illegal Buffer Index"},
        {"physics_particle_group_get_data", {0, 42, 1}, "Illegal Buffer Index"},
    };
    for (const Case& c : cases) {
        Call(c.name, c.args);
        EXPECT_TRUE(Reported(c.message)) << c.name;
    }
    // The world itself still exists in the fixture; the current room just no longer has one.
    CurrentWorld() = nullptr;
    struct NoWorld {
        const char* name;
        std::vector<double> args;
        // The name in the message is not always the name that was called:
        // physics_particle_get_data reports itself as physics_particle_data.
        const char* reported;
        // The two draws and the density setter give -99, the other calls here -1.
        double result;
    } noWorld[] = {
        {"physics_particle_draw", {0, 0, 0, 0}, "physics_particles_draw", -99},
        {"physics_particle_draw_ext", {0, 0, 0, 0, 1, 1, 0, 0, 1}, "physics_particles_draw", -99},
        {"physics_particle_get_data", {0, 1}, "physics_particle_data", -1},
        {"physics_particle_get_max_count", {}, "physics_particle_max_count", -1},
        {"physics_particle_get_gravity_scale", {}, "physics_particle_gravity_scale", -1},
        {"physics_particle_create", {0, 0, 0, 0, 0, 0, 1, 0}, "physics_particle_create", -1},
        {"physics_particle_group_end", {}, "physics_particle_group_end", -1},
        {"physics_particle_group_get_ang_vel", {0}, "physics_particle_group_get_ang_vel", -1},
        {"physics_particle_set_density", {2}, "physics_particle_set_density", -99},
    };
    for (const NoWorld& c : noWorld) {
        EXPECT_EQ(Call(c.name, c.args), c.result) << c.name;
        EXPECT_TRUE(Reported(std::string(c.reported) + "() The current room does not have a physics world representation"))
            << c.name;
    }
}

TEST_F(ParticleBuiltins, CountsFromGameCodeAreCapped)
{
    Call("physics_particle_set_max_count", {2});
    EXPECT_EQ(Call("physics_particle_get_max_count", {}), 2);
    Particle(0, 0, 0, 0), Particle(0, 0, 0, 0);
    // The index -1 means no particle was made; game code has to check for it, as nothing is
    // reported.
    EXPECT_EQ(Particle(0, 0, 0, 0), -1) << "the game's own maximum: no message";
    EXPECT_EQ(Error(), "");
    // A group that does not fit is refused as a whole, and unlike a single particle it does report
    // an error.
    EXPECT_EQ(Box(0, 0, 10), -1);
    EXPECT_TRUE(Reported("physics_particle_group_end()"));

    Call("physics_particle_set_max_count", {1e9});
    EXPECT_TRUE(Reported("physics_particle_set_max_count()"));
    // The request is cut down to the limit rather than refused, so the maximum has still changed.
    EXPECT_EQ(Call("physics_particle_get_max_count", {}), physp::ParticleSystem::kCountLimit);
    // A maximum of 0 takes the game's own limit away and leaves the fixed one.
    Call("physics_particle_set_max_count", {0});
    Call("physics_particle_set_radius", {0.1}); // 0.01 m: a group of 1,000 x 1,000 pixels passes the limit
    Call("physics_particle_group_begin", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0});
    Call("physics_particle_group_box", {500, 500});
    EXPECT_EQ(Call("physics_particle_group_end", {}), -1);
    EXPECT_TRUE(Reported("physics_particle_group_end()"));
    // The group was refused before it made a single particle; the two from the start are still the
    // only ones.
    EXPECT_EQ(P().Count(), 2);
    while (P().Count() < physp::ParticleSystem::kCountLimit) P().CreateParticle(physp::ParticleDef{});
    // At the fixed limit the same -1 comes with a message, unlike at the game's own maximum above.
    EXPECT_EQ(Particle(0, 0, 0, 0), -1);
    EXPECT_TRUE(Reported("physics_particle_create()"));
}

TEST_F(ParticleBuiltins, SystemParametersInPixelsWhereTheyAreLengths)
{
    Call("physics_particle_set_radius", {15});
    EXPECT_FLOAT_EQ(P().Radius(), 1.5f);
    EXPECT_NEAR(Call("physics_particle_get_radius", {}), 15, 1e-4);
    // Density, damping and gravity scale are not lengths and must come back unscaled.
    Call("physics_particle_set_density", {2});
    Call("physics_particle_set_damping", {0.5});
    Call("physics_particle_set_gravity_scale", {0.25});
    EXPECT_EQ(Call("physics_particle_get_density", {}), 2);
    EXPECT_EQ(Call("physics_particle_get_damping", {}), 0.5);
    EXPECT_EQ(Call("physics_particle_get_gravity_scale", {}), 0.25);
}

TEST_F(ParticleBuiltins, TheWorldsUpdateStepsTheParticles)
{
    Call("physics_particle_set_gravity_scale", {0.5});
    Particle(0, 100, 0, 0);
    world_->Update(60, false);
    // Gravity adds to y, so a positive speed is downwards: 10 * 0.5 / 60 is about 0.083 m/s.
    EXPECT_NEAR(P().Velocity(0).y, 5.0f / 60.0f, 1e-5) << "one step of 1/60 s at 10 m/s^2 times 0.5";
    world_->paused = true;
    world_->Update(60, false);
    // Paused, the second update leaves the speed as it was; another step would have doubled it.
    EXPECT_NEAR(P().Velocity(0).y, 5.0f / 60.0f, 1e-5);
}

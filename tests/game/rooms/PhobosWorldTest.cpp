// The Phobos assault rooms' world as their code needs it: in rm_CPho_1 the guard post's barrier stands
// across the carrier's road, which carries the carrier from well before its drop-off zone to the stop
// zone; in rm_CPho_2 each solar plant stands clear of the frame, boxed as it stands, under a shield whose
// emitter is signalled by a power generator of its own; in rm_CPho_4 the rock droppers hang in rows inside
// the frame, each pulse trigger stands just above the spawner it drives and each spawner sends its pods to
// a spawn area of its own (not all five to one spot).
#include "tests/game/rooms/EarlyRoomsFixture.h"

#include "runner/instance/RoomInstances.h"

#include <set>

using namespace kit;
using namespace early_rooms;

namespace {

bool SolidAt(double px, double py) { return collision_point(px, py, obj_Blockout_Col_Parent, false, true) != noone; }

} // namespace

class PhobosWorld : public GameHarness {};

TEST_F(PhobosWorld, TheGuardPostBarsTheCarriersRoadAndEachSolarPlantHasAShieldOfItsOwn)
{
    bool road = false, roadBefore = false, roadAtStop = false, barrierOnRoad = false;
    double barrierX = -1;
    std::vector<std::string> plants;
    std::set<double> emittersSignalled;
    Tour tour;
    tour.rooms = {rm_CPho_1, rm_CPho_2};
    tour.read = [&](int32_t room, int) {
        if (room == rm_CPho_1) {
            // The drop-off zone (2008, 1632) and the stop zone (2792, 1648) over the road.
            road = SolidAt(2008, 1670);
            roadBefore = SolidAt(2008 - 200, 1670);
            roadAtStop = SolidAt(2792, 1670);
            Value wall = of(Value(120127))[barrier];
            ASSERT_TRUE(instance_exists(wall).Int());
            barrierX = Value(of(wall)[x]).Real();
            barrierOnRoad = SolidAt(barrierX, Value(of(wall)[bbox_bottom]).Real() + 2);
            return;
        }
        for (double power : {120439, 120440, 120441, 120442, 120443})
            for (double emitter : RoomQueue(of(Value(power))[target])) emittersSignalled.insert(emitter);
        for (double plant : {120466, 120467, 120468, 120469, 120470}) {
            Value p = plant;
            double px = Value(of(p)[x]).Real(), py = Value(of(p)[y]).Real();
            Value shield = collision_rectangle(of(p)[bbox_left], of(p)[bbox_top], of(p)[bbox_right], of(p)[bbox_bottom],
                                               obj_Turret_Shield_2, false, true);
            Value emitter = instance_position(px, py, obj_Turret_Emitter_2);
            std::string why;
            if (px < 64 || px > 3776 || py < 64 || py > 2496) why += " within the frame";
            // Its box (what a shot is aimed at) is the plant standing on its foot.
            if (Value(of(p)[bbox_bottom]).Real() > py + 1 || Value(of(p)[bbox_top]).Real() > py - 30) why += " boxed below its foot";
            if (shield == noone) why += " under no shield";
            if (emitter == noone) why += " under no emitter";
            else if (!emittersSignalled.count(Value(of(emitter)[id]).Real())) why += " its emitter signalled by no generator";
            if (!why.empty()) plants.push_back(std::to_string(int64_t(plant)) + why);
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 2u) << console.substr(0, 3000);
    EXPECT_TRUE(road && roadBefore && roadAtStop) << "the road under the drop-off " << road << ", 200 pixels before it "
                                                  << roadBefore << ", under the stop zone " << roadAtStop;
    EXPECT_GT(barrierX, 2008);
    EXPECT_LT(barrierX, 2792);
    EXPECT_TRUE(barrierOnRoad) << "the barrier at " << barrierX << " does not stand on the road";
    EXPECT_TRUE(plants.empty()) << ::testing::PrintToString(plants);
}

TEST_F(PhobosWorld, TheRockfallsDroppersHangInRowsAndEachSpawnerHasItsOwnPulseAndSpawnArea)
{
    std::vector<std::string> faults;
    int droppers = 0;
    Tour tour;
    tour.rooms = {rm_CPho_4};
    tour.read = [&](int32_t, int) {
        droppers = instance_number(obj_Rock_Dropper).Int();
        for (int k = 0; k < droppers; ++k) {
            Value d = instance_find(obj_Rock_Dropper, k);
            double dx = Value(of(d)[x]).Real(), dy = Value(of(d)[y]).Real();
            if (dx < 64 || dx + 128 > 3776 || dy < 320 || dy > 1600)
                faults.push_back("dropper " + std::to_string(int64_t(Value(of(d)[id]).Real())) + " at " +
                                 std::to_string(int(dx)) + "," + std::to_string(int(dy)));
        }
        for (double pulse : {121141, 121142, 121143, 121144}) {
            Value p = pulse;
            std::vector<double> driven = RoomQueue(of(p)[target]);
            if (driven.size() != 1) {
                faults.push_back("pulse " + std::to_string(int64_t(pulse)) + " drives no single spawner");
                continue;
            }
            Value s = driven[0];
            double above = Value(of(s)[y]).Real() - Value(of(p)[y]).Real();
            if (Value(of(s)[x]).Real() != Value(of(p)[x]).Real() || above < 48 || above > 80)
                faults.push_back("pulse " + std::to_string(int64_t(pulse)) + " not just above its spawner");
        }
        std::set<double> areas;
        for (int32_t spawner : {121096, 121097, 121098, 121099, 121100}) {
            CInstance* s = Instance_FindById(spawner);
            if (s) areas.insert(Value::Copy(s->GetVariableRef(SlotOfName("spawn_area"))).Real());
        }
        if (areas.size() != 5 || areas.count(-4)) faults.push_back("the five spawners share spawn areas");
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 1u) << console.substr(0, 3000);
    EXPECT_EQ(droppers, 29);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

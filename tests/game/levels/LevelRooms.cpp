// The rooms' visits on one run of the game: a tour stop a room, each stop's frames handed to its visit.
#include "tests/game/levels/LevelRooms.h"

#include "runner/rooms/RoomTable.h"
#include "tests/game/levels/LevelVisit.h"

namespace levels {

std::vector<Layout> LevelRoomsFixture::VisitRooms(const std::vector<LevelRoom>& rooms)
{
    Drawing();
    std::vector<LevelVisit> visits;
    for (const LevelRoom& room : rooms) visits.emplace_back(room.name);
    CeresTour tour;
    // The road to the title room, then each room's visit and the way back.
    tour.frameLimit = 600 + int(rooms.size()) * (LevelVisit::kSettleFrame + 2 * LevelVisit::kRestFrames + 100);
    for (size_t i = 0; i < rooms.size(); ++i) {
        CeresStop stop;
        stop.room = rooms[i].index;
        stop.step = [&visits, i](int frame) { return visits[i].Frame(frame); };
        tour.stops.push_back(stop);
    }
    Tour(tour);
    std::string entered;
    for (int32_t room : tour.rooms) entered += std::string(entered.empty() ? "" : ", ") + (Room_GetName(room) ? Room_GetName(room) : "?");
    std::vector<Layout> layouts;
    for (size_t i = 0; i < rooms.size(); ++i) {
        layouts.push_back(visits[i].Read());
        if (i >= tour.next)
            layouts.back().problems.push_back("the visit did not finish in " + std::to_string(tour.frameLimit) +
                                              " frames; the rooms entered: " + entered);
    }
    return layouts;
}

} // namespace levels

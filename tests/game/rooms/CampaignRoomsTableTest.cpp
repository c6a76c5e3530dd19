// Every placed-instance creation code of the Phobos and Mars campaign rooms run on a stand-in instance (the
// harness instance, its fields fresh before each code): each value it writes, each id it appends to a queue
// or a list, in order and one call per id, as its row gives; and the room functions bound under their rooms'
// names, no code left out of the rows.
#include "tests/game/harness/GameHarness.h"
#include "tests/game/rooms/RoomReaders.h"

#include "game/kit/GameFunctions.h"
#include "tests/game/rooms/CampaignRoomCodes.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

using campaign_rooms::Op;

std::string CampaignCodeName(const campaign_rooms::Code& row)
{
    return "rux_RoomCC_" + std::string(row.room) + "_" + std::to_string(row.code) + "_Create";
}

// A number as the spy writes an argument (a whole number without a point).
std::string CampaignNumberText(double number)
{
    std::ostringstream text;
    if (number == std::floor(number)) text << static_cast<int64_t>(number);
    else text << number;
    return text.str();
}

std::vector<double> CampaignDrain(const kit::Value& structure, bool queue)
{
    return queue ? RoomQueue(structure) : RoomList(structure);
}

// What one code's run left, against its row.
struct CampaignCodeRun {
    std::string name;
    bool found = false;
    std::map<std::string, kit::Value> values;           // the scalar fields, read back
    std::map<std::string, std::vector<double>> filled;  // the queues and lists, read back
    std::vector<std::pair<std::string, std::string>> appends; // (built-in, id) in call order
};

} // namespace

class CampaignRoomsTable : public GameHarness {};

TEST_F(CampaignRoomsTable, EveryPlacedInstanceCodeWritesAndAppendsWhatItsRowGives)
{
    using namespace kit;
    const auto& codes = campaign_rooms::Codes();
    std::vector<CampaignCodeRun> runs(codes.size());
    double speed = 0;
    SpyOn("ds_queue_enqueue");
    SpyOn("ds_list_add");
    OnCreate([&] {
        speed = Value(room_speed).Real();
        for (size_t n = 0; n < codes.size(); ++n) {
            const auto& row = codes[n];
            CampaignCodeRun& run = runs[n];
            run.name = CampaignCodeName(row);
            std::map<std::string, Op> fields;
            for (const auto& s : row.statements)
                if (s.op != Op::Call) fields[s.field] = s.op;
            for (const char* script_field : {"spawn_limit", "spawn_obj", "POD_SHIELD", "trigger_time"})
                fields.emplace(script_field, Op::Set);
            for (const auto& [field, op] : fields) {
                if (op == Op::Enqueue) SetInstance(field, ds_queue_create());
                else if (op == Op::ListAdd) SetInstance(field, ds_list_create());
                else SetInstance(field, Value(-1000));
            }
            int32_t index = CodeIndexOf(run.name.c_str());
            if (index < 0) continue;
            run.found = true;
            size_t before = SpiedCalls().size();
            auto function = reinterpret_cast<void (*)(CInstance*, CInstance*)>(FunctionTable()[index].function);
            CInstance* self = g_Game.context.self;
            function(self, self);
            for (size_t c = before; c < SpiedCalls().size(); ++c)
                run.appends.emplace_back(SpiedCalls()[c].name, SpiedCalls()[c].args.back());
            for (const auto& [field, op] : fields) {
                if (op == Op::Enqueue || op == Op::ListAdd) run.filled[field] = CampaignDrain(Instance(field), op == Op::Enqueue);
                else run.values[field] = Instance(field);
            }
        }
    });
    Run(1);
    ASSERT_GT(speed, 0);

    for (size_t n = 0; n < codes.size(); ++n) {
        const auto& row = codes[n];
        const CampaignCodeRun& run = runs[n];
        SCOPED_TRACE(run.name + " on " + std::to_string(row.instance) + " " + row.object);
        ASSERT_TRUE(run.found);
        // The last write of each field is what stays; the scripts write as the defence level 0 (no control
        // panel here) has them.
        std::map<std::string, Value> expected;
        std::map<std::string, std::vector<double>> filled;
        std::vector<std::pair<std::string, std::string>> appends;
        for (const auto& s : row.statements) {
            switch (s.op) {
            case Op::Set: expected[s.field] = Value(s.number); break;
            case Op::Text: expected[s.field] = Value(s.text); break;
            case Op::RoomSpeedTimes: expected[s.field] = Value(speed * s.number); break;
            case Op::Enqueue:
            case Op::ListAdd:
                filled[s.field].push_back(s.number);
                appends.emplace_back(s.op == Op::Enqueue ? "ds_queue_enqueue" : "ds_list_add", CampaignNumberText(s.number));
                break;
            case Op::Call:
                if (std::string(s.field) == "setup_def_basic") {
                    expected["spawn_limit"] = Value(1);
                    expected["spawn_obj"] = Value(obj_Ai_New_Pod);
                } else {
                    ASSERT_EQ(std::string(s.field), "set_def_Board_time");
                    expected["trigger_time"] = Value(20 * s.number);
                }
                break;
            }
        }
        for (const auto& [field, value] : run.values) {
            auto want = expected.find(field);
            Value got = run.values.at(field);
            if (want == expected.end()) {
                EXPECT_EQ(got.Real(), -1000) << field << " written by no statement of the row";
            } else if (want->second.IsString()) {
                ASSERT_TRUE(got.IsString()) << field;
                EXPECT_EQ(got.Text(), want->second.Text()) << field;
            } else {
                ASSERT_FALSE(got.IsString()) << field;
                EXPECT_DOUBLE_EQ(got.Real(), want->second.Real()) << field;
            }
        }
        EXPECT_EQ(run.filled, filled);
        EXPECT_EQ(run.appends, appends);
    }
}

TEST_F(CampaignRoomsTable, EveryCampaignRoomsFunctionIsARowOrARoomBody)
{
    using namespace kit;
    std::set<std::string> rows;
    for (const auto& row : campaign_rooms::Codes()) EXPECT_TRUE(rows.insert(CampaignCodeName(row)).second) << row.code;
    std::set<std::string> roomBodies, placed;
    for (const auto& record : FunctionTable()) {
        std::string name = record.name;
        for (const char* prefix : {"rux_Room_rm_CPho_", "rux_Room_rm_CMar_"})
            if (name.rfind(prefix, 0) == 0) roomBodies.insert(name);
        for (const char* prefix : {"rux_RoomCC_rm_CPho_", "rux_RoomCC_rm_CMar_"})
            if (name.rfind(prefix, 0) == 0) placed.insert(name);
    }
    EXPECT_EQ(placed, rows);
    std::set<std::string> bodies;
    for (int n = 1; n <= 8; ++n) bodies.insert("rux_Room_rm_CPho_" + std::to_string(n) + "_Create");
    for (int n = 1; n <= 12; ++n) bodies.insert("rux_Room_rm_CMar_" + std::to_string(n) + "_Create");
    EXPECT_EQ(roomBodies, bodies);
    EXPECT_EQ(rows.size(), 606u);
}

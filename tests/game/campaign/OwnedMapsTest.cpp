// What the map's objective list and after-action report free when their room ends: the room change that
// follows removes them without their Destroy, so their bone maps go in their Room End.
#include "tests/game/campaign/CampaignFixture.h"

TEST_F(CampaignTest, TheObjectiveListAndTheReportFreeTheirBoneMapsWhenTheirRoomEnds)
{
    Map();
    std::vector<std::vector<double>> seen; // per object: the map made, after the room end, the variable then
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        for (int32_t object : {obj_Objective_List, obj_Report}) {
            Value made = instance_create(630, 312, object);
            Value map = of(made)[bone_map];
            double before = Real(ds_exists(map, ds_type_map));
            Perform(made, ev_other, ev_room_end);
            seen.push_back({before, Real(ds_exists(map, ds_type_map)), Real(of(made)[bone_map])});
        }
    });
    RunCatalogue(2);
    const double none = Real(noone);
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{{1, 0, none}, {1, 0, none}}));
    EXPECT_TRUE(NoErrors()) << console.substr(0, 3000);
}

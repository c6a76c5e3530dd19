// The target contest flown on the game's own file: in the second stage of the third asteroid trial the
// rival pilot flies to the targets and shoots them while the player's ship only waits at its spawn, and the
// HUD's score panel shows the rival's hits climbing.
#include "tests/game/rooms/TrialRoomsFixture.h"

#include <regex>

TEST_F(TrialRooms, TheRivalOfATargetStageShootsTargetsAndTheScorePanelShowsItsHits)
{
    using namespace kit;
    double startAlly = -1, startTargets = -1, endPlayer = -1, endAlly = -1, endTargets = -1;
    trial_rooms::Stop stop;
    stop.room = rm_Ast_3_b;
    stop.read = [&](trial_rooms::Visit&) {
        startAlly = Value(of(obj_Objective_Controller)[score_ally]).Real();
        startTargets = Value(instance_number(obj_Target_Large)).Real();
        harness::InstallSpies(); // the game's own file has no harness instance to install them
    };
    stop.act = [] {};
    stop.stepsAfter = 900;
    stop.readAfter = [&](trial_rooms::Visit&) {
        endPlayer = Value(of(obj_Objective_Controller)[score_player]).Real();
        endAlly = Value(of(obj_Objective_Controller)[score_ally]).Real();
        endTargets = Value(instance_number(obj_Target_Large)).Real();
    };
    SpyOn("draw_text");
    Drawing();
    auto visits = RunTour({stop});
    ASSERT_EQ(visits.size(), 1u) << console.substr(0, 4000);
    trial_rooms::ExpectCleanConsole(console);
    EXPECT_EQ(startAlly, 0);
    EXPECT_EQ(endPlayer, 0); // the ship never fired
    EXPECT_GE(endAlly, 2) << console.substr(0, 4000);
    EXPECT_LT(endTargets, startTargets);
    EXPECT_NE(console.find("Scores - player: 0 ally: 1\n"), std::string::npos);

    // The panel's text, "player - ally", as the control panel drew it frame by frame.
    const std::regex panel(R"(^(\d+) - (\d+)$)");
    double firstShown = -1, lastShown = -1;
    for (const auto& call : SpiedCalls()) {
        std::smatch m;
        if (call.args.size() < 3 || !std::regex_match(call.args[2], m, panel)) continue;
        if (firstShown < 0) firstShown = std::stod(m[2]);
        lastShown = std::stod(m[2]);
        EXPECT_EQ(m[1], "0");
    }
    EXPECT_EQ(firstShown, 0);
    EXPECT_EQ(lastShown, endAlly);
}

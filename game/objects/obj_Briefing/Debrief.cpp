// The debriefing's results: the retries and secrets of the mission, the score keeper's commit, the three
// medals with their money, and the results text the screen shows.
#include "game/kit/Kit.h"

// Runs one step after alarm 11 has set up a debriefing. It compares this mission's results with
// the medal flags that Create read, so a medal already held is neither announced nor paid again.
// The finished text goes into debrief_text for the Draw event.
VARIABLES(SUCCESS, bronze_Medal, current_Bronze_Medal, current_Gold_Medal, current_Silver_Medal,
          current_briefing, debrief_text, found_secrets, gold_Medal, mission_secrets_map, money, num_Story,
          retry_count, silver_Medal, total_retries, total_secrets);

EVENT(obj_Briefing, Alarm, 0)
{
    total_retries = of(obj_Score_Keeper)[retry_count];
    found_secrets = 0;
    Value secrets = of(obj_Score_Keeper)[mission_secrets_map];
    total_secrets = ds_map_size(secrets);
    Value key = ds_map_find_first(secrets);
    for (Value i = 0; i < total_secrets; i += 1) {
        // Only secrets with a true value count as found; the size of the map gives the total.
        if (!is_undefined(key) && ds_map_find_value(secrets, key)) found_secrets += 1;
        key = ds_map_find_next(secrets, key);
    }
    // The keeper's alarm fires after this event, so the retries and secrets are read before it
    // runs.
    of(obj_Score_Keeper)[alarm][0] = 1;
    // Art ending in 0 is a medal not held and in 2 one held before; a medal won now is switched to
    // the art ending in 1 below.
    skeleton_attachment_set("Medal1", current_Bronze_Medal > 0.5 ? "Medal12" : "Medal10");
    skeleton_attachment_set("Medal2", current_Silver_Medal > 0.5 ? "Medal22" : "Medal20");
    skeleton_attachment_set("Medal3", current_Gold_Medal > 0.5 ? "Medal32" : "Medal30");
    if (of(obj_Objective_Controller)[SUCCESS] > 0.5) {
        // Story 1 with current_briefing 4 gives "1_3", the same key that Create looks up.
        Value tag = string(global.num_Story) + "_" + string(of(obj_Objective_Controller)[current_briefing] - 1);
        Value retries = Value("You required ") + string(total_retries) + " retries.#";
        if (total_retries == 0 && !(current_Silver_Medal > 0.5)) {
            skeleton_attachment_set("Medal2", "Medal21");
            retries += "Medal awarded.#";
            ds_map_replace(of(obj_Objective_Controller)[silver_Medal], tag, 1);
            of(obj_Player_Info)[money] += 75;
        }
        Value found = Value("#You found ") + string(found_secrets) + " of " + string(total_secrets) + " secrets#";
        // A mission without secrets has 0 of 0 and earns this medal too. Winning all three at once
        // pays 75 + 100 + 50 = 225.
        if (found_secrets == total_secrets && !(current_Gold_Medal > 0.5)) {
            skeleton_attachment_set("Medal3", "Medal31");
            found += "Medal awarded.#";
            ds_map_replace(of(obj_Objective_Controller)[gold_Medal], tag, 1);
            of(obj_Player_Info)[money] += 100;
        }
        Value completed = "";
        if (!(current_Bronze_Medal > 0.5)) {
            skeleton_attachment_set("Medal1", "Medal11");
            completed = "#Congratulations on completing this mission, medal awarded#";
            ds_map_replace(of(obj_Objective_Controller)[bronze_Medal], tag, 1);
            of(obj_Player_Info)[money] += 50;
        }
        debrief_text = Value("Mission Sucess.##") + retries + found + completed;
    } else {
        debrief_text = "Mission Failed.##";
    }
}

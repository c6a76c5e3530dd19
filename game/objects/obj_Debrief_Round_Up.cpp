// The debriefing round-up: its alarm 0 copies the secrets keeper's counts and asks the keeper to merge.
#include "game/kit/Kit.h"

VARIABLES(found_secrets, prefound_secrets, retry_count, secret_found_list, secret_prefound_list,
          secret_total_list, total_retries, total_secrets);

EVENT(obj_Debrief_Round_Up, Create) {}

EVENT(obj_Debrief_Round_Up, Alarm, 0)
{
    total_secrets = ds_list_size(of(obj_Score_Keeper)[secret_total_list]);
    found_secrets = ds_list_size(of(obj_Score_Keeper)[secret_found_list]);
    prefound_secrets = ds_list_size(of(obj_Score_Keeper)[secret_prefound_list]);
    total_retries = of(obj_Score_Keeper)[retry_count];
    of(obj_Score_Keeper)[alarm][0] = 1;
}

EVENT(obj_Debrief_Round_Up, Draw) {}

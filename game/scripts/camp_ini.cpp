// The campaign INI file, shared by every save slot: whether a campaign is in progress and which one.
#include "game/kit/Kit.h"

VARIABLES(CAMPAIGN_LIVE, campaign_current, db_filenum, file);

SCRIPT(camp_ini_load)
{
    file = "camp" + string(global.db_filenum) + ".ini";
    if (!file_exists(file)) return;
    ini_open(file);
    global.CAMPAIGN_LIVE = ini_read_real("campaign", "campaign current", -1);
    ini_close();
}

SCRIPT(camp_ini_save)
{
    file = "camp" + string(global.db_filenum) + ".ini";
    ini_open(file);
    ini_write_real("campaign", "campaign current", global.CAMPAIGN_LIVE);
    ini_write_real("campaign", "current", of(obj_ControlPanel)[campaign_current]);
    ini_close();
}

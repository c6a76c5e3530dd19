// The campaign INI file, shared by every save slot: whether a campaign is in progress and which one.
#include "game/kit/Kit.h"
#include "game/scripts/DamagedIni.h"

VARIABLES(CAMPAIGN_LIVE, campaign_current, db_filenum, file);

SCRIPT(camp_ini_load)
{
    file = "camp" + string(global.db_filenum) + ".ini";
    if (!file_exists(file)) return;
    Value live = global.CAMPAIGN_LIVE;
    ini_open(file);
    // Whether a campaign is in progress: 1 or 0, or -1 where the file never said. A missing key reads -1;
    // another value is damaged: said, CAMPAIGN_LIVE keeps what it holds, and the file is kept aside before
    // its next write.
    damaged_ini::Found found;
    global.CAMPAIGN_LIVE = damaged_ini::Checked("campaign", "campaign current", -1, {-1, 0, 1}, &found);
    if (!found.empty()) global.CAMPAIGN_LIVE = live;
    ini_close();
    damaged_ini::Say(file, "The campaign file", found, "Whether a campaign is in progress keeps the game's own value.");
}

SCRIPT(camp_ini_save)
{
    file = "camp" + string(global.db_filenum) + ".ini";
    damaged_ini::KeepBeforeWrite(file);
    ini_open(file);
    ini_write_real("campaign", "campaign current", global.CAMPAIGN_LIVE);
    ini_write_real("campaign", "current", of(obj_ControlPanel)[campaign_current]);
    ini_close();
}

// The briefing screen writes shared by the briefing and debriefing timelines.
#include "game/timelines/BriefingMoments.h"

#include "game/kit/Kit.h"

// Puts text, pictures and the closing frame on the briefing screen for the timeline moments.
// Public functions enter obj_Briefing through a with-statement, so bare names there mean the
// screen's own variables. Opening and held lines stop the timeline, which must be set running
// again before the next moment; both exits share Closing.
VARIABLES(AM_ON, FINISHED, OBJ_LIST_ON, TEXT_ON, bullet_point_list, button, next_line, next_room, speech,
          text_Display);

namespace briefing {

namespace {

// Acts on the current instance, so it has to be called inside the with-statement.
void ShowPicture(const char* picture)
{
    // Null has to be ruled out first, since the next test reads the first character.
    if (picture == kUnchanged) return;
    if (*picture == '\0') skeleton_attachment_set("Display", -1);
    else skeleton_attachment_set("Display", picture);
}

void Closing(const char* face, double room)
{
    WITH(obj_Briefing)
    {
        timeline_running = 0;
        TEXT_ON = 0;
        skeleton_attachment_set("Speech", -1);
        skeleton_attachment_set("Display", -1);
        // The face is a prefix joined to the screen's own button value.
        skeleton_attachment_set("button_sprite", Value(face) + button);
        FINISHED = 1;
        next_room = room;
    }
}

} // namespace

void Opening(const char* line, double next_time, const char* picture)
{
    FILE_NAMES(AM_ON);
    WITH(obj_Briefing)
    {
        text_Display = line;
        next_line = next_time;
        // The attachment name is built from the speech variable: 2 gives "Speech2".
        skeleton_attachment_set("Speech", Value("Speech") + string(speech));
        ShowPicture(picture);
        TEXT_ON = 1;
        AM_ON = 1;
        timeline_running = 0;
    }
}

void Line(const char* line, double next_time, const char* picture, bool hold)
{
    WITH(obj_Briefing)
    {
        text_Display = line;
        next_line = next_time;
        ShowPicture(picture);
        // Without hold the running flag is left alone, so a stopped timeline is not restarted.
        if (hold) timeline_running = 0;
    }
}

void Deploy(double room) { Closing("Deploy_", room); }

void DebriefExit() { Closing("Exit_", rm_Hub); }

// Differs from Opening in leaving AM_ON and the picture slot as they were.
void DebriefLine(const char* line, double next_time)
{
    WITH(obj_Briefing)
    {
        text_Display = line;
        next_line = next_time;
        timeline_running = 0;
        skeleton_attachment_set("Speech", Value("Speech") + string(speech));
        TEXT_ON = 1;
    }
}

void Objectives(std::initializer_list<const char*> lines)
{
    WITH(obj_Briefing)
    {
        OBJ_LIST_ON = 1;
        // Nothing clears the list first, so a second call adds to the earlier entries.
        for (const char* line : lines) ds_list_add(bullet_point_list, line);
    }
}

} // namespace briefing

// Fills the calling instance's log texts [chapter][entry] from the comma-separated "VexaMissionLog.csv".
#include "game/kit/Characters.h"
#include "game/kit/Kit.h"
#include "game/scripts/TextLines.h"

VARIABLES(file, menu_list, mission_desc, mission_title);

SCRIPT(load_mission_log_text)
{
    Value file_name = working_directory + "VexaMissionLog.csv";
    text_lines::Text text = text_lines::Read(file_name);
    if (!text.found) return;
    Value comma; // where each field after the first starts; kept from line to line
    comma[3] = 0;
    for (Value n = 0; n < text.Count(); n += 1) {
        Value line = text_lines::Line(text, n, "");
        Value count = 0;
        // Every character but the last, in one walk (the line does not change inside the loop).
        Value length = string_length(line);
        kit::ForEachCharacter(line, [&](const Value& i, const Value& character) {
            if (i < length && character == ",") {
                comma[count] = i + 1;
                count += 1;
            }
        });
        Value chapter = real(string_char_at(line, 1));
        Value entry = real(string_char_at(line, comma[0]));
        menu_list[chapter][entry] = string_copy(line, comma[1], comma[2] - comma[1] - 1);
        mission_title[chapter][entry] = string_copy(line, comma[2], comma[3] - comma[2] - 1);
        mission_desc[chapter][entry] = string_copy(line, comma[3], string_length(line) - comma[3]);
    }
    // An entry line the file lost leaves a gap below a later entry of its chapter: it is listed empty
    // rather than as the number 0.
    Value lost = 0;
    for (Value chapter = 0; chapter < array_height_2d(menu_list); chapter += 1)
        for (Value entry = 0; entry < array_length_2d(menu_list, chapter); entry += 1) {
            if (is_string(menu_list[chapter][entry])) continue;
            menu_list[chapter][entry] = "";
            mission_title[chapter][entry] = "";
            mission_desc[chapter][entry] = "";
            lost += 1;
        }
    if (lost > 0) text_lines::SayOnce(file_name, "lost " + string(lost) + " entry lines: each is listed empty");
}

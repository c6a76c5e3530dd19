// The Ceres campaign opening: the scene sprites and the localised captions, loaded into the instance that
// runs it.
#include "game/kit/Kit.h"

VARIABLES(LANG, file, sprite_list, text_data);

MOMENT(tl_Camp_Ceres, 0)
{
    sprite_list[0] = spr_Ceres_1_Regulus;
    sprite_list[1] = spr_Ceres_2_Fleet;
    sprite_list[2] = spr_Ceres_3_Zuvaz;
    file = working_directory + "Localisation/" + global.LANG + "/cutscene/cut_ceres.txt";
    if (file_exists(file)) {
        Value handle = file_text_open_read(file);
        Value header = 1;
        while (!file_text_eof(handle)) {
            Value line = file_text_read_string(handle);
            file_text_readln(handle);
            if (header > 0.5) {
                header = 0;
                continue;
            }
            // A record holds its scene, caption and time digits before the caption; a shorter line (a blank
            // one at the end) holds none and is passed over.
            if (string_length(line) < 6) continue;
            Value scene = real(string_char_at(line, 2));
            Value caption = real(string_char_at(line, 4));
            text_data[scene][caption] = string_copy(line, 8, string_length(line) - 7);
        }
        file_text_close(handle);
    }
    timeline_running = 0;
}

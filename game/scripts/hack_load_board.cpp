// A prepared hacking board read from one of the eight board files in "Hack/", picked at random: each byte
// of the file one cell, its code the byte's twentieth rounded.
#include "game/kit/Kit.h"

VARIABLES(a, f_name, f_selected, f_size, file, temp_board);

SCRIPT(hack_load_board)
{
    Value letters = "abcdefgh";
    Value k = irandom(8);
    f_selected = string_char_at(letters, k);
    f_name = working_directory + "Hack/" + f_selected + ".raw";
    show_debug_message("Attemting to open file: " + f_selected + ".raw");
    file = file_bin_open(f_name, 0);
    f_size = file_bin_size(file);
    temp_board[0] = 0;
    show_debug_message("Generating board");
    for (a = 0; a < f_size; a += 1) {
        Value byte = file_bin_read_byte(file);
        show_debug_message("Loaded value: " + string(byte));
        temp_board[a] = round(byte * 0.05);
        show_debug_message("Value stored: " + string(temp_board[a]));
    }
    file_bin_close(file);
    RETURN(temp_board);
}

// An early hacking board builder: a square board inside a grey margin two cells wide, hints marked as each
// hidden cell is placed, the inner square copied out.
#include "game/kit/Kit.h"

VARIABLES(a, blue_cell, board_size, board_width, green_cell, grey_cell, max_range, min_range, nb_ptr, new_board,
          num_blue, num_red, orange_cell, red_cell, temp_board, temp_size, temp_width, yellow_cell, z);

FILE_LOCAL_BEGIN

// A cell of the board proper drawn at random: inside the margin's columns and past its top rows, on a cell
// that `fits`; a draw that misses starts over.
template <typename Fits>
kit::Value OldDraw(Fits fits)
{
    using namespace kit::vars;
    for (;;) {
        Value at = irandom(max_range);
        Value column = at - temp_width * floor(at / temp_width);
        if (!(column >= 2 && column <= temp_width - 3 && at > min_range)) continue;
        if (fits(temp_board[at])) return at;
    }
}

FILE_LOCAL_END;

SCRIPT(hack_generate_board_old)
{
    board_width = argument[0];
    board_size = board_width * board_width;
    temp_width = board_width + 4;
    temp_size = temp_width * temp_width;
    min_range = temp_width * 2;
    max_range = temp_size - min_range;
    num_blue = argument[1];
    num_red = argument[2];
    green_cell = 1;
    red_cell = 2;
    yellow_cell = 3;
    blue_cell = 5;
    orange_cell = 4;
    grey_cell = 6;
    temp_board[0] = 0;
    for (a = 0; a < temp_size; a += 1) temp_board[a] = grey_cell;
    for (a = 0; a < num_blue; a += 1) {
        Value at = OldDraw([&](const kit::Value& cell) { return cell == grey_cell; });
        temp_board[at] = blue_cell;
        for (Value n : {at + 1, at - 1, at + temp_width, at - temp_width})
            if (temp_board[n] == grey_cell) temp_board[n] = green_cell;
    }
    for (a = 0; a < num_red; a += 1) {
        Value at = OldDraw([&](const kit::Value& cell) {
            return cell == grey_cell || cell == green_cell;
        });
        temp_board[at] = red_cell;
        for (Value n : {at + 1, at - 1, at + temp_width, at - temp_width}) {
            if (temp_board[n] == grey_cell) temp_board[n] = orange_cell;
            else if (temp_board[n] == green_cell) temp_board[n] = yellow_cell;
        }
    }
    new_board[0] = 0;
    nb_ptr = 0;
    for (z = 0; z < max_range; z += 1) {
        Value column = Value(z) - temp_width * floor(Value(z) / temp_width);
        if (z > min_range && column >= 2 && column <= temp_width - 3) {
            new_board[nb_ptr] = temp_board[z];
            nb_ptr += 1;
        }
    }
    RETURN(new_board);
}

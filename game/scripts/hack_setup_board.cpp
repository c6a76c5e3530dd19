// An early hacking board builder: blue and red positions drawn as lists on a square board without margin,
// their neighbours in the same row or column marked afterwards, the board printed.
#include "game/kit/Kit.h"

// Draws distinct cell numbers for the blue and red cells first, then writes them and their hints
// into a flat board that holds row after row. Blues are written before reds, because the red pass
// reads the hints the blue pass left in order to tell a mixed neighbour from a plain one. The
// board is printed and returned.
VARIABLES(a, b, blue, blue_cell, blue_free, board_size, board_width, c, e, f, g, green_cell, h, num_blue, num_free,
          num_red, orange_cell, p, point, r, red, red_cell, red_free, selected, temp_board, yellow_cell);

FILE_LOCAL_BEGIN

// The neighbours of cell `at` on the board, each once: right, left, below, above; left and right only in its row.
template <typename Visit>
void SetupNeighbours(const kit::Value& at, Visit visit)
{
    using namespace kit::vars;
    // Comparing rows stops a step sideways from wrapping: at width 5, cell 4 has right = 5, which
    // lies in row 1 and not row 0, so it is skipped.
    Value row = floor(at / board_width);
    Value right = at + 1, left = at - 1, below = at + board_width, above = at - board_width;
    if (right < board_size && floor(right / board_width) == row) visit(right);
    if (left >= 0 && floor(left / board_width) == row) visit(left);
    if (below < board_size) visit(below);
    if (above >= 0) visit(above);
}

kit::Value SetupPositions(const kit::Value& list)
{
    using namespace kit::vars;
    Value line = "";
    for (p = 0; p < array_length_1d(list); p += 1) line = line + string(list[p]) + ", ";
    return line;
}

FILE_LOCAL_END;

SCRIPT(hack_setup_board)
{
    board_width = argument[0];
    board_size = board_width * board_width;
    num_blue = argument[1];
    num_red = argument[2];
    blue[0] = 0;
    red[0] = 0;
    temp_board[0] = 0;
    for (a = 0; a < board_size; a += 1) temp_board[a] = 6;
    for (g = 0; g < num_blue; g += 1) {
        // Draws again until the cell is in no list entry; num_free is a flag here, not a count.
        do {
            selected = irandom(board_size - 1);
            num_free = 1;
            for (b = 0; b < array_length_1d(blue); b += 1)
                if (selected == blue[b]) num_free = 0;
        } while (!(num_free > 0.5));
        blue[g] = selected;
    }
    for (r = 0; r < num_red; r += 1) {
        // A red must miss both lists, so it never overwrites a blue later. The loop ends only on a
        // free cell, so the two counts together must leave room on the board.
        do {
            selected = irandom(board_size - 1);
            blue_free = 1;
            red_free = 1;
            for (b = 0; b < array_length_1d(blue); b += 1)
                if (selected == blue[b]) blue_free = 0;
            for (c = 0; c < array_length_1d(red); c += 1)
                if (selected == red[c]) red_free = 0;
        } while (!(blue_free > 0.5 && red_free > 0.5));
        red[r] = selected;
    }
    show_debug_message("Blue positions - " + SetupPositions(blue));
    show_debug_message("Red positions - " + SetupPositions(red));
    green_cell = 1;
    red_cell = 2;
    yellow_cell = 3;
    blue_cell = 5;
    orange_cell = 4;
    for (e = 0; e < array_length_1d(blue); e += 1) {
        temp_board[blue[e]] = blue_cell;
        SetupNeighbours(blue[e], [&](const kit::Value& n) {
            // Only an untouched cell (6) takes the hint, so a neighbouring blue already written
            // stays.
            if (temp_board[n] == 6) temp_board[n] = green_cell;
        });
    }
    for (e = 0; e < array_length_1d(red); e += 1) {
        temp_board[red[e]] = red_cell;
        SetupNeighbours(red[e], [&](const kit::Value& n) {
            // With width 5, a blue at 6 and a red at 8, cell 7 becomes 1 in the blue pass and 3
            // here. A neighbour that is itself a later red may be 4 for a while, until its own
            // turn writes 2.
            if (temp_board[n] == 6) temp_board[n] = 4;
            else if (temp_board[n] == 1) temp_board[n] = 3;
        });
    }
    show_debug_message("Hack Board");
    point = 0;
    for (f = 0; f < board_width; f += 1) {
        Value line = "";
        for (h = 0; h < board_width; h += 1) {
            line = line + string(temp_board[point]) + ",";
            point += 1;
        }
        show_debug_message(line);
    }
    RETURN(temp_board);
}

// The hacking board made at random: blue and red cells hidden among the board's cells, every other cell
// given the hint of the kinds that touch it, printed on the console and returned in row order.
#include "game/kit/Kit.h"

VARIABLES(a, b, blue_cell, board, c, d, green_cell, grey_cell, i, orange_cell, red_cell, temp_board, yellow_cell, z);

FILE_LOCAL_BEGIN

// Each hidden cell of `kind` drawn onto a grey working cell of the board's rows; a taken cell is drawn again.
void Hide(const kit::Value& count, const kit::Value& kind, const kit::Value& start, const kit::Value& end)
{
    using namespace kit::vars;
    for (b = 0; b < count; b += 1) {
        Value at = irandom_range(start, end - 1);
        if (temp_board[at] == grey_cell) temp_board[at] = kind;
        else b -= 1;
    }
}

// The grey neighbours of every `kind` cell become `mark`; the right edge is column 5 whatever the width.
void Mark(const kit::Value& kind, const kit::Value& mark, const kit::Value& width, const kit::Value& start, const kit::Value& end)
{
    using namespace kit::vars;
    for (c = start; c < end; c += 1) {
        if (!(temp_board[c] == kind)) continue;
        Value column = Value(c) - width * fn::floor(Value(c) / width);
        if (temp_board[c - 1] == grey_cell && !(column == 0)) temp_board[c - 1] = mark;
        if (temp_board[c + 1] == grey_cell && !(column == 5)) temp_board[c + 1] = mark;
        if (temp_board[c - width] == grey_cell) temp_board[c - width] = mark;
        if (temp_board[c + width] == grey_cell) temp_board[c + width] = mark;
    }
}

void Print(const kit::Value& cells, const kit::Value& lines, const kit::Value& width)
{
    using namespace kit::vars;
    Value at = 0;
    for (z = 0; z < lines; z += 1) {
        Value line = "";
        for (i = 0; i < width; i += 1) {
            line = line + string(cells[at]);
            at += 1;
        }
        show_debug_message(line);
    }
}

FILE_LOCAL_END;

SCRIPT(hack_generate_board)
{
    Value size = argument[0];
    Value width = argument[1];
    Value blues = argument[2];
    Value reds = argument[3];
    green_cell = 1;
    red_cell = 2;
    yellow_cell = 3;
    blue_cell = 5;
    orange_cell = 4;
    grey_cell = 6;
    for (a = 0; a < size + 2 * width; a += 1) temp_board[a] = grey_cell;
    Value start = width;
    Value end = size + start;
    Hide(blues, blue_cell, start, end);
    Hide(reds, red_cell, start, end);
    Mark(blue_cell, green_cell, width, start, end);
    Mark(red_cell, orange_cell, width, start, end);
    for (c = start; c < end; c += 1) {
        if (!(temp_board[c] == green_cell) && !(temp_board[c] == orange_cell)) continue;
        Value nearBlue = 0, nearRed = 0;
        Value column = Value(c) - width * fn::floor(Value(c) / width);
        auto look = [&](const Value& at) {
            if (temp_board[at] == blue_cell) nearBlue = 1;
            if (temp_board[at] == red_cell) nearRed = 1;
        };
        if (!(column == 0)) look(c - 1);
        if (!(column == 5)) look(c + 1);
        look(c - width);
        look(c + width);
        if (nearBlue > 0.5 && nearRed > 0.5) temp_board[c] = yellow_cell;
    }
    Value n = 0;
    for (d = start; d < end; d += 1) {
        board[n] = temp_board[d];
        n += 1;
    }
    show_debug_message("Board contents:");
    Print(board, size / width, width);
    show_debug_message("Temp board contents:");
    Print(temp_board, array_length_1d(temp_board) / width, width);
    RETURN(board);
}

// The hub labels' glint table and its drawing.
#include "game/objects/GlintText.h"

// Builds a table of corner colours once and draws text from one of its columns, so moving the
// phase moves the highlight.
VARIABLES();

namespace glint {

void Fill(const kit::InstanceVar& table, const kit::Value& base, const kit::Value& shine)
{
    using namespace kit::vars;
    for (Value t = 0; t < 7; t += 1)
        for (Value a = 0; a < 4; a += 1) table[a][t] = base;
    // Phases 0 and 1 light the top-left, 2 and 3 both middle corners, 4 and 5 the bottom-right;
    // phase 6 stays plain.
    table[0][0] = shine;
    table[0][1] = shine;
    table[1][2] = shine;
    table[1][3] = shine;
    table[2][4] = shine;
    table[2][5] = shine;
    table[3][2] = shine;
    table[3][3] = shine;
}

void Draw(const kit::Value& x, const kit::Value& y, const kit::Value& text, const kit::Value& table,
          const kit::Value& phase)
{
    using namespace kit::vars;
    draw_text_colour(x, y, text, table[0][phase], table[1][phase], table[2][phase], table[3][phase], 1);
}

} // namespace glint

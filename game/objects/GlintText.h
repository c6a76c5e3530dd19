// The glint of the hub labels: a 4 x 7 table of corner colours, the base colour everywhere but for a highlight
// crossing from the top-left to the bottom-right corner, and a phase that runs through the table.
#pragma once
#include "game/kit/Kit.h"

namespace glint {

// Fills `table` (rows: top-left, top-right, bottom-right, bottom-left; columns: phase 0..6).
void Fill(const kit::InstanceVar& table, const kit::Value& base, const kit::Value& shine);
// Draws `text` at (x, y) in the corner colours of `phase`.
void Draw(const kit::Value& x, const kit::Value& y, const kit::Value& text, const kit::Value& table,
          const kit::Value& phase);

} // namespace glint

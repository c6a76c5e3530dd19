// What the three tutorial message boxes share: the page taken from the objective controller with its text,
// the text drawn in the GUI layer, and the way on to the mission room.
#pragma once
#include "game/kit/Kit.h"

namespace tutorial_message {

// The box's place for its text and picture, its page and the page's text (texts[0] for page 0, texts[1] to
// texts[4] for pages 1 to 4); the objective controller's page is taken back to 0.
void Create(const char* const texts[5]);
// The page text, silver, in the briefing font.
void DrawText();
// The box's page as a whole number.
int Page();
void Continue();

} // namespace tutorial_message

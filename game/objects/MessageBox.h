// What the two message boxes share: the page laid out (wrapped at the box's width, its footer added, the
// box sized in tiles) and the framed panel drawn in the middle of the window.
#pragma once
#include "game/kit/Kit.h"

namespace message_box {

// Lays out page message_num of message_text with the footer and sizes the box; shows it.
void LayOut(const kit::Value& footer);
// Keeps the click area on the middle of the view.
void FollowView();
// A press on the box: the next page, or the box destroyed after the last one.
void NextPage();
// The frame and the text, in GUI pixels, while the box is shown.
void Draw();

} // namespace message_box

// What the in-mission tutorial messages and the tutorial monitor share: the box's start values, the
// dismissal by Space or the pad's A button, and the message boxes' drawing and text file.
#pragma once
#include "game/kit/Kit.h"

namespace im_tutorial {

// The box's start values: closed, the texts empty, the font, its line separation and colour, the window
// scale.
void BoxStart();
// The Step: while a message shows and is armed, a Space release and then an A release each perform user
// event 0.
void Dismissal();
// The message's texts from its localised file, four lines each taken from its third character.
void ReadTexts();
// The switch-off walk: alarm 9 of every instance in the `target` queue, which keeps its ids.
void SwitchOff();
// The Draw GUI of a plain or activated message.
void DrawMessage();
// Whether what the message points at is already done: a machine the room named that is gone, a barricade or
// power node shot dead, a vault powered, a shield dropped, a piston door open. Such a message is not shown.
bool TargetDone();

} // namespace im_tutorial

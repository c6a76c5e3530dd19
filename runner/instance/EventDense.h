// The Step passes' dense step: an object whose step handlers have dense forms (game/kit/DenseEvent.h) keeps
// its instances' place, speeds and named variables in a dense block (DenseBlock.h), made with the event
// lists, and a pass runs the form as one loop over the block's rows while the whole list may take it.
#pragma once
#include <cstdint>

#include "runner/instance/ObjectInstanceList.h"

class CObject;
struct DenseForm;

// Gives each object whose Begin Step, Step or End Step handler has a dense form a block keeping the
// variables they name, its listed instances taking rows in list order; an object whose have none gives its
// block up, the instances' values going back to their own fields and cells.
void EventDense_PrepareBlocks();

// One row's instance handed back to the pass's whole path (the loop form's run of it); false when the dense
// run must stop after it (the walk then goes on from the next instance).
using DenseHandBack = bool (*)(void* context, CInstance* instance);
// Runs the object's dense form over its rows when the pass may take the whole list that way (the block is
// ready, no one listens to moves, the forms are on), the walk left past the rows taken; false, with
// nothing run, when it may not.
bool EventDense_Run(CObject* object, const DenseForm* form, ObjectInstanceList::Walk& walk, uint64_t pass,
                    DenseHandBack handBack, void* context);

// Test seams: the dense forms off (the passes run loop forms and single calls alone), and the rows the dense
// forms have taken since the process began.
void Event_SetDenseFormsTestSeam(bool on);
uint64_t EventDense_RowsTaken();

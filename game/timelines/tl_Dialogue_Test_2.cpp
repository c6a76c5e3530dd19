// The second test conversation, reached from the first: a crossroads again, then the colour passage.
#include "game/kit/Kit.h"
#include "game/timelines/DialogueMoments.h"

// Keeps its own moments and numbering: "Left." carries 2, which matches moment 2 of this timeline
// and not of the first. As there, moment 0 is empty and the first passage sits in moment 1.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace dialogue;
FILE_LOCAL_END;

MOMENT(tl_Dialogue_Test_2, 0) {}

MOMENT(tl_Dialogue_Test_2, 1)
{
    Passage("Setting dialogue entry.",
            {{"BOOM, dialogue two.", 0},
             {"Can you feel the difference?", 0},
             {"Erm...did something happen?", 1},
             {"Yes, and it was amazing.", 0}},
            {{"Left.", 2}, {"Right.", 3}});
}

MOMENT(tl_Dialogue_Test_2, 2)
{
    // This is a word-for-word copy of moment 2 in tl_Dialogue_Test; a change made to one does not
    // reach the other.
    Passage("********* Setting second dialogue entry.",
            {{"Hmm...I like the look of the left road.", 1},
             {"Ok, suit yourself. I would have gone right.", 0},
             {"Can I change my mind?", 1},
             {"All decisions are final, mostly.", 0},
             {"Pick a colour.", 0}},
            {{"Red.", 4}, {"Green.", 5}, {"Yellow.", 6}, {"Blue.", 7}});
}

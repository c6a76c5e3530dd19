// The bar's test conversation: a crossroads, then a colour or a switch to the second conversation.
#include "game/kit/Kit.h"
#include "game/timelines/DialogueMoments.h"

// Builds a branching talk from Passage calls, one per moment: each gives the spoken lines and then
// the answers offered, and an answer carries a number. At the crossroads those numbers match
// moments of this timeline: "Left." carries 2, and moment 2 opens with the left road; "Right."
// carries 3, and moment 3 opens with going right.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace dialogue;
FILE_LOCAL_END;

MOMENT(tl_Dialogue_Test, 0) {}

MOMENT(tl_Dialogue_Test, 1)
{
    Passage("Setting dialogue entry.",
            {{"Hello, this is a test of the dialogue system.", 0},
             {"You stand at a crossroads. Which way will you go?", 0}},
            {{"Left.", 2}, {"Right.", 3}});
}

MOMENT(tl_Dialogue_Test, 2)
{
    // The value beside each line tells two voices apart: 1 marks the one choosing the road, 0 the
    // other speaker.
    Passage("********* Setting second dialogue entry.",
            {{"Hmm...I like the look of the left road.", 1},
             {"Ok, suit yourself. I would have gone right.", 0},
             {"Can I change my mind?", 1},
             {"All decisions are final, mostly.", 0},
             {"Pick a colour.", 0}},
            {{"Red.", 4}, {"Green.", 5}, {"Yellow.", 6}, {"Blue.", 7}});
}

MOMENT(tl_Dialogue_Test, 3)
{
    // The empty list offers no answers but has to stay, since the timeline to switch to is the
    // fourth argument.
    Passage("Setting dialogue entry.",
            {{"I'll go right.", 1},
             {"Wow, you're brave.", 0},
             {"We're going to have to switch dialogue streams.", 0},
             {"Are you ready? Here it comes.", 0}},
            {}, tl_Dialogue_Test_2);
}

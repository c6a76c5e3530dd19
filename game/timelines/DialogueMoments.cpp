// The dialogue box writes shared by the dialogue timelines.
#include "game/timelines/DialogueMoments.h"

#include "game/kit/Kit.h"

// Loads a passage into the dialogue boxes as two matched pairs: a queue of lines with a queue of
// speakers, and a list of answers with a list of positions. Entries match by order alone, so each
// pair must be filled and emptied together.
VARIABLES(current_answer, current_dialogue, current_vexa, pointer_answer);

namespace dialogue {

void Passage(const char* debug, std::initializer_list<Spoken> lines, std::initializer_list<Answer> answers,
             double switch_to)
{
    WITH(obj_Dialogue)
    {
        show_debug_message(debug);
        // Leftovers from the previous passage would otherwise come before the new lines.
        ds_queue_clear(current_dialogue);
        ds_queue_clear(current_vexa);
        ds_list_clear(current_answer);
        ds_list_clear(pointer_answer);
        for (const Spoken& spoken : lines) {
            ds_queue_enqueue(current_dialogue, spoken.line);
            ds_queue_enqueue(current_vexa, spoken.speaker);
        }
        for (const Answer& answer : answers) ds_list_add(current_answer, answer.text);
        for (const Answer& answer : answers) ds_list_add(pointer_answer, answer.position);
        // Zero is a valid timeline index, so only a negative value means no switch.
        if (switch_to >= 0) timeline_index = switch_to;
        timeline_running = 0;
    }
}

} // namespace dialogue

// A dialogue timeline's passage: the lines with their speakers and the answers with the positions they
// lead to, given to every dialogue box in the room, whose timeline then waits.
#pragma once
#include <initializer_list>

namespace dialogue {

struct Spoken {
    const char* line;
    double speaker; // 1 the hero, 0 the other party
};
struct Answer {
    const char* text;
    double position; // the timeline position the conversation goes on at
};

// Replaces the boxes' entry with this passage; a switch names the dialogue timeline to go on in (-1: none).
void Passage(const char* debug, std::initializer_list<Spoken> lines, std::initializer_list<Answer> answers,
             double switch_to = -1);

} // namespace dialogue

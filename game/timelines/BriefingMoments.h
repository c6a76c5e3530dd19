// The writes that briefing and debriefing moments make on the briefing screen, each through a
// with-statement over the screen: the opening line, a further line, and the closing frame.
#pragma once
#include <initializer_list>

namespace briefing {

// What a moment does to the picture slot "Display": a picture's name, or one of these two.
inline constexpr const char* kUnchanged = nullptr; // the slot is not written: the last picture stays
inline constexpr const char* kEmptied = "";        // the slot is emptied

// The opening moment: the first line with the speaker's picture, the line on; the timeline waits.
void Opening(const char* line, double next_time, const char* picture);
// A line moment; one that does not hold lets the timeline run on to the next moment by time.
void Line(const char* line, double next_time, const char* picture, bool hold = true);
// The closing moment of a briefing: speech and pictures off, the deploy face, the room to go to.
void Deploy(double room);
// The closing moment of a debriefing: the same with the exit face, leading to the hub.
void DebriefExit();
// A debriefing's second line: shown like an opening line, with no picture written.
void DebriefLine(const char* line, double next_time);
// The objective list shown beside a closing frame: switched on, these lines appended in order.
void Objectives(std::initializer_list<const char*> lines);

} // namespace briefing

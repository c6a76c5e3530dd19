// A list menu's own labels: what each entry shows when the menu's text file lost lines.
#pragma once
#include <initializer_list>

namespace menu_labels {

// The calling menu's own labels, in entry order (entry i raises user event i). A menu text file with
// fewer lines than these (or none) cannot say which line went, so the menu shows all of its own labels:
// no label is ever shown against another entry's action. Set in the menu's user event 15, before the
// framework's loader.
void Give(std::initializer_list<const char*> labels);

} // namespace menu_labels

// A list menu's own labels, kept for the framework's loader.
#include "game/objects/MenuLabels.h"

#include "game/kit/Kit.h"

VARIABLES(menu_labels);

namespace menu_labels {

void Give(std::initializer_list<const char*> labels)
{
    FILE_NAMES(menu_labels);
    Value i = 0;
    for (const char* label : labels) {
        menu_labels[i] = label;
        i += 1;
    }
}

} // namespace menu_labels

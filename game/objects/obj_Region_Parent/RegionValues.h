// One region's own values, as its Create sets them after its parent's.
#pragma once

namespace region {

struct Values {
    int node, cost, reward, ship, primary, secondary, level, yield, tweak, assault, repair, mission;
    const char* name;
    bool briefing = true; // the situation report starts as the control panel's objective text of the node
};

void SetValues(const Values& v);

} // namespace region

// The with-block over With_Begin, With_Next and With_End on the kit's self and other.
#include "game/kit/WithBlock.h"

namespace kit {

WithScope::WithScope(const Value& target)
    : passes_(With_Begin(&it_, &g_Game.context.self, &g_Game.context.other, IndexOf(target)))
{
}

WithScope::~WithScope() { With_End(&it_, &g_Game.context.self, &g_Game.context.other); }

bool WithScope::Next()
{
    if (!started_) {
        started_ = true;
        return passes_ > 0;
    }
    return With_Next(&it_, &g_Game.context.self);
}

} // namespace kit

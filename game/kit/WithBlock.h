// The with-statement as a block: `WITH(obj_Trigger) { ... }` runs the block once per instance of the
// target with that instance as self and the outer self as other; self and other come back on every exit
// (the end, break, return). continue moves on to the next instance.
#pragma once
#include "game/kit/Context.h"
#include "game/kit/Value.h"
#include "runner/instance/With.h"

namespace kit {

class WithScope {
public:
    explicit WithScope(const Value& target);
    ~WithScope();
    WithScope(const WithScope&) = delete;
    WithScope& operator=(const WithScope&) = delete;
    // True while there is an instance to run the block for (it is then self).
    bool Next();

private:
    WithIterator it_;
    int32_t passes_;
    bool started_ = false;
};

} // namespace kit

#define WITH(target) for (::kit::WithScope kit_with_scope(target); kit_with_scope.Next();)

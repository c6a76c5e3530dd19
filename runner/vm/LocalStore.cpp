// The fast local store: the pop of a value into a local variable, without the general pop's instance decoding.
#include "runner/vm/VMHandlers.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/VariableNames.h"

bool VM_IsFastLocalStore(uint32_t word, const uint32_t* operand)
{
    return operand && VM_Type1(word) == VM_TYPE_VALUE && VM_Type2(word) == VM_TYPE_VALUE && VM_Immediate(word) == -7;
}

void VM_PopLocalFast(VMFrame& f, uint32_t, const uint32_t* operand)
{
    uint32_t v = *operand;
    int32_t index = ARRAY_INDEX_NONE;
    if (!(v & VM_VAR_NO_INDEX)) {
        if (!VM_Need(f, VM_TYPE_INT32)) return;
        index = static_cast<int32_t>(f.stack.PopWord());
    }
    if (!(v & VM_VAR_IMMEDIATE_INSTANCE)) { // an instance code the local store does not use
        if (!VM_Need(f, VM_TYPE_INT32)) return;
        f.stack.PopWord();
    }
    if (!VM_Need(f, VM_TYPE_VALUE)) return;
    ScriptValue value = f.stack.PopValue();
    QZObjectBase* locals = f.locals;
    int32_t id = static_cast<int32_t>(v & VM_VAR_ID_MASK);
    int32_t n = id - VARIABLE_USER_BASE;
    if (!locals) {
        // nothing to store into
    } else if (locals->slotCount == 0 && locals->varList) {
        VM_RuntimeError(&f, "Pop :: Execution Error - local %s needs name-keyed script objects, which this runner does not run",
                        VM_LocalName(f, id));
    } else if (n < 0 || (locals->slots && n >= locals->slotCount)) {
        VM_RuntimeError(&f, "Pop :: Execution Error - Variable set failed %s - read only variable?", VM_LocalName(f, id));
    } else {
        Value_SetIndexed(locals->GetVariableSlot(n), &value, index);
    }
    Value_Release(&value);
}

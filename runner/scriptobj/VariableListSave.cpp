// Save form of name-keyed variable lists: entries written by variable name, read back by the user-name table.
#include <string>
#include <vector>

#include "runner/core/Console.h"
#include "runner/core/SaveStream.h"
#include "runner/core/ValueSave.h"
#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/ScriptObject.h"
#include "runner/scriptobj/VariableList.h"

namespace {
// Names are written from the scoped tables and read through the user-name table; a name only the instance
// table knows still finds its id there, so a list saved by a game reads back into the same game.
int32_t IdOfSavedName(const char* name)
{
    int32_t id = Variable_FindUserName(name);
    if (id >= 0) return id;
    int32_t slot = Variable_FindInstanceSlot(name);
    return slot >= 0 ? VARIABLE_USER_BASE + slot : -1;
}
} // namespace

void CVariableList::WriteToBuffer(SaveWriter& out) const
{
    out.WriteI32(count);
    for (const CVariableListNode* head : buckets) {
        for (const CVariableListNode* node = head; node; node = node->bucketNext) {
            const char* name = node->key.Kind() == VALUE_STRING
                                   ? Value_GetStringText(&node->key)
                                   : Variable_NameOfId(nullptr, VARIABLE_SCOPE_INSTANCE,
                                                       node->key.Kind() == VALUE_INT32 ? node->key.i32 : -1);
            out.WriteString(name);
            Value_WriteSave(&node->value, out);
        }
    }
}

bool CVariableList::ReadFromBuffer(SaveReader& in)
{
    // The accessor properties of an instance's built-in variables belong to the running instance, not to
    // the save: they are kept across the load, and their saved entries (an object cannot be read back)
    // are passed over without a warning.
    std::vector<CVariableListNode*> accessors;
    for (uint64_t used = usedBuckets; used; used &= used - 1)
        for (CVariableListNode* node = buckets[__builtin_ctzll(used)]; node; node = node->bucketNext)
            if (node->key.Kind() == VALUE_STRING && Value_IsAccessorPair(&node->value))
                accessors.push_back(CVariableList_NewNodeCopy(node));
    ReleaseAll();
    for (auto at = accessors.rbegin(); at != accessors.rend(); ++at) Insert(*at);
    int32_t n = 0;
    if (!in.ReadI32(&n) || n < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        std::string name;
        if (!in.ReadString(&name)) return false;
        int32_t id = IdOfSavedName(name.c_str());
        if (id < 0) {
            CVariableListNode* kept = FindByName(name.c_str());
            if (!(kept && Value_IsAccessorPair(&kept->value)))
                Console_Output("WARNING: Load game failed to find variable \"%s\"\n", name.c_str());
            ScriptValue skipped = Value_MakeUndefined();
            bool ok = Value_ReadSave(&skipped, in);
            Value_Free(&skipped);
            if (!ok) return false;
            continue;
        }
        CVariableListNode* node = CVariableList_NewNodeById(id);
        bool ok = Value_ReadSave(&node->value, in);
        Insert(node);
        if (!ok) return false;
    }
    return true;
}

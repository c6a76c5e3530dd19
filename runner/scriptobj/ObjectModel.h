// Name-keyed mode of the script object model: on when the game's general information selects it (flag
// bit 15). The pass reset frees every script object.
#pragma once

struct QZObjectBase;

bool ObjectModel_Active();
// Mode on (the global object gets its list). The shared prototypes come next: the whole built-in set
// (JS_InitBuiltinObjectSet) where a game selects the mode, or only the two bare ones (JS_InitBuiltinObjects).
void ObjectModel_Start();
// Restart loop: every registered script object freed (instances are the rooms'), mode off, no shared
// objects, no pending exception.
void ObjectModel_Reset();
// The library's pass reset: ObjectModel_Reset, then the built-in set's (JS_ResetBuiltinObjectSet).
void ScriptObj_Reset();

// The built-in script objects of name-keyed mode, made once while the general information is read: the
// shared prototypes every later object links to and the global object's properties.
void JS_InitBuiltinObjects();
// A new Object.prototype without methods: no prototype, class "Object", extensible, the default internal methods.
QZObjectBase* JS_MakeObjectPrototype();
// Forgets the shared references JS_InitBuiltinObjects set (the objects go with the object table).
void JS_ResetBuiltinObjects();

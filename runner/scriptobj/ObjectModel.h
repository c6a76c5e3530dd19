// Name-keyed mode of the script object model: on when the game's general information selects it (flag
// bit 15). The pass reset frees every script object.
#pragma once

struct QZObjectBase;

bool ObjectModel_Active();
// Mode on (the global object gets its list). The shared prototypes come next: the whole built-in set
// (JS_InitBuiltinObjectSet) where a game selects the mode, or only the two bare ones (JS_InitBuiltinObjects).
void ObjectModel_Start();
// Every registered script object freed (instances are the rooms'), and the spare variable lists.
void ObjectModel_FreeObjects();
// The model without the built-in set: the objects freed, then the record assigned fresh but for the built-in
// constructors and prototypes (mode off, no shared objects, no pending exception); tests that keep a set.
void ObjectModel_Reset();
// The library's pass reset: the objects freed, then the record assigned fresh, the built-in set with it.
void ScriptObj_Reset();

// The built-in script objects of name-keyed mode, made once while the general information is read: the
// shared prototypes every later object links to and the global object's properties.
void JS_InitBuiltinObjects();
// A new Object.prototype without methods: no prototype, class "Object", extensible, the default internal methods.
QZObjectBase* JS_MakeObjectPrototype();

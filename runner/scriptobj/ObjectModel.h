// Name-keyed mode of the script object model: on when the game's general information selects it (flag
// bit 15). Starting it builds the built-in script objects; the pass reset frees every script object.
#pragma once

bool ObjectModel_Active();
// Mode on, then JS_InitBuiltinObjects.
void ObjectModel_Start();
// Restart loop: every registered script object freed (instances are the rooms'), mode off, no shared
// objects, no pending exception.
void ObjectModel_Reset();

// The built-in script objects of name-keyed mode, made once while the general information is read: the
// shared prototypes every later object links to and the global object's properties.
void JS_InitBuiltinObjects();
// Forgets the shared references JS_InitBuiltinObjects set (the objects go with the object table).
void JS_ResetBuiltinObjects();

// Name-keyed mode of the script object model: on when the game's general information selects it. Starting
// it makes the shared prototypes that every object made afterwards links to; the built-in objects are set
// up from here too.
#pragma once

bool ObjectModel_Active();
void ObjectModel_Start();
// Restart loop: mode off, no shared prototypes, no pending exception.
void ObjectModel_Reset();

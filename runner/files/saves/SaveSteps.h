// The steps of a save that change the disk (the file replacement's, a group's, a roll-back's, a secret's
// making), each followed by the tests' hook: a kill there is what the tests try.
#pragma once

// A step of a save that changed the disk.
void SaveGroup_Step();
// Tests: `step` is called after each step of a save or a roll-back that changes the disk; null: none.
void SaveGroup_SetStepTestSeam(void (*step)());

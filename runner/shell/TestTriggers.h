// Test triggers: faults on demand for the runner's own tests, honoured only in builds made for testing.
//
// The environment variable VEXA_TEST_TRIGGER holds comma-separated words, read in the first pass only:
//   crash    a fault signal when the game starts;
//   fatal    a fatal runtime error in the Create event of obj_TestTrigger when the game starts;
//   dialog   the error dialog logs "Error dialog shown" and answers at once instead of opening;
//   run=FILE the game asks to run FILE next (as a game running another game does);
//   return=FILE with run=: the game to return to afterwards.
// Builds without VEXA_TEST_TRIGGERS ignore the variable.
#pragma once
#include <string>

// True when the word is among the triggers.
bool TestTrigger_Active(const char* word);
// The value of a "word=value" trigger, or empty.
std::string TestTrigger_Value(const char* word);
// Fires the triggers that act when the game starts.
void TestTrigger_GameStart();

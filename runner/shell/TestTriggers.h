// Test triggers: faults on demand for the runner's own tests, honoured only by the test runner
// (vexa_testing, runner/TestingMain.cpp), whose entry takes them from the environment; the shipped runner
// (vexa) never reads them.
//
// The environment variable VEXA_TEST_TRIGGER holds comma-separated words, honoured in the first pass only:
//   crash    a fault signal when the game starts;
//   fatal    a fatal runtime error in the Create event of obj_TestTrigger when the game starts;
//   dialog   the error dialog logs "Error dialog shown" and answers at once instead of opening;
//   outofmemory an allocation that no address space holds when the game starts;
//   run=FILE the game asks to run FILE next (as a game running another game does);
//   return=FILE with run=: the game to return to afterwards.
#pragma once
#include <string>

// The test runner's entry: the triggers of the environment, for the whole process.
void TestTrigger_TakeFromEnvironment();
// Whether a word is among the triggers: Process_TestTrigger (core/ProcessState.h).
// The value of a "word=value" trigger, or empty.
std::string TestTrigger_Value(const char* word);
// Fires the triggers that act when the game starts.
void TestTrigger_GameStart();

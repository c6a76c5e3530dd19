// Up-call of the console: every console line also goes to the remote debugger's console text (wired once).
#pragma once
#include "runner/core/Console.h"

void Console_SetListener(ConsoleListener listener);

// Resource built-ins over the path, script and timeline tables.
#pragma once

// Registers them (once, in the resource step of start-up).
void InitResourceTableFunctions();
// script_execute (registered by InitResourceTableFunctions).
void InitScriptExecuteFunction();

// The code pre-pass over the loaded data file, which the start-up runs before the window exists: the
// general information read early, the built-ins registered, and what the walk's code chunk needs of the
// CODE, STRG and VARI chunks kept (`g_GameFile.pass.codePrePass`).
#pragma once
#include "runner/gamefile/GameFileState.h" // LoadedGameData, CodePrePass

// Walks the data's chunks: at the general information (GEN8, GEN7, GENL) reads it early and runs
// `registerBuiltins` (the start-up's registration of every family), then keeps the code chunks. Data
// whose chunks do not fit says "The data file is corrupt"; the walk refuses it later.
void Code_Load(const LoadedGameData& data, void (*registerBuiltins)());
// What the pre-pass kept of the bytecode chunks.
const CodePrePass& GameFile_CodePrePass();

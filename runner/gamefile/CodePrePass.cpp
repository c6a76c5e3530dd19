// The code pre-pass.
#include "runner/gamefile/CodePrePass.h"

#include "runner/core/Console.h"
#include "runner/gamefile/ChunkWalker.h"
#include "runner/gamefile/GeneralInfo.h"

#include <cstring>

namespace {
// A chunk of a count and that many words (CODE entries, STRG strings): the count, when the words fit.
bool CountedWordsFit(const ChunkBody& body, int32_t* count)
{
    ChunkReader r(body);
    uint32_t n = r.u32(0);
    if (!r.ok() || !r.fits(4, size_t(n) * 4)) return false;
    *count = static_cast<int32_t>(n);
    return true;
}
} // namespace

void Code_Load(const LoadedGameData& data, void (*registerBuiltins)())
{
    // The pre-pass state and the general information were assigned fresh by the data file's pass reset.
    if (!data.data) return;
    CodePrePass& kept = g_GameFile.pass.codePrePass;
    bool corrupt = false;
    Chunk_Walk(data.data, data.size, [&](const ChunkBody& body) {
        if (body.size == 0) return;
        if (!strcmp(body.tag, "GEN8") || !strcmp(body.tag, "GEN7") || !strcmp(body.tag, "GENL")) {
            Console_Output("Get Header Information\n");
            if (!GeneralInfo_ReadEarly(body, strcmp(body.tag, "GEN8") == 0 ? 800 : 700)) {
                corrupt = true;
                return;
            }
            Console_Output("InitRUXFunctions\n");
            if (registerBuiltins) registerBuiltins();
        } else if (!strcmp(body.tag, "CODE")) {
            Console_Output("Code_Load()\n");
            kept.codePresent = true;
            kept.code = body;
            corrupt |= !CountedWordsFit(body, &kept.codeCount);
        } else if (!strcmp(body.tag, "STRG")) {
            Console_Output("ID_STRG\n");
            kept.strings = body;
            corrupt |= !CountedWordsFit(body, &kept.stringCount);
        } else if (!strcmp(body.tag, "VARI")) {
            Console_Output("VARI_Load()\n");
            kept.variables = body;
            kept.variableWords = static_cast<int32_t>(body.size / 4);
        }
    });
    // The walk fails such data later with "Failed to load the game".
    if (corrupt) Console_Output("The data file is corrupt\n");
}

const CodePrePass& GameFile_CodePrePass() { return g_GameFile.pass.codePrePass; }

// Writes the bytecode chunks of a fixture.
#include "tools/datafile/BytecodeChunkWriter.h"

#include <map>

namespace datafile {

namespace {

// Every use of one name, in code order across the entries, as chunk positions of the instructions.
struct Chain {
    std::string name;
    // Both come from the first use found; later uses only add a position. Function chains leave
    // them 0.
    int32_t kind = 0, slot = 0;
    std::vector<size_t> at;
};

// Writes the distances into the operand words (low `bits` bits) of the chunk body.
void Link(ChunkWriter& code, const Chain& chain, int bits)
{
    // Shifting a 32-bit value by 32 is undefined, so the full mask is a case of its own.
    uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    for (size_t i = 0; i < chain.at.size(); ++i) {
        // Each operand holds the distance to the next use and the last holds 0: uses at 40, 52 and
        // 100 get 12, 48 and 0.
        uint32_t distance = i + 1 < chain.at.size() ? static_cast<uint32_t>(chain.at[i + 1] - chain.at[i]) : 0;
        uint8_t* p = &code.body()[chain.at[i] + 4];
        uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        // The bits above the mask keep what the assembler put there, such as the kVarNoIndex flag.
        word = (word & ~mask) | (distance & mask);
        for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(word >> (8 * k));
    }
}

// Overwrites four bytes in little-endian order; they must already be in the body.
void PutWord(std::vector<uint8_t>& body, size_t at, uint32_t word)
{
    for (int k = 0; k < 4; ++k) body[at + k] = static_cast<uint8_t>(word >> (8 * k));
}

} // namespace

// Works in passes, since each needs positions settled by the one before: entries and code first,
// which fill codeAt, then the chains and string operands, then VARI and FUNC, which point at the
// first use in each chain. In the older format the code directly follows its entry; otherwise all
// entries come first.
void writeBytecodeChunks(DataFileWriter& file, const BytecodeDef& def)
{
    ChunkWriter& code = file.chunk("CODE");
    code.align(4);
    RecordList list = code.recordList(def.codes.size());
    std::vector<size_t> entryAt(def.codes.size()), codeAt(def.codes.size());
    std::vector<Chain> variables, functions;
    std::map<std::string, size_t> variableIndex, functionIndex;
    for (size_t i = 0; i < def.codes.size(); ++i) {
        const CodeDef& c = def.codes[i];
        code.markRecord(list, i);
        entryAt[i] = code.size();
        code.string(c.name).u32(static_cast<uint32_t>(c.code.size()));
        if (def.older) {
            codeAt[i] = code.size();
        } else {
            code.u32(uint32_t(c.locals) | uint32_t(c.arguments) << 16);
            code.u32(0).u32(0).u32(c.entryOffset); // the code's place is filled below; no parent
        }
        if (def.older) {
            for (uint32_t w : c.code.words()) code.u32(w);
        }
    }
    if (!def.older) {
        for (size_t i = 0; i < def.codes.size(); ++i) {
            const CodeDef& c = def.codes[i];
            codeAt[i] = code.size();
            for (uint32_t w : c.code.words()) code.u32(w);
            // The place is stored relative to its own field: an entry at 100 with code at 160 has
            // 48 in the field at 112.
            PutWord(code.body(), entryAt[i] + 12, static_cast<uint32_t>(codeAt[i] - (entryAt[i] + 12)));
        }
    }
    // The chains, with string operands filled in.
    for (size_t i = 0; i < def.codes.size(); ++i) {
        const CodeDef& c = def.codes[i];
        for (const AsmVariableUse& use : c.code.variables) {
            // With the kind in the key, a global and a local of the same name get separate chains.
            std::string key = use.name + "|" + std::to_string(use.kind);
            auto [it, added] = variableIndex.emplace(key, variables.size());
            if (added) variables.push_back({use.name, use.kind, use.slot, {}});
            variables[it->second].at.push_back(codeAt[i] + use.offset);
        }
        for (const AsmNamedUse& use : c.code.functions) {
            auto [it, added] = functionIndex.emplace(use.name, functions.size());
            if (added) functions.push_back({use.name, 0, 0, {}});
            functions[it->second].at.push_back(codeAt[i] + use.offset);
        }
        // A string operand holds the string's index, not a distance, so strings need no chain.
        for (const AsmNamedUse& use : c.code.strings)
            PutWord(code.body(), codeAt[i] + use.offset + 4, static_cast<uint32_t>(file.stringIndex(use.name)));
    }
    for (const Chain& chain : variables) Link(code, chain, def.older ? 29 : 28);
    for (const Chain& chain : functions) Link(code, chain, 32);

    // The chunk index lets labels in VARI and FUNC point into CODE.
    size_t codeChunk = code.here().chunk;

    if (def.writeVariables) {
        ChunkWriter& vari = file.chunk("VARI");
        if (!def.older) vari.i32(def.globals).i32(def.instances).i32(def.locals);
        for (const Chain& chain : variables) {
            vari.string(chain.name);
            if (!def.older) vari.i32(chain.kind).i32(chain.slot);
            // at[0] exists because a chain is created together with its first position.
            vari.u32(static_cast<uint32_t>(chain.at.size())).offsetTo(Label{codeChunk, chain.at[0]});
        }
    }
    if (def.writeFunctions) {
        ChunkWriter& func = file.chunk("FUNC");
        if (!def.older) func.u32(static_cast<uint32_t>(functions.size()));
        for (const Chain& chain : functions)
            func.string(chain.name).u32(static_cast<uint32_t>(chain.at.size())).offsetTo(Label{codeChunk, chain.at[0]});
        if (!def.older) {
            func.u32(static_cast<uint32_t>(def.localNames.size()));
            for (const auto& [codeName, names] : def.localNames) {
                func.u32(static_cast<uint32_t>(names.size())).string(codeName);
                // Locals are numbered from 0 within each code entry.
                for (size_t k = 0; k < names.size(); ++k) func.u32(static_cast<uint32_t>(k)).string(names[k]);
            }
        }
    }
}

} // namespace datafile

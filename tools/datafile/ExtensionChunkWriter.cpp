// Fixture writer for the EXTN chunk.
#include "tools/datafile/ExtensionChunkWriter.h"

namespace datafile {

namespace {
// Each text field takes one offset whether or not it has text, so the fields after it stay at the
// same place in the record.
void Text(ChunkWriter& c, const std::string& text)
{
    if (text.empty()) c.nullOffset();
    else c.string(text);
}

// Records vary in length, because the argument types follow their count: two arguments make eight
// words, none make six. The offset list is therefore how a reader finds the next function.
void WriteFunctions(ChunkWriter& c, const std::vector<ExtensionFunctionDef>& functions)
{
    RecordList list = c.recordList(functions.size());
    for (size_t k = 0; k < functions.size(); ++k) {
        const ExtensionFunctionDef& f = functions[k];
        c.markRecord(list, k);
        Text(c, f.name);
        c.i32(f.id).i32(f.callingKind).i32(f.resultType);
        Text(c, f.externalName);
        c.i32(static_cast<int32_t>(f.argTypes.size()));
        for (int32_t type : f.argTypes) c.i32(type);
    }
}
} // namespace

ChunkWriter& writeExtensionChunk(DataFileWriter& file, const std::vector<ExtensionPackageDef>& packages)
{
    ChunkWriter& c = file.chunk("EXTN");
    RecordList list = c.recordList(packages.size());
    for (size_t i = 0; i < packages.size(); ++i) {
        const ExtensionPackageDef& p = packages[i];
        // An absent package still counts in the list and leaves its slot unmarked, so later
        // packages keep their index.
        if (!p.present) continue;
        c.markRecord(list, i);
        Text(c, p.name);
        Text(c, p.extraText1);
        Text(c, p.extraText2);
        // The file list lies inside the package record, right after the three texts, and each file
        // in turn holds its function list.
        RecordList files = c.recordList(p.files.size());
        for (size_t j = 0; j < p.files.size(); ++j) {
            const ExtensionFileDef& f = p.files[j];
            if (!f.present) continue;
            c.markRecord(files, j);
            Text(c, f.fileName);
            Text(c, f.finalFunction);
            Text(c, f.initFunction);
            c.i32(f.kind);
            WriteFunctions(c, f.functions);
        }
    }
    return c;
}

} // namespace datafile

// The EXTN chunk reader: every word and text is checked against the chunk and the file before use.
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/services/extensions/ExtensionState.h"
#include "runner/services/ServicesState.h"

#include <cstring>

namespace {

class ExtensionReader {
public:
    ExtensionReader(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize)
        : file_(file), fileSize_(fileSize), bodyStart_(bodyOffset), bodyEnd_(bodyOffset + bodySize)
    {
    }
    bool ok() const { return ok_; }

    // A word at a file offset; records live inside the chunk.
    uint32_t Word(size_t at)
    {
        if (at < bodyStart_ || at > bodyEnd_ || bodyEnd_ - at < 4) return Fail();
        const uint8_t* p = file_ + at;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    // A count of words that follow `at`: it must fit the chunk.
    uint32_t Count(size_t at)
    {
        uint32_t count = Word(at);
        if (!ok_ || count > (bodyEnd_ - at - 4) / 4) return Fail();
        return count;
    }
    // The record offset read at `at`: 0 for none, else inside the chunk.
    size_t Record(size_t at)
    {
        uint32_t offset = Word(at);
        if (offset == 0) return 0;
        if (offset < bodyStart_ || offset >= bodyEnd_) return Fail();
        return offset;
    }
    // The text whose offset is read at `at`: empty for offset 0; it must end inside the file.
    std::string Text(size_t at)
    {
        uint32_t offset = Word(at);
        if (!ok_ || offset == 0) return "";
        if (offset >= fileSize_ || !memchr(file_ + offset, 0, fileSize_ - offset)) {
            Fail();
            return "";
        }
        return reinterpret_cast<const char*>(file_ + offset);
    }

private:
    uint32_t Fail()
    {
        ok_ = false;
        return 0;
    }
    const uint8_t* file_;
    size_t fileSize_, bodyStart_, bodyEnd_;
    bool ok_ = true;
};

void ReadFunction(ExtensionReader& r, size_t at, CExtensionFunction& f)
{
    f.name = r.Text(at);
    f.id = static_cast<int32_t>(r.Word(at + 4));
    f.callingKind = static_cast<int32_t>(r.Word(at + 8));
    f.resultType = static_cast<int32_t>(r.Word(at + 12));
    f.externalName = r.Text(at + 16);
    uint32_t count = r.Count(at + 20);
    f.argCount = static_cast<int32_t>(count);
    for (uint32_t i = 0; i < count && i < 16 && r.ok(); ++i)
        f.argTypes[i] = static_cast<int32_t>(r.Word(at + 24 + 4 * i));
}

void ReadFile(ExtensionReader& r, size_t at, CExtensionFile& file)
{
    file.fileName = r.Text(at);
    file.finalFunction = r.Text(at + 4);
    file.initFunction = r.Text(at + 8);
    file.kind = static_cast<int32_t>(r.Word(at + 12));
    uint32_t count = r.Count(at + 16);
    for (uint32_t k = 0; k < count && r.ok(); ++k) {
        auto function = std::make_unique<CExtensionFunction>();
        if (size_t record = r.Record(at + 20 + 4 * k)) ReadFunction(r, record, *function);
        file.functions.push_back(std::move(function));
    }
}

std::unique_ptr<CExtensionPackage> ReadPackage(ExtensionReader& r, size_t at)
{
    auto package = std::make_unique<CExtensionPackage>();
    package->name = r.Text(at);
    package->extraText1 = r.Text(at + 4);
    package->extraText2 = r.Text(at + 8);
    uint32_t count = r.Count(at + 12);
    for (uint32_t j = 0; j < count && r.ok(); ++j) {
        size_t record = r.Record(at + 16 + 4 * j);
        auto file = std::make_unique<CExtensionFile>();
        if (record) ReadFile(r, record, *file);
        package->files.push_back(std::move(file));
    }
    return package;
}

} // namespace

bool Extension_Load(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize)
{
    Extension_Reset();
    if (!file || bodyOffset > fileSize || bodySize > fileSize - bodyOffset) return false;
    ExtensionReader r(file, fileSize, bodyOffset, bodySize);
    auto& packages = g_Services.extensions.packages;
    uint32_t count = r.Count(bodyOffset);
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        size_t record = r.Record(bodyOffset + 4 + 4 * i);
        packages.push_back(record ? ReadPackage(r, record) : nullptr);
    }
    if (!r.ok()) Extension_Reset();
    Extension_NameFunctions(); // the callable names of the core (NameRegistry.h)
    return r.ok();
}

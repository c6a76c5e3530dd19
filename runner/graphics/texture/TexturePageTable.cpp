// The texture-page entry table: TPAG records read from the data file by offset, run-time entries, handles,
// and the TPAG and TXTR chunks (page images to textures, page numbers to texture ids).
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/texture/TexturePageTable.h"

#include "platform/device/Device.h"
#include "runner/core/Console.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/PageDecode.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
int16_t Half(const uint8_t* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }

bool Fits(size_t size, size_t at, size_t width) { return at <= size && width <= size - at; }

TexturePageEntry* Store(const TexturePageEntry& entry, bool fromFile)
{
    auto owned = std::make_unique<TexturePageEntry>(entry);
    owned->handle = TexturePage_HandleBase + int32_t(g_Graphics.pages.entries.size());
    g_Graphics.pages.entries.push_back(std::move(owned));
    g_Graphics.pages.fromFile.push_back(fromFile);
    return g_Graphics.pages.entries.back().get();
}

// The entries of the last data file go; run-time entries stay, and no handle is given out again.
void DropFileEntries()
{
    for (size_t i = 0; i < g_Graphics.pages.entries.size(); ++i)
        if (g_Graphics.pages.fromFile[i]) g_Graphics.pages.entries[i].reset();
    g_Graphics.pages.byOffset.clear();
    g_Graphics.pages.tpag.clear();
    g_Graphics.pages.pageIds.clear();
}

// The counted list of u32 words that opens both chunks; false when it runs past the body.
bool CountedList(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize, uint32_t* count)
{
    if (!Fits(fileSize, bodyOffset, bodySize) || bodySize < 4) return false;
    *count = Word(file + bodyOffset);
    return *count <= (bodySize - 4) / 4;
}

// Where every page image of the texture chunk starts, sorted: each image ends where the next one begins.
std::vector<size_t> ImageStarts(const uint8_t* file, size_t fileSize, size_t bodyOffset, uint32_t count)
{
    std::vector<size_t> starts;
    starts.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = Word(file + bodyOffset + 4 + 4 * size_t(i));
        if (record == 0 || !Fits(fileSize, record, 8)) continue;
        uint32_t image = Word(file + record + 4);
        if (image != 0 && image < fileSize) starts.push_back(image);
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

// An image's own bytes: up to the next image, else to the end of the chunk (or of the file when it lies
// outside the chunk).
size_t ImageSize(const std::vector<size_t>& starts, size_t image, size_t fileSize, size_t chunkEnd)
{
    size_t end = image < chunkEnd && chunkEnd <= fileSize ? chunkEnd : fileSize;
    auto next = std::upper_bound(starts.begin(), starts.end(), image);
    if (next != starts.end() && *next < end) end = *next;
    return end - image;
}

// Every page's image as a decoding job, in page order; a page whose record or image lies outside the file
// gets an empty job (the caller stops there).
std::vector<PageDecodeJob> DecodeJobs(const uint8_t* file, size_t fileSize, size_t bodyOffset, uint32_t count,
                                      const std::vector<size_t>& starts, size_t chunkEnd)
{
    std::vector<PageDecodeJob> jobs(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = Word(file + bodyOffset + 4 + 4 * size_t(i));
        if (record == 0 || !Fits(fileSize, record, 8)) break;
        uint32_t image = Word(file + record + 4);
        if (image == 0 || image >= fileSize) break;
        jobs[i].data = file + image;
        jobs[i].size = ImageSize(starts, image, fileSize, chunkEnd);
    }
    return jobs;
}

// Device storage of the pages made on this thread while the workers decode: making a texture's storage
// costs about what decoding its image does, and needs only the image's header.
class PageStorage {
public:
    explicit PageStorage(PageDecodeQueue* queue) : made_(queue ? queue->Count() : 0, nullptr), images_(made_.size())
    {
        for (size_t i = 0; queue && i < made_.size(); ++i) images_[i] = queue->Image(i);
    }
    ~PageStorage()
    {
        for (DevTexture* storage : made_) DeviceTexture_DropPageStorage(storage);  // pages never reached
    }
    // Makes the storage of the next pages until page i is decoded (page i's own at least).
    void MakeWhileDecoding(PageDecodeQueue& queue, size_t i)
    {
        while (next_ < made_.size() && (next_ <= i || !queue.Ready(i))) {
            made_[next_] = images_[next_].data ? DeviceTexture_MakePageStorage(images_[next_].data, images_[next_].size) : nullptr;
            ++next_;
        }
    }
    DevTexture* Take(size_t i) { return std::exchange(made_[i], nullptr); }

private:
    std::vector<DevTexture*> made_;
    std::vector<PageDecodeQueue::Span> images_;
    size_t next_ = 0;
};

} // namespace

TexturePageEntry* TexturePage_FromOffset(const uint8_t* file, size_t fileSize, uint32_t offset)
{
    if (!file || offset == 0 || !Fits(fileSize, offset, 22)) return nullptr;
    if (file != g_Graphics.pages.file || fileSize != g_Graphics.pages.fileSize) {
        DropFileEntries();
        g_Graphics.pages.file = file;
        g_Graphics.pages.fileSize = fileSize;
    }
    auto found = g_Graphics.pages.byOffset.find(offset);
    if (found != g_Graphics.pages.byOffset.end()) return found->second;
    const uint8_t* p = file + offset;
    TexturePageEntry e;
    int16_t* fields[11] = {&e.sourceX, &e.sourceY, &e.sourceWidth, &e.sourceHeight, &e.targetX, &e.targetY,
                           &e.targetWidth, &e.targetHeight, &e.boundingWidth, &e.boundingHeight, &e.texture};
    for (int i = 0; i < 11; ++i) *fields[i] = Half(p + 2 * i);
    TexturePageEntry* stored = Store(e, true);
    g_Graphics.pages.byOffset[offset] = stored;
    return stored;
}

TexturePageEntry* TexturePage_Add(const TexturePageEntry& entry) { return Store(entry, false); }

void TexturePage_Remove(TexturePageEntry* entry)
{
    if (!entry || TexturePage_FromHandle(entry->handle) != entry) return;
    for (auto it = g_Graphics.pages.byOffset.begin(); it != g_Graphics.pages.byOffset.end(); ++it)
        if (it->second == entry) {
            g_Graphics.pages.byOffset.erase(it);
            break;
        }
    for (TexturePageEntry*& listed : g_Graphics.pages.tpag)
        if (listed == entry) listed = nullptr;
    g_Graphics.pages.entries[size_t(entry->handle - TexturePage_HandleBase)].reset();
}

int32_t TexturePage_Handle(const TexturePageEntry* entry) { return entry ? entry->handle : -1; }

TexturePageEntry* TexturePage_FromHandle(int64_t handle)
{
    int64_t index = handle - TexturePage_HandleBase;
    if (index < 0 || uint64_t(index) >= g_Graphics.pages.entries.size()) return nullptr;
    return g_Graphics.pages.entries[size_t(index)].get();
}

void TexturePage_Reset() { g_Graphics.pages = PageTable{}; }

bool TexturePage_LoadTable(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize)
{
    uint32_t count = 0;
    if (!CountedList(file, fileSize, bodyOffset, bodySize, &count)) {
        Console_Output("Texture page table runs past its chunk\n");
        return false;
    }
    std::vector<TexturePageEntry*> table;
    table.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t offset = Word(file + bodyOffset + 4 + 4 * size_t(i));
        TexturePageEntry* entry = TexturePage_FromOffset(file, fileSize, offset);
        if (!entry) {
            Console_Output("Texture page entry %u lies outside the file\n", i);
            return false;
        }
        table.push_back(entry);
    }
    g_Graphics.pages.tpag = std::move(table);
    return true;
}

size_t TexturePage_TableCount() { return g_Graphics.pages.tpag.size(); }
TexturePageEntry* TexturePage_TableEntry(size_t index) { return index < g_Graphics.pages.tpag.size() ? g_Graphics.pages.tpag[index] : nullptr; }

bool Texture_LoadChunk(const uint8_t* file, size_t fileSize, size_t bodyOffset, size_t bodySize,
                       TexturePageLoader loader)
{
    // The default loader decodes each image as it makes its texture: then the images are decoded ahead
    // over the cores, a few pages in front of the one being made, and handed over in page order.
    const bool decodeAhead = !loader && DeviceTexture_DecodesAtCreation();
    if (!loader) loader = Texture_LoadPage;
    uint32_t count = 0;
    if (!CountedList(file, fileSize, bodyOffset, bodySize, &count)) {
        Console_Output("Texture chunk runs past its end\n");
        return false;
    }
    std::vector<size_t> starts = ImageStarts(file, fileSize, bodyOffset, count);
    const size_t chunkEnd = bodyOffset + bodySize;
    std::unique_ptr<PageDecodeQueue> ahead;
    if (decodeAhead && count > 0)
        ahead = std::make_unique<PageDecodeQueue>(DecodeJobs(file, fileSize, bodyOffset, count, starts, chunkEnd),
                                                  PageDecode_BatchSize());
    PageStorage storage(ahead.get());
    std::vector<int> ids;
    ids.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = Word(file + bodyOffset + 4 + 4 * size_t(i));
        if (record == 0 || !Fits(fileSize, record, 8)) {
            Console_Output("Texture page %u lies outside the file\n", i);
            return false;
        }
        uint32_t flags = Word(file + record), image = Word(file + record + 4);
        if (image == 0 || image >= fileSize) {
            Console_Output("Texture page %u image lies outside the file\n", i);
            return false;
        }
        size_t size = ImageSize(starts, image, fileSize, chunkEnd);
        int id = -1;
        if (ahead) {
            storage.MakeWhileDecoding(*ahead, i);
            PageDecodeJob& decoded = ahead->Take(i);
            decoded.made = storage.Take(i);
            id = Texture_LoadDecodedPage(&decoded, flags & 1);
            ahead->Release(i);  // its pixels are on the device now
        } else {
            id = loader(file + image, size, flags & 1);
        }
        // Without a device (head-less) no page is made, which the texture layer says once.
        if (id < 0 && Device_Exists()) Console_Output("Texture page %u could not be made\n", i);
        ids.push_back(id);
    }
    g_Graphics.pages.pageIds = ids;
    std::unordered_set<TexturePageEntry*> fixed;
    for (TexturePageEntry* entry : g_Graphics.pages.tpag) {
        if (!entry || !fixed.insert(entry).second) continue;
        if (entry->texture < 0 || uint32_t(entry->texture) >= count) {
            Console_Output("what!!!!\n");
            continue;
        }
        entry->texture = int16_t(uint16_t(uint32_t(ids[size_t(entry->texture)]) & 0xFFFF));
    }
    return true;
}

void Texture_ForgetPageImages()
{
    for (int id : g_Graphics.pages.pageIds) DeviceTexture_ForgetSource(Texture_GetDeviceTexture(id));
}

size_t Texture_PageCount() { return g_Graphics.pages.pageIds.size(); }
int Texture_PageId(size_t page) { return page < g_Graphics.pages.pageIds.size() ? g_Graphics.pages.pageIds[page] : -1; }

// CSkeletonSprite: reading a skeleton from the data file's block or from files, the runtime's host hooks,
// the listings into ds_lists and the frame rate that frame timing uses.
#include "runner/assets/SkeletonSprite.h"
#include "runner/core/CoreState.h"
#include "runner/instance/InstanceState.h"

#include "runner/assets/AssetFiles.h"
#include "runner/assets/SkeletonText.h"
#include "runner/core/Console.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSServices.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include <vector>

namespace {

// The page image the next atlas read from text takes its texture from (null: from files).
struct EmbeddedPage {
    // Points into the caller's block and owns nothing, so it must be cleared before that block can
    // go away.
    const uint8_t* image = nullptr;
    size_t size = 0;
    int32_t width = 0, height = 0;
};
EmbeddedPage g_EmbeddedPage; // kept: held only while a skeleton sprite loads

// Called by the runtime for an atlas page. The image comes from g_EmbeddedPage while that is set,
// and otherwise from the file at path. On failure the page keeps its renderer object as it was.
void CreatePageTexture(skel::AtlasPage& page, const std::string& path)
{
    if (!DeviceTexture_CanCreate()) return;  // no texture to make: the page is not decoded for nothing
    std::vector<uint8_t> file;
    const void* png = g_EmbeddedPage.image;
    size_t size = g_EmbeddedPage.size;
    if (!png) {
        if (!Asset_ReadFile(path.c_str(), &file)) return;
        png = file.data();
        size = file.size();
    }
    // The page stays an encoded image until its texture is made: at its first draw where textures are made
    // on first use.
    int32_t w = 0, h = 0;
    int id = Texture_CreateFromImage(png, size, &w, &h);
    if (id < 0) return;
    // Stored plus one, so that texture id 0 still gives a non-null pointer; DisposePageTexture and
    // the drawing code subtract it again.
    page.rendererObject = reinterpret_cast<void*>(intptr_t(id) + 1);
    // An embedded page takes the size recorded with the data, a page from a file the size reported
    // for its image.
    page.width = g_EmbeddedPage.image ? g_EmbeddedPage.width : w;
    page.height = g_EmbeddedPage.image ? g_EmbeddedPage.height : h;
}

void DisposePageTexture(skel::AtlasPage& page)
{
    if (page.rendererObject) Texture_Delete(int(reinterpret_cast<intptr_t>(page.rendererObject) - 1));
    // Cleared so that a second call for the same page does not delete the texture again.
    page.rendererObject = nullptr;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!Asset_ReadFile(path.c_str(), &bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

void ListAddString(int32_t list, const std::string& text)
{
    CDS_List* l = DS_GetList(list);
    if (!l) return;
    ScriptValue v = Value_MakeUndefined();
    Value_InitString(&v, text.c_str());
    l->Add(&v);
    Value_Free(&v);
}

} // namespace

skel::HostHooks Skeleton_HostHooks() { return {CreatePageTexture, DisposePageTexture, ReadFile}; }

// Any earlier skeleton is dropped first, so after a failure the sprite is empty rather than
// holding its old data.
bool CSkeletonSprite::CreateFromData(const uint8_t* block, size_t jsonLength, size_t atlasLength, size_t imageSize,
                                     int32_t pageWidth, int32_t pageHeight)
{
    Free();
    std::string json(reinterpret_cast<const char*>(block), jsonLength);
    std::string atlasText(reinterpret_cast<const char*>(block) + jsonLength, atlasLength);
    SkeletonText_Unscramble(reinterpret_cast<uint8_t*>(json.data()), json.size());
    SkeletonText_Unscramble(reinterpret_cast<uint8_t*>(atlasText.data()), atlasText.size());
    // The image follows both texts: with 1000 bytes of JSON and 200 of atlas it starts at byte
    // 1200. This must be set before the atlas is read, because CreatePageTexture picks it up
    // during that call.
    g_EmbeddedPage = {block + jsonLength + atlasLength, imageSize, pageWidth, pageHeight};
    std::string error;
    std::unique_ptr<skel::Atlas> madeAtlas = skel::Atlas::CreateFromText(atlasText, "", nullptr, &error);
    // Cleared before the result is checked, so that the failure path does not leave a pointer into
    // the block for a later atlas.
    g_EmbeddedPage = {};
    if (!madeAtlas) {
        Console_Output("Error: %s\n", error.c_str());
        return false;
    }
    // The reader is built on the atlas object itself. Moving the owning pointers into Keep later
    // does not move that object, so its address stays the same.
    auto madeReader = std::make_unique<skel::SkeletonJson>(*madeAtlas);
    std::unique_ptr<skel::SkeletonData> madeData = madeReader->ReadSkeletonData(json);
    if (!madeData) {
        Console_Output("Error: %s\n", madeReader->Error().c_str());
        return false;
    }
    Keep(std::move(madeAtlas), std::move(madeReader), std::move(madeData));
    return true;
}

// Splits the path at its last slash of either kind and drops the last extension:
// "art/hero.v2.json" gives directory "art/" and base "hero.v2". The extension is cut from the base
// only, so dots in directory names do no harm. A null path counts as empty.
bool CSkeletonSprite::CreateFromFile(const char* path)
{
    std::string p = path ? path : "";
    size_t slash = p.find_last_of("\\/");
    std::string dir = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos) base.resize(dot);
    // Makes sure that the page images are read from files.
    g_EmbeddedPage = {};
    return LoadFiles(base, dir);
}

bool CSkeletonSprite::LoadFiles(const std::string& base, const std::string& dir)
{
    Free();
    std::unique_ptr<skel::Atlas> madeAtlas = skel::Atlas::CreateFromFile(dir + base + ".atlas", nullptr);
    if (!madeAtlas) return false;
    if (!madeAtlas->Regions().empty()) {
        const skel::AtlasRegion& r = *madeAtlas->Regions().front();
        Console_Output("First region name: %s, x: %d, y: %d\n", r.name.c_str(), r.x, r.y);
    }
    if (!madeAtlas->Pages().empty()) {
        const skel::AtlasPage& page = *madeAtlas->Pages().front();
        Console_Output("First page name: %s, size: %d, %d\n", page.name.c_str(), page.width, page.height);
    }
    auto madeReader = std::make_unique<skel::SkeletonJson>(*madeAtlas);
    std::unique_ptr<skel::SkeletonData> madeData = madeReader->ReadSkeletonDataFile(dir + base + ".json");
    // Noted before madeData is moved into Keep, after which the pointer would be null.
    const bool read = madeData != nullptr;
    if (!read) Console_Output("Error: %s\n", madeReader->Error().c_str());
    else if (madeData->defaultSkin) Console_Output("Default skin name: %s\n", madeData->defaultSkin->name.c_str());
    // Kept even when the skeleton could not be read: atlas and reader are then set and data is
    // null, so IsValid is false.
    Keep(std::move(madeAtlas), std::move(madeReader), std::move(madeData));
    return read;
}

namespace {
// Data, reader and atlas of one read, released in that order.
struct SkeletonSet {
    // The order of the members matters: they are destroyed in reverse, so the atlas outlives the
    // reader and data made with it.
    std::unique_ptr<skel::Atlas> atlas;
    std::unique_ptr<skel::SkeletonJson> reader;
    std::unique_ptr<skel::SkeletonData> data;
};
} // namespace

void CSkeletonSprite::Keep(std::unique_ptr<skel::Atlas> madeAtlas, std::unique_ptr<skel::SkeletonJson> madeReader,
                           std::unique_ptr<skel::SkeletonData> madeData)
{
    auto set = std::make_shared<SkeletonSet>(SkeletonSet{std::move(madeAtlas), std::move(madeReader), std::move(madeData)});
    // Each pointer shares ownership of the whole set while pointing at one part of it. A state
    // that holds only the data therefore keeps the reader and atlas alive as well.
    atlas = std::shared_ptr<skel::Atlas>(set, set->atlas.get());
    reader = std::shared_ptr<skel::SkeletonJson>(set, set->reader.get());
    // A failed read gives a plain null pointer, which holds no share of the set.
    data = set->data ? std::shared_ptr<skel::SkeletonData>(set, set->data.get()) : nullptr;
}

// Gives up this sprite's shares only. The set itself is destroyed when the last holder lets go, so
// the order of these resets does not decide the order of destruction.
void CSkeletonSprite::Free()
{
    data.reset();
    reader.reset();
    atlas.reset();
}

void CSkeletonSprite::ListAnimations(int32_t list) const
{
    if (!data) return;
    for (const auto& a : data->animations) ListAddString(list, a->name);
}

void CSkeletonSprite::ListSkins(int32_t list) const
{
    if (!data) return;
    for (const auto& s : data->skins) ListAddString(list, s->name);
}

// Appends one map per slot with the keys "name", "bone" and "attachment". A slot without an
// attachment name is listed as "(none)", one without a bone with an empty bone name.
void CSkeletonSprite::ListSlots(int32_t list) const
{
    if (!data) return;
    for (const auto& slot : data->slots) {
        const char* attachment = slot->attachmentName ? slot->attachmentName->c_str() : "(none)";
        // Three entries follow, each a key, a number and a text; the number is 0.0 throughout
        // because the values are texts.
        int32_t map = DS_CreateMapFromList(3, "name", 0.0, slot->name.c_str(), "bone", 0.0,
                                           slot->boneData ? slot->boneData->name.c_str() : "", "attachment", 0.0,
                                           attachment);
        DS_ListAddMap(list, map);
    }
}

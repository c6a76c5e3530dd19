// Atlas text reader: Pages (name, size, format, filter, repeat) and Regions (rotate, xy, size, orig, offset, index).
#include "platform/skeleton/Atlas.h"

#include "platform/skeleton/SkeletonHost.h"

#include <charconv>

namespace skel {

namespace {

// Turns atlas text into pages and regions in one pass, line by line. The reader holds at most one
// open page and one open region: a blank line closes both, a line without a colon starts a region,
// and a line with one sets a property on the open region or, before the first region, on the page.
// Closing the page header makes the texture, and closing a region computes its uvs from the page
// size, so the header has to close first. The first error ends the read and the partly built atlas
// is destroyed.
struct NamedFormat { const char* name; AtlasFormat format; };
constexpr NamedFormat kFormats[] = {
    {"Alpha", AtlasFormat::Alpha},         {"Intensity", AtlasFormat::Intensity},
    {"LuminanceAlpha", AtlasFormat::LuminanceAlpha}, {"RGB565", AtlasFormat::RGB565},
    {"RGBA4444", AtlasFormat::RGBA4444},   {"RGB888", AtlasFormat::RGB888},
    {"RGBA8888", AtlasFormat::RGBA8888},
};

struct NamedFilter { const char* name; AtlasFilter filter; };
constexpr NamedFilter kFilters[] = {
    {"Nearest", AtlasFilter::Nearest},
    {"Linear", AtlasFilter::Linear},
    {"MipMap", AtlasFilter::MipMap},
    {"MipMapNearestNearest", AtlasFilter::MipMapNearestNearest},
    {"MipMapLinearNearest", AtlasFilter::MipMapLinearNearest},
    {"MipMapNearestLinear", AtlasFilter::MipMapNearestLinear},
    {"MipMapLinearLinear", AtlasFilter::MipMapLinearLinear},
};

struct NamedRepeat { const char* name; AtlasWrap u, v; };
// The value names the axes that repeat; an axis it leaves out is clamped to the edge.
constexpr NamedRepeat kRepeats[] = {
    {"none", AtlasWrap::ClampToEdge, AtlasWrap::ClampToEdge},
    {"x", AtlasWrap::Repeat, AtlasWrap::ClampToEdge},
    {"y", AtlasWrap::ClampToEdge, AtlasWrap::Repeat},
    {"xy", AtlasWrap::Repeat, AtlasWrap::Repeat},
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits "a, b, c" into exactly `count` trimmed fields.
bool SplitTuple(std::string_view value, std::string_view* out, int count)
{
    for (int i = 0; i < count; ++i) {
        size_t comma = value.find(',');
        // Only the last field may lack a comma after it, so too few and too many fields both fail.
        // For count 2, "10, 20" gives "10" and "20", while "10" fails at the first field and "10,
        // 20, 30" at the second.
        if ((comma == std::string_view::npos) != (i == count - 1)) return false;
        out[i] = Trim(value.substr(0, comma));
        if (out[i].empty()) return false;
        if (comma != std::string_view::npos) value.remove_prefix(comma + 1);
    }
    return true;
}

// The whole string has to be one int: empty text, a leading plus, trailing characters such as
// "12px" and values outside the range of int are all refused.
bool ParseInt(std::string_view s, int& out)
{
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseInts(std::string_view value, int* out, int count)
{
    // Sized for the longest tuples, split and pad, so count must not exceed 4. On failure the
    // earlier entries of out may already be written.
    std::string_view fields[4];
    if (!SplitTuple(value, fields, count)) return false;
    for (int i = 0; i < count; ++i)
        if (!ParseInt(fields[i], out[i])) return false;
    return true;
}

template <typename Table, typename Found>
bool LookUp(const Table& table, std::string_view name, Found& found)
{
    for (const auto& entry : table)
        if (name == entry.name) { found = &entry; return true; }
    return false;
}

class AtlasReader {
public:
    AtlasReader(Atlas& atlas, std::string_view dir) : atlas_(atlas), dir_(dir) {}

    bool Read(std::string_view text, std::string& error)
    {
        while (!text.empty()) {
            size_t end = text.find_first_of("\r\n");
            std::string_view line = text.substr(0, end);
            if (end == std::string_view::npos) text = {};
            else {
                // Takes "\r\n" as a single break. Counted as two, it would produce an empty line
                // after each real one, which would close the page at once and put the line numbers
                // in error messages off.
                text.remove_prefix(end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1));
            }
            ++lineNumber_;
            if (!ReadLine(Trim(line))) { error = error_; return false; }
        }
        // Text need not end in a blank line, so the last region and page are closed here; without
        // this the last region would keep zero uvs and go unchecked.
        if (!EndRegion() || !EndPage()) { error = error_; return false; }
        return true;
    }

private:
    bool Fail(const std::string& what)
    {
        error_ = "Atlas line " + std::to_string(lineNumber_) + ": " + what;
        return false;
    }

    bool ReadLine(std::string_view line)
    {
        if (line.empty()) return EndRegion() && EndPage();
        // The first non-blank line after a gap is taken whole as the page name, even when it
        // contains a colon.
        if (!page_) {
            page_ = atlas_.CreatePage(line);
            headerOpen_ = true;
            return true;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) return StartRegion(line);
        std::string_view key = Trim(line.substr(0, colon));
        std::string_view value = Trim(line.substr(colon + 1));
        // Once a region is open it takes every property until a blank line, so page properties
        // have to come before the first region.
        if (region_) return ReadRegionField(key, value);
        if (headerOpen_) return ReadPageField(key, value);
        return Fail("property outside a page or region");
    }

    bool ReadPageField(std::string_view key, std::string_view value)
    {
        if (key == "size") {
            int size[2];
            // Zero is accepted and later yields zero uvs, unless the host's hook fills in the real
            // size.
            if (!ParseInts(value, size, 2) || size[0] < 0 || size[1] < 0) return Fail("bad page size");
            page_->width = size[0];
            page_->height = size[1];
        } else if (key == "format") {
            const NamedFormat* found;
            if (!LookUp(kFormats, value, found)) return Fail("unknown format \"" + std::string(value) + "\"");
            page_->format = found->format;
        } else if (key == "filter") {
            std::string_view names[2];
            const NamedFilter *minFilter, *magFilter;
            if (!SplitTuple(value, names, 2) || !LookUp(kFilters, names[0], minFilter) ||
                !LookUp(kFilters, names[1], magFilter))
                return Fail("bad filter");
            page_->minFilter = minFilter->filter;
            page_->magFilter = magFilter->filter;
        } else if (key == "repeat") {
            const NamedRepeat* found;
            if (!LookUp(kRepeats, value, found)) return Fail("bad repeat");
            page_->uWrap = found->u;
            page_->vWrap = found->v;
        } else {
            return Fail("unknown page property \"" + std::string(key) + "\"");
        }
        return true;
    }

    bool ReadRegionField(std::string_view key, std::string_view value)
    {
        AtlasRegion& r = *region_;
        if (key == "rotate") {
            if (value == "true") r.rotate = true;
            else if (value == "false") r.rotate = false;
            else return Fail("bad rotate");
        } else if (key == "xy") {
            int xy[2];
            if (!ParseInts(value, xy, 2)) return Fail("bad xy");
            r.x = xy[0];
            r.y = xy[1];
            hasXy_ = true;
        } else if (key == "size") {
            int size[2];
            if (!ParseInts(value, size, 2) || size[0] < 0 || size[1] < 0) return Fail("bad region size");
            r.width = size[0];
            r.height = size[1];
            hasSize_ = true;
        } else if (key == "orig") {
            int orig[2];
            if (!ParseInts(value, orig, 2) || orig[0] < 0 || orig[1] < 0) return Fail("bad orig");
            r.originalWidth = orig[0];
            r.originalHeight = orig[1];
            hasOrig_ = true;
        } else if (key == "offset") {
            int offset[2];
            if (!ParseInts(value, offset, 2)) return Fail("bad offset");
            r.offsetX = static_cast<float>(offset[0]);
            r.offsetY = static_cast<float>(offset[1]);
        } else if (key == "index") {
            if (!ParseInt(value, r.index)) return Fail("bad index");
        } else if (key == "split") {
            if (!ParseInts(value, r.splits, 4)) return Fail("bad split");
            r.hasSplits = true;
        } else if (key == "pad") {
            if (!ParseInts(value, r.pads, 4)) return Fail("bad pad");
            r.hasPads = true;
        } else {
            return Fail("unknown region property \"" + std::string(key) + "\"");
        }
        return true;
    }

    bool StartRegion(std::string_view name)
    {
        // The previous region is finished first, while region_ and the has flags still describe
        // it.
        if (!EndRegion()) return false;
        // Does its work only for the first region of a page; later calls find the header closed.
        EndHeader();
        region_ = atlas_.CreateRegion();
        region_->name = name;
        region_->page = page_;
        hasXy_ = hasSize_ = hasOrig_ = false;
        return true;
    }

    // The page's texture is made once its header is complete, so regions see the size the host reports.
    void EndHeader()
    {
        // Reached from every region start and again from the page end; the flag keeps the texture
        // to one creation per page.
        if (!headerOpen_) return;
        headerOpen_ = false;
        std::string path = dir_;
        // Adds a separator only where one is needed: "art" and "a.png" give "art/a.png", as does
        // "art/", and an empty folder leaves the bare page name.
        if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
        path += page_->name;
        if (const auto& create = CurrentHostHooks().createPageTexture) {
            // Set before the call, so the atlas destructor still passes the page to the dispose
            // hook if creation throws.
            page_->textureCreated = true;
            create(*page_, path);
        }
    }

    bool EndRegion()
    {
        if (!region_) return true;
        AtlasRegion& r = *region_;
        // Cleared before the checks so that the region counts as closed whatever follows; r stays
        // valid because the atlas owns the record.
        region_ = nullptr;
        // The line number reported is that of the line that closed the region, not the one that
        // named it.
        if (!hasXy_ || !hasSize_) return Fail("region \"" + r.name + "\" lacks xy or size");
        // Without an orig entry the region counts as untrimmed, its original size being its packed
        // size.
        if (!hasOrig_) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
        // A page of unknown size gives zero uvs rather than infinities.
        float w = r.page->width > 0 ? static_cast<float>(r.page->width) : 0.0f;
        float h = r.page->height > 0 ? static_cast<float>(r.page->height) : 0.0f;
        auto ratio = [](float value, float size) { return size > 0 ? value / size : 0.0f; };
        // Width and height are those of the unrotated image, so a rotated region covers them
        // swapped on the page. With x 64, width 32, height 16 and a page 256 wide, u is 64/256 =
        // 0.25 and u2 is 80/256 = 0.3125 when rotated, or 96/256 = 0.375 when not.
        int spanX = r.rotate ? r.height : r.width;
        int spanY = r.rotate ? r.width : r.height;
        r.u = ratio(static_cast<float>(r.x), w);
        r.v = ratio(static_cast<float>(r.y), h);
        r.u2 = ratio(static_cast<float>(r.x) + static_cast<float>(spanX), w);
        r.v2 = ratio(static_cast<float>(r.y) + static_cast<float>(spanY), h);
        return true;
    }

    bool EndPage()
    {
        if (!page_) return true;
        // A page without regions still has its header open here, and this is where it gets its
        // texture.
        EndHeader();
        page_ = nullptr;
        return true;
    }

    Atlas& atlas_;
    std::string dir_;
    AtlasPage* page_ = nullptr;
    AtlasRegion* region_ = nullptr;
    bool headerOpen_ = false;
    bool hasXy_ = false, hasSize_ = false, hasOrig_ = false;
    int lineNumber_ = 0;
    std::string error_;
};

} // namespace

std::unique_ptr<Atlas> Atlas::CreateFromText(std::string_view text, std::string_view dir, void* rendererObject,
                                             std::string* error)
{
    auto atlas = std::make_unique<Atlas>();
    atlas->rendererObject = rendererObject;
    std::string message;
    // On failure the local atlas is destroyed on return, which also disposes the page textures
    // made before the bad line. The error string is cleared on success, so a caller may reuse it.
    if (!AtlasReader(*atlas, dir).Read(text, message)) {
        if (error) *error = message;
        return nullptr;
    }
    if (error) error->clear();
    return atlas;
}

std::unique_ptr<Atlas> Atlas::CreateFromFile(const std::string& path, void* rendererObject, std::string* error)
{
    const auto& read = CurrentHostHooks().readFile;
    // A host without a file hook is treated like a file that cannot be read.
    std::optional<std::string> text = read ? read(path) : std::nullopt;
    if (!text) {
        if (error) *error = "Unable to read atlas file: " + path;
        return nullptr;
    }
    // Cuts at the last separator of either kind: "art/ui/menu.atlas" gives "art/ui", and a bare
    // file name gives an empty folder.
    size_t slash = path.find_last_of("/\\");
    std::string_view dir = slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
    return CreateFromText(*text, dir, rendererObject, error);
}

} // namespace skel

// Atlas text reader: pages (name, size, format, filter, repeat) and regions (rotate, xy, size, orig, offset, index).
#include "platform/skeleton/Atlas.h"

#include "platform/skeleton/SkeletonHost.h"

#include <charconv>

namespace skel {

namespace {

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
constexpr NamedRepeat kRepeats[] = {
    {"none", AtlasWrap::ClampToEdge, AtlasWrap::ClampToEdge},
    {"x", AtlasWrap::Repeat, AtlasWrap::ClampToEdge},
    {"y", AtlasWrap::ClampToEdge, AtlasWrap::Repeat},
    {"xy", AtlasWrap::Repeat, AtlasWrap::Repeat},
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits "a, b, c" into exactly `count` trimmed fields.
bool splitTuple(std::string_view value, std::string_view* out, int count) {
    for (int i = 0; i < count; ++i) {
        size_t comma = value.find(',');
        if ((comma == std::string_view::npos) != (i == count - 1)) return false;
        out[i] = trim(value.substr(0, comma));
        if (out[i].empty()) return false;
        if (comma != std::string_view::npos) value.remove_prefix(comma + 1);
    }
    return true;
}

bool parseInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseInts(std::string_view value, int* out, int count) {
    std::string_view fields[4];
    if (!splitTuple(value, fields, count)) return false;
    for (int i = 0; i < count; ++i)
        if (!parseInt(fields[i], out[i])) return false;
    return true;
}

template <typename Table, typename Found>
bool lookUp(const Table& table, std::string_view name, Found& found) {
    for (const auto& entry : table)
        if (name == entry.name) { found = &entry; return true; }
    return false;
}

class AtlasReader {
public:
    AtlasReader(Atlas& atlas, std::string_view dir) : atlas_(atlas), dir_(dir) {}

    bool read(std::string_view text, std::string& error) {
        while (!text.empty()) {
            size_t end = text.find_first_of("\r\n");
            std::string_view line = text.substr(0, end);
            if (end == std::string_view::npos) text = {};
            else {
                text.remove_prefix(end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1));
            }
            ++lineNumber_;
            if (!readLine(trim(line))) { error = error_; return false; }
        }
        if (!endRegion() || !endPage()) { error = error_; return false; }
        return true;
    }

private:
    bool fail(const std::string& what) {
        error_ = "Atlas line " + std::to_string(lineNumber_) + ": " + what;
        return false;
    }

    bool readLine(std::string_view line) {
        if (line.empty()) return endRegion() && endPage();
        if (!page_) {
            page_ = atlas_.createPage(line);
            headerOpen_ = true;
            return true;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) return startRegion(line);
        std::string_view key = trim(line.substr(0, colon));
        std::string_view value = trim(line.substr(colon + 1));
        if (region_) return readRegionField(key, value);
        if (headerOpen_) return readPageField(key, value);
        return fail("property outside a page or region");
    }

    bool readPageField(std::string_view key, std::string_view value) {
        if (key == "size") {
            int size[2];
            if (!parseInts(value, size, 2) || size[0] < 0 || size[1] < 0) return fail("bad page size");
            page_->width = size[0];
            page_->height = size[1];
        } else if (key == "format") {
            const NamedFormat* found;
            if (!lookUp(kFormats, value, found)) return fail("unknown format \"" + std::string(value) + "\"");
            page_->format = found->format;
        } else if (key == "filter") {
            std::string_view names[2];
            const NamedFilter *minFilter, *magFilter;
            if (!splitTuple(value, names, 2) || !lookUp(kFilters, names[0], minFilter) ||
                !lookUp(kFilters, names[1], magFilter))
                return fail("bad filter");
            page_->minFilter = minFilter->filter;
            page_->magFilter = magFilter->filter;
        } else if (key == "repeat") {
            const NamedRepeat* found;
            if (!lookUp(kRepeats, value, found)) return fail("bad repeat");
            page_->uWrap = found->u;
            page_->vWrap = found->v;
        } else {
            return fail("unknown page property \"" + std::string(key) + "\"");
        }
        return true;
    }

    bool readRegionField(std::string_view key, std::string_view value) {
        AtlasRegion& r = *region_;
        if (key == "rotate") {
            if (value == "true") r.rotate = true;
            else if (value == "false") r.rotate = false;
            else return fail("bad rotate");
        } else if (key == "xy") {
            int xy[2];
            if (!parseInts(value, xy, 2)) return fail("bad xy");
            r.x = xy[0];
            r.y = xy[1];
            hasXy_ = true;
        } else if (key == "size") {
            int size[2];
            if (!parseInts(value, size, 2) || size[0] < 0 || size[1] < 0) return fail("bad region size");
            r.width = size[0];
            r.height = size[1];
            hasSize_ = true;
        } else if (key == "orig") {
            int orig[2];
            if (!parseInts(value, orig, 2) || orig[0] < 0 || orig[1] < 0) return fail("bad orig");
            r.originalWidth = orig[0];
            r.originalHeight = orig[1];
            hasOrig_ = true;
        } else if (key == "offset") {
            int offset[2];
            if (!parseInts(value, offset, 2)) return fail("bad offset");
            r.offsetX = static_cast<float>(offset[0]);
            r.offsetY = static_cast<float>(offset[1]);
        } else if (key == "index") {
            if (!parseInt(value, r.index)) return fail("bad index");
        } else if (key == "split") {
            if (!parseInts(value, r.splits, 4)) return fail("bad split");
            r.hasSplits = true;
        } else if (key == "pad") {
            if (!parseInts(value, r.pads, 4)) return fail("bad pad");
            r.hasPads = true;
        } else {
            return fail("unknown region property \"" + std::string(key) + "\"");
        }
        return true;
    }

    bool startRegion(std::string_view name) {
        if (!endRegion()) return false;
        endHeader();
        region_ = atlas_.createRegion();
        region_->name = name;
        region_->page = page_;
        hasXy_ = hasSize_ = hasOrig_ = false;
        return true;
    }

    // The page's texture is made once its header is complete, so regions see the size the host reports.
    void endHeader() {
        if (!headerOpen_) return;
        headerOpen_ = false;
        std::string path = dir_;
        if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
        path += page_->name;
        if (const auto& create = hostHooks().createPageTexture) {
            page_->textureCreated = true;
            create(*page_, path);
        }
    }

    bool endRegion() {
        if (!region_) return true;
        AtlasRegion& r = *region_;
        region_ = nullptr;
        if (!hasXy_ || !hasSize_) return fail("region \"" + r.name + "\" lacks xy or size");
        if (!hasOrig_) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
        // A page of unknown size gives zero uvs rather than infinities.
        float w = r.page->width > 0 ? static_cast<float>(r.page->width) : 0.0f;
        float h = r.page->height > 0 ? static_cast<float>(r.page->height) : 0.0f;
        auto ratio = [](float value, float size) { return size > 0 ? value / size : 0.0f; };
        int spanX = r.rotate ? r.height : r.width;
        int spanY = r.rotate ? r.width : r.height;
        r.u = ratio(static_cast<float>(r.x), w);
        r.v = ratio(static_cast<float>(r.y), h);
        r.u2 = ratio(static_cast<float>(r.x) + static_cast<float>(spanX), w);
        r.v2 = ratio(static_cast<float>(r.y) + static_cast<float>(spanY), h);
        return true;
    }

    bool endPage() {
        if (!page_) return true;
        endHeader();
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

std::unique_ptr<Atlas> Atlas::createFromText(std::string_view text, std::string_view dir, void* rendererObject,
                                             std::string* error) {
    auto atlas = std::make_unique<Atlas>();
    atlas->rendererObject = rendererObject;
    std::string message;
    if (!AtlasReader(*atlas, dir).read(text, message)) {
        if (error) *error = message;
        return nullptr;
    }
    if (error) error->clear();
    return atlas;
}

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path, void* rendererObject, std::string* error) {
    const auto& read = hostHooks().readFile;
    std::optional<std::string> text = read ? read(path) : std::nullopt;
    if (!text) {
        if (error) *error = "Unable to read atlas file: " + path;
        return nullptr;
    }
    size_t slash = path.find_last_of("/\\");
    std::string_view dir = slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
    return createFromText(*text, dir, rendererObject, error);
}

} // namespace skel

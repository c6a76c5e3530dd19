// CSkeletonSprite: a skeleton sprite's atlas, JSON reader and skeleton data (shared by its instances), its
// listings, and the draw operations behind draw_skeleton and sprite drawing of skeleton sprites.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonRuntime.h"

class CInstance;
class CSkeletonInstance;

class CSkeletonSprite {
public:
    CSkeletonSprite() = default;
    ~CSkeletonSprite() { Free(); }
    CSkeletonSprite(const CSkeletonSprite&) = delete;
    CSkeletonSprite& operator=(const CSkeletonSprite&) = delete;

    // The SPRT record's block: the scrambled JSON text, the scrambled atlas text and the page PNG, back to
    // back. The texts are unscrambled in a copy; the block itself is not written. False (with a console
    // line) when the data cannot be read.
    bool CreateFromData(const uint8_t* block, size_t jsonLength, size_t atlasLength, size_t imageSize,
                        int32_t pageWidth, int32_t pageHeight);
    // A skeleton from "<dir><base>.atlas" and "<dir><base>.json" beside the given path.
    bool CreateFromFile(const char* path);
    bool LoadFiles(const std::string& base, const std::string& dir);
    void Free();
    bool IsValid() const { return reader && data && atlas; }

    // Appends to an existing ds_list (the caller checks the index).
    void ListAnimations(int32_t list) const;
    void ListSkins(int32_t list) const;
    void ListSlots(int32_t list) const;

    // Draws one posed skeleton into the vertex batch.
    static void DrawSkeleton(const skel::Skeleton& skeleton, uint32_t colour, float alpha);
    void Draw(const char* animation, const char* skin, int32_t frame, float x, float y, float xscale, float yscale,
              float angle, uint32_t colour, float alpha, CInstance* instance);
    void DrawAtTime(const char* animation, const char* skin, float time, float x, float y, float xscale, float yscale,
                    float angle, uint32_t colour, float alpha);
    void DrawCollision(const char* animation, int32_t frame, float x, float y, float xscale, float yscale, float angle);
    // Sprite drawing of a skeleton sprite for the instance being drawn (null: none).
    void DrawForInstance(CInstance* instance, int32_t frame, float x, float y, float xscale, float yscale, float angle,
                         uint32_t colour, float alpha);
    static void DrawBounds(const skel::SkeletonBounds& bounds);

    // One set read together; the skeleton states made from the data share it, so a sprite deleted or
    // replaced while instances still pose it leaves their data, attachments and page textures alive.
    std::shared_ptr<skel::Atlas> atlas;
    std::shared_ptr<skel::SkeletonJson> reader;
    std::shared_ptr<skel::SkeletonData> data;

private:
    void Keep(std::unique_ptr<skel::Atlas> atlas, std::unique_ptr<skel::SkeletonJson> reader,
              std::unique_ptr<skel::SkeletonData> data);
};

// The host hooks the skeleton runtime calls (page textures from the embedded image or from files, file
// reads); the wiring step installs them (skel::SetHostHooks) before any atlas is read.
skel::HostHooks Skeleton_HostHooks();

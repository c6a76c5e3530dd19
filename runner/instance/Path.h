// CPath: a polyline or smooth curve through control points with speed factors, its computed points with
// cumulative distances, and the path table (paths by index with their names).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runner/instance/ObjectLoad.h"

struct PathPoint {
    float x = 0, y = 0, speed = 0;
};
struct PathComputedPoint {
    float x = 0, y = 0, speed = 0, distance = 0;
};

class CPath;

// The contents a path is still to be given: made when the path is next looked at or changed, never when it
// is deleted first.
class PathFill {
public:
    virtual ~PathFill() = default;
    // Gives the path its contents (through Replace).
    virtual void Fill(CPath* path) = 0;
};

class CPath {
public:
    // Reads one record {name, kind, closed, precision, count, points} at the offset; false when it runs off the file.
    bool LoadFromChunk(const DataChunk& chunk, size_t record);
    void Assign(const CPath& source);
    void Clear();
    // Takes the points, the kind and whether the path is closed at once, with one computation.
    void Replace(std::vector<PathPoint> points, int32_t kind, bool closed);
    // The path is to hold what fill gives it in place of its points, kind and closed flag; everything that
    // reads or changes the path (but Replace, Assign and a load, which set them anew) runs the fill first.
    void Defer(std::unique_ptr<PathFill> fill) { fill_ = std::move(fill); }
    void Settle() const
    {
        if (fill_) RunFill();
    }

    int32_t AddPoint(float x, float y, float speed);
    void InsertPoint(int32_t index, float x, float y, float speed);
    void ChangePoint(int32_t index, float x, float y, float speed);
    void DeletePoint(int32_t index);
    PathPoint GetPoint(int32_t index) const;

    void SetKind(int32_t kind);
    void SetClosed(bool closed);
    void SetPrecision(int32_t precision);

    void Reverse();
    void Shift(float dx, float dy);
    void Mirror();
    void Flip();
    void Rotate(float degrees);
    void Scale(float sx, float sy);
    void Append(const CPath* other);

    PathPoint PositionAt(float t) const;
    float GetX(float t) const { return PositionAt(t).x; }
    float GetY(float t) const { return PositionAt(t).y; }

    float Length() const { return Settle(), length_; }
    float Time() const { return Settle(), time_; }
    int32_t PointCount() const { return Settle(), static_cast<int32_t>(points_.size()); }
    int32_t Kind() const { return Settle(), kind_; }
    bool Closed() const { return Settle(), closed_; }
    int32_t Precision() const { return Settle(), precision_; }
    const std::vector<PathComputedPoint>& Computed() const { return Settle(), computed_; }

private:
    void RunFill() const;
    void Compute();
    void ComputeStraight();
    void ComputeSmooth();
    void Subdivide(int32_t depth, PathPoint p0, PathPoint p1, PathPoint p2);
    void AddComputedPoint(float x, float y, float speed);
    void ComputeLength();
    void Centre(float* cx, float* cy) const;
    template <typename Move> void AboutCentre(Move&& move);

    std::vector<PathPoint> points_;
    std::vector<PathComputedPoint> computed_;
    int32_t kind_ = 0;
    bool closed_ = true;
    int32_t precision_ = 4;
    float length_ = 0;
    float time_ = 0;
    mutable std::unique_ptr<PathFill> fill_;
};

// The PATH chunk: count, record offsets (0 = empty index). A record outside the file fails the load.
bool Path_Load(const DataChunk& chunk);
int32_t Path_Count();
bool Path_Exists(int32_t index);
const char* Path_GetName(int32_t index);
int32_t Path_Find(const char* name);
CPath* Path_Data(int32_t index);
int32_t Path_Add();
bool Path_Delete(int32_t index);
int32_t Path_Duplicate(int32_t index);
bool Path_Assign(int32_t target, int32_t source);
void Path_Free();
void Path_Reset();
// Before the data file is loaded: every path destroyed, the table empty.
void Path_Init();

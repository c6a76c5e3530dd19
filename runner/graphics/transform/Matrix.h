// Matrix builders and combination in the device's conventions: 16 floats row-major, points as row vectors
// (v' = v x M, translation in floats 12..14), left-handed projections with depth 0..1.
#pragma once
#include <cstddef>
#include <cstdint>

struct Vec3 {
    float x, y, z;
};

// Degrees to radians as the single-precision product with pi/180.
constexpr double kDegToRad = 0.01745329238474369;
inline float Matrix_DegToRad(double degrees) { return float(float(degrees) * kDegToRad); }

// out = v / |v|; a zero vector gives non-finite components.
void Vec3_Normalise(const Vec3& v, Vec3* out);
// out = A x B (A applied first). out must be a third matrix.
void Matrix_Multiply(float* out, const float* a, const float* b);
void Matrix_Identity(float* out);
void Matrix_BuildTranslation(float* out, float x, float y, float z);
void Matrix_BuildScaling(float* out, float x, float y, float z);
void Matrix_BuildRotationX(float* out, double degrees);
void Matrix_BuildRotationY(float* out, double degrees);
void Matrix_BuildRotationZ(float* out, double degrees);
// Normalises the caller's axis in place first; turns the opposite way of the three axis builders.
void Matrix_BuildRotationAxis(float* out, Vec3* axis, double degrees);
void Matrix_BuildLookAt(float* out, const Vec3& eye, const Vec3& target, const Vec3& up);
// Field of view in radians, aspect = width / height. Identity when fov or aspect is 0 or near equals far.
void Matrix_BuildPerspectiveFOV(float* out, float fov, float aspect, float nearZ, float farZ);
void Matrix_BuildPerspective(float* out, float width, float height, float nearZ, float farZ);
void Matrix_BuildOrtho(float* out, float width, float height, float nearZ, float farZ);
// 4x4 inverse by cofactors; in and out may be the same. False, out unchanged, for a zero determinant.
bool Matrix_Inverse(const float* in, float* out);
// The point (x, y, z, 1) times the matrix, without the division by w.
void Matrix_TransformPoint(const float* m, float* x, float* y, float* z);

// The table of built-in images carried by the runner: u32 count, count {u32 size, u32 offset} pairs, data.
// The table is checked against its size: an entry outside it passes no data.
void GR_SetBuiltinImages(const uint8_t* table, size_t size);
// A texture id made from image n (-1 when there is no such image or it cannot be decoded).
int GR_CreateBuiltinTexture(int n);

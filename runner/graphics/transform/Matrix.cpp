// Matrix builders, products and the inverse, and the built-in image table.
#include "runner/graphics/transform/Matrix.h"

#include "runner/graphics/draw/Colour.h"

#include "runner/graphics/TextureTable.h"

#include <cmath>
#include <cstring>

namespace {

// Builds 4x4 float matrices, multiplies and inverts them, and makes textures from a table of
// images held in memory. The matrix functions keep no state: they write into the caller's 16
// floats, and several start from the identity and overwrite just the cells that differ. The image
// functions share s_Images, which GR_SetBuiltinImages fills and GR_CreateBuiltinTexture reads, so
// no texture can be made before a table is set.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The angle is rounded to float before the sine and cosine are taken in double, so right angles
// are not exact: 90 degrees gives a cosine of about -4.4e-8, not 0.
void Angle(double degrees, float* c, float* s)
{
    float r = Matrix_DegToRad(degrees);
    *c = float(std::cos(double(r)));
    *s = float(std::sin(double(r)));
}

Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The built-in image table the process registers: a count, then each image's size and offset.
struct BuiltinImages {
    const uint8_t* table = nullptr;
    size_t         size = 0;
    size_t         total = 0;  // the images' bytes
};
// kept: the built-in image table, made once for the process. Apart from g_Process: of the graphics
// library's own type, which core's record does not name.
BuiltinImages s_Images;

// Reads little-endian byte by byte, so p needs no alignment. The casts come before the shifts so
// that a high top byte is not shifted into an int's sign bit.
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The stored count, cut down to the number of 8-byte pairs that the table has room for: 100 bytes
// hold at most (100 - 4) / 8 = 12, so a stored count of 50 gives 12.
uint32_t ImageCount()
{
    if (!s_Images.table || s_Images.size < 4) return 0;
    uint32_t count = Word(s_Images.table);
    return count > (s_Images.size - 4) / 8 ? uint32_t((s_Images.size - 4) / 8) : count;
}

} // namespace

// out may be v itself, because all three quotients are computed before the assignment.
void Vec3_Normalise(const Vec3& v, Vec3* out)
{
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    *out = {v.x / length, v.y / length, v.z / length};
}

// Each cell is written while a and b are still being read, so an out that overlaps either would
// spoil later sums.
void Matrix_Multiply(float* out, const float* a, const float* b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[r * 4 + k] * b[k * 4 + c];
            out[r * 4 + c] = sum;
        }
}

void Matrix_Identity(float* out) { std::memcpy(out, kIdentity, sizeof kIdentity); }

void Matrix_BuildTranslation(float* out, float x, float y, float z)
{
    Matrix_Identity(out);
    out[12] = x;
    out[13] = y;
    out[14] = z;
}

void Matrix_BuildScaling(float* out, float x, float y, float z)
{
    Matrix_Identity(out);
    out[0] = x;
    out[5] = y;
    out[10] = z;
}

// With row vectors, 90 degrees takes (0, 1, 0) to about (0, 0, -1).
void Matrix_BuildRotationX(float* out, double degrees)
{
    float c, s;
    Angle(degrees, &c, &s);
    Matrix_Identity(out);
    out[5] = c;
    out[6] = -s;
    out[9] = s;
    out[10] = c;
}

void Matrix_BuildRotationY(float* out, double degrees)
{
    float c, s;
    Angle(degrees, &c, &s);
    Matrix_Identity(out);
    out[0] = c;
    out[2] = s;
    out[8] = -s;
    out[10] = c;
}

// 90 degrees takes (1, 0) to about (0, -1), which looks counter-clockwise where y grows downwards.
void Matrix_BuildRotationZ(float* out, double degrees)
{
    float c, s;
    Angle(degrees, &c, &s);
    Matrix_Identity(out);
    out[0] = c;
    out[1] = -s;
    out[4] = s;
    out[5] = c;
}

// The axis must not be zero, since normalising it would put non-finite values into the matrix. 90
// degrees about (0, 0, 1) takes (1, 0) to about (0, 1).
void Matrix_BuildRotationAxis(float* out, Vec3* axis, double degrees)
{
    Vec3_NormaliseInPlace(axis);
    float c, s;
    Angle(degrees, &c, &s);
    float t = 1.0f - c, x = axis->x, y = axis->y, z = axis->z;
    std::memset(out, 0, 16 * sizeof(float));
    out[0] = c + t * x * x;
    out[1] = t * x * y + s * z;
    out[2] = t * x * z - s * y;
    out[4] = t * x * y - s * z;
    out[5] = c + t * y * y;
    out[6] = t * y * z + s * x;
    out[8] = t * x * z + s * y;
    out[9] = t * y * z - s * x;
    out[10] = c + t * z * z;
    out[15] = 1.0f;
}

// The side vector s comes from up and forward, then the true up v from forward and s, so up need
// not be at right angles to the view. It must not be parallel to it, nor may eye equal target: a
// zero vector would then be normalised. The axes fill the columns, and the last row moves the eye
// to the origin.
void Matrix_BuildLookAt(float* out, const Vec3& eye, const Vec3& target, const Vec3& up)
{
    Vec3 f, u, s, v;
    Vec3_Normalise({target.x - eye.x, target.y - eye.y, target.z - eye.z}, &f);
    Vec3_Normalise(up, &u);
    Vec3_Normalise(Cross(u, f), &s);
    Vec3_Normalise(Cross(f, s), &v);
    const float m[16] = {s.x, v.x, f.x, 0, s.y, v.y, f.y, 0, s.z, v.z, f.z, 0,
                         -Dot(eye, s), -Dot(eye, v), -Dot(eye, f), 1};
    std::memcpy(out, m, sizeof m);
}

// The identity is written first so that the early return leaves a usable matrix. Cell 11 copies
// view z into w, and cells 10 and 14 give depth 0 at nearZ and 1 at farZ after the division by w.
void Matrix_BuildPerspectiveFOV(float* out, float fov, float aspect, float nearZ, float farZ)
{
    Matrix_Identity(out);
    if (fov == 0.0f || aspect == 0.0f || nearZ == farZ) return;
    float y = float(1.0 / std::tan(double(fov) / 2.0));
    std::memset(out, 0, 16 * sizeof(float));
    out[0] = y / aspect;
    out[5] = y;
    out[10] = farZ / (farZ - nearZ);
    out[11] = 1.0f;
    out[14] = -nearZ * farZ / (farZ - nearZ);
}

// width and height are the size of the visible area at the near plane: x = width / 2 at z = nearZ
// gives x / w = 1.
void Matrix_BuildPerspective(float* out, float width, float height, float nearZ, float farZ)
{
    Matrix_Identity(out);
    if (width == 0.0f || height == 0.0f || nearZ == farZ) return;
    std::memset(out, 0, 16 * sizeof(float));
    out[0] = 2.0f * nearZ / width;
    out[5] = 2.0f * nearZ / height;
    out[10] = farZ / (farZ - nearZ);
    out[11] = 1.0f;
    out[14] = -nearZ * farZ / (farZ - nearZ);
}

// Cell 15 keeps the identity's 1, so w stays 1 and depth is linear: (z - nearZ) / (farZ - nearZ).
// A negative height is allowed and flips y.
void Matrix_BuildOrtho(float* out, float width, float height, float nearZ, float farZ)
{
    Matrix_Identity(out);
    if (width == 0.0f || height == 0.0f || nearZ == farZ) return;
    out[0] = 2.0f / width;
    out[5] = 2.0f / height;
    out[10] = 1.0f / (farZ - nearZ);
    out[14] = nearZ / (nearZ - farZ);
}

bool Matrix_Inverse(const float* m, float* out)
{
    // The transposed cofactors are gathered in a local array, which lets out be the same matrix as
    // m.
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Row 0 of m times column 0 of the cofactors. Only an exact zero is refused; a tiny
    // determinant still divides and gives very large values.
    float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (det == 0.0f) return false;
    for (int i = 0; i < 16; ++i) out[i] = inv[i] / det;
    return true;
}

void Matrix_TransformPoint(const float* m, float* x, float* y, float* z)
{
    // The inputs are copied first because *x is overwritten before the y and z sums need it.
    float px = *x, py = *y, pz = *z;
    *x = px * m[0] + py * m[4] + pz * m[8] + m[12];
    *y = px * m[1] + py * m[5] + pz * m[9] + m[13];
    *z = px * m[2] + py * m[6] + pz * m[10] + m[14];
}

// Keeps the pointer and copies nothing, so the table must stay valid for as long as textures are
// made from it. The table and size are stored before the loop because ImageCount reads them. The
// total adds up the sizes as stated in the table, without checking them against its length.
void GR_SetBuiltinImages(const uint8_t* table, size_t size)
{
    s_Images.table = table;
    s_Images.size = table ? size : 0;
    s_Images.total = 0;
    for (uint32_t i = 0, n = ImageCount(); i < n; ++i) s_Images.total += Word(s_Images.table + 4 + 8 * i);
}

int GR_CreateBuiltinTexture(int n)
{
    if (n < 0 || uint32_t(n) >= ImageCount()) return -1;  // no data to pass
    // Image 2 has its size at byte 4 + 16 = 20 and its offset at byte 24. Offsets count from the
    // start of the table.
    uint32_t size = Word(s_Images.table + 4 + 8 * size_t(n)), offset = Word(s_Images.table + 8 + 8 * size_t(n));
    // The offset is tested first so that the subtraction cannot wrap below zero.
    if (offset > s_Images.size || size > s_Images.size - offset || size == 0) return -1;
    return Texture_LoadPage(s_Images.table + offset, size, 0);
}

// The PNG writer: libpng over a file opened in the save area, each stage under its error jump.
#include "runner/graphics/draw/PngWriter.h"

#include "runner/core/Console.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/saves/FileReplace.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>


namespace {

void WriteBlock(png_structp png, png_bytep data, png_size_t length)
{
    auto* file = static_cast<FILE*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, file) != length) png_error(png, "short write");
}

void FlushNothing(png_structp) {}

// Runs the libpng calls; false after an error in any of them. Kept apart from the caller so that the
// long jump crosses no object with a destructor.
bool WritePng(FILE* file, const uint8_t* pixels, int width, int height, png_bytep* rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        Console_Output("[write_png_file] png_create_write_struct failed\n");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        Console_Output("[write_png_file] png_create_info_struct failed\n");
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const char* volatile stage = "[write_png_file] Error during init_io\n";
    if (setjmp(png_jmpbuf(png))) {
        Console_Output("%s", stage);
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, file, WriteBlock, FlushNothing);
    stage = "[write_png_file] Error during writing header\n";
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    stage = "[write_png_file] Error during writing bytes";
    for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(pixels + size_t(y) * width * 4);
    png_write_image(png, rows);
    stage = "[write_png_file] Error during end of write";
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool write_png_file(const char* name, const uint8_t* pixels, int width, int height)
{
    if (!name || !pixels || width <= 0 || height <= 0) return false;
    // Written pictures go to the save area like every other written file.
    std::string path = LoadSave_WritablePath(name);
    if (path.empty() || path.size() > 2048) return false;
    // Made in memory, then written whole over the old picture (never through a link).
    char* image = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&image, &size);
    if (!file) return false;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    bool ok = WritePng(file, pixels, width, height, rows.data());
    if (std::fclose(file) != 0) ok = false;
    ok = ok && size <= size_t(INT32_MAX) && LoadSave_WriteSaveFile(name, image, int32_t(size));
    free(image);
    return ok;
}

// Cost of draw_text on a 2,000-character wrapped paragraph in the default font, against writing the same
// quads straight into the batch (the baseline, in the same run): layout, glyph lookup and alignment are
// what the text path adds.
#include "platform/device/Device.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/assets/Font.h"
#include "runner/assets/Text.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Vertex24 {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

const std::string& Paragraph()
{
    static const std::string text = [] {
        const char* words[] = {"lorem", "ipsum", "dolor", "sit", "amet,", "consectetur", "adipiscing", "elit"};
        std::string t;
        for (int i = 0; t.size() < 2000; ++i) t += std::string(words[i % 8]) + " ";
        t.resize(2000);
        return t;
    }();
    return text;
}

CFontKV* Font()
{
    static CFontKV* font = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!Graphics_Init(256, 256, 0)) std::abort();
        BuiltinImages_Install();
        Text_SetFont(-1);
        return Text_FontInUse();
    }();
    return font;
}

// The baseline: the quads of the laid-out paragraph, computed once, copied into the batch.
void BM_QuadsStraightIntoTheBatch(benchmark::State& state)
{
    CFontKV* font = Font();
    GR_SetVertexBufferMethod(2);
    Device_SetSubmitDraws(false);
    Text_Draw(0, 0, Paragraph().c_str(), -1, 240);
    std::vector<Vertex24> quads(size_t(g_Batch.arrayCount));
    std::copy_n(reinterpret_cast<Vertex24*>(g_Batch.array), quads.size(), quads.data());
    GR_UnallocVerts(g_Batch.arrayCount);
    DeviceTexture* texture = Texture_GetDeviceTexture(font->ownTexture);
    Start_Frame();
    for (auto _ : state) {
        for (size_t q = 0; q < quads.size(); q += 6) {
            auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
            std::copy_n(&quads[q], 6, v);
        }
        GraphicsFlush();
    }
    End_Frame(false);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(quads.size() / 6));
}
BENCHMARK(BM_QuadsStraightIntoTheBatch);

void BM_DrawTextWrappedParagraph(benchmark::State& state)
{
    Font();
    GR_SetVertexBufferMethod(2);
    Device_SetSubmitDraws(false);
    Start_Frame();
    for (auto _ : state) {
        Text_Draw(0, 0, Paragraph().c_str(), -1, 240);
        GraphicsFlush();
    }
    End_Frame(false);
}
BENCHMARK(BM_DrawTextWrappedParagraph);

} // namespace

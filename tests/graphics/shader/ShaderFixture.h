// A SHDR chunk written in memory (records, texts and the list), and the graphics fixture with the shader
// built-ins registered and the shader state put back after each test.
#pragma once
#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/shader/Shader.h"
#include "tests/graphics/GraphicsFixture.h"

#include <cstring>
#include <string>
#include <vector>

class ShaderChunk {
public:
    ShaderChunk() { file_.assign(16, 0); }   // a stand-in for the container header before the body
    // A record of type 2 whose words 6 and 7 are the two sources.
    void Add(const char* name, const char* vertex, const char* fragment)
    {
        uint32_t nameAt = Text(name), vsAt = Text(vertex), fsAt = Text(fragment);
        uint32_t at = uint32_t(file_.size());
        uint32_t words[11] = {nameAt, 2, 0, 0, 0, 0, vsAt, fsAt, 0, 0, 0};
        for (uint32_t w : words) Word(w);
        records_.push_back(at);
    }
    void AddEmptySlot() { records_.push_back(0); }
    void SetCount(uint32_t count) { count_ = count; }
    void SetRecordOffset(size_t slot, uint32_t offset) { records_[slot] = offset; }
    void SetRecordWord(size_t slot, size_t word, uint32_t value) { Put(records_[slot] + 4 * word, value); }
    uint32_t FileSize() const { return uint32_t(file_.size() + 4 + 4 * records_.size()); }
    // Appends the body (count and list) at the end and loads it.
    void Load()
    {
        std::vector<uint8_t> file = file_;
        size_t body = file.size();
        auto word = [&](uint32_t v) { for (int b = 0; b < 4; ++b) file.push_back(uint8_t(v >> (8 * b))); };
        word(count_ != UINT32_MAX ? count_ : uint32_t(records_.size()));
        for (uint32_t r : records_) word(r);
        loaded_ = file;
        Shader_Load(loaded_.data(), loaded_.size(), body, loaded_.size() - body);
    }

private:
    uint32_t Text(const char* text)
    {
        uint32_t at = uint32_t(file_.size());
        file_.insert(file_.end(), text, text + std::strlen(text) + 1);
        while (file_.size() % 4) file_.push_back(0);
        return at;
    }
    void Word(uint32_t v) { for (int b = 0; b < 4; ++b) file_.push_back(uint8_t(v >> (8 * b))); }
    void Put(size_t at, uint32_t v) { for (int b = 0; b < 4; ++b) file_[at + b] = uint8_t(v >> (8 * b)); }
    std::vector<uint8_t> file_;
    std::vector<uint32_t> records_;
    uint32_t count_ = UINT32_MAX;
    static inline std::vector<uint8_t> loaded_;   // the shaders point into the last loaded file
};

class ShaderGraphicsTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        static bool registered = [] {
            InitShaderFunctions();
            return true;
        }();
        (void)registered;
        GraphicsTest::SetUp();
    }
    void TearDown() override
    {
        Shader_ResetState();
        Shader_FreeAll();
        GraphicsTest::TearDown();
    }
};

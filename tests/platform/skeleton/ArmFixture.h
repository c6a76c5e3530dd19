// The arm skeleton and atlas that the skeleton tests share, loaded from data/.
#pragma once

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonHost.h"
#include "platform/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace skel_test {

// Test files are read from the source tree and built into a skeleton in three stages: atlas,
// skeleton data, then the skeleton itself. Each stage refers to the one before, so a failed load
// ends the set-up there. Process-wide settings are reset before and after each test.
inline std::string DataPath(const std::string& name)
{
    return std::string(VEXA_SOURCE_DIR) + "/tests/platform/skeleton/data/" + name;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadData(const std::string& name)
{
    std::ifstream file(DataPath(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Host hooks and the y axis are process-wide; every test starts from the defaults.
inline void ResetRuntime()
{
    skel::SetHostHooks({nullptr, nullptr, skel::ReadFileFromDisk});
    skel::Bone::SetYDown(false);
}

class ArmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntime();
        std::string error;
        atlas = skel::Atlas::CreateFromText(ReadData("arm.atlas"), "", nullptr, &error);
        ASSERT_TRUE(atlas) << error;
        skel::SkeletonJson json(*atlas);
        data = json.ReadSkeletonData(ReadData("arm.json"));
        ASSERT_TRUE(data) << json.Error();
        skeleton = std::make_unique<skel::Skeleton>(*data);
    }
    void TearDown() override { ResetRuntime(); }

    // The name must exist in arm.json, as the result is dereferenced unchecked.
    skel::Bone& BoneNamed(const char* name) { return *skeleton->FindBone(name); }
    skel::Slot& SlotNamed(const char* name) { return *skeleton->FindSlot(name); }

    // Members are destroyed in reverse order, so the skeleton goes before its data.
    std::unique_ptr<skel::Atlas> atlas;
    std::unique_ptr<skel::SkeletonData> data;
    std::unique_ptr<skel::Skeleton> skeleton;
};

} // namespace skel_test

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

inline std::string dataPath(const std::string& name) {
    return std::string(VEXA_SOURCE_DIR) + "/tests/platform/skeleton/data/" + name;
}

inline std::string readData(const std::string& name) {
    std::ifstream file(dataPath(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Host hooks and the y axis are process-wide; every test starts from the defaults.
inline void resetRuntime() {
    skel::setHostHooks({nullptr, nullptr, skel::readFileFromDisk});
    skel::Bone::setYDown(false);
}

class ArmTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRuntime();
        std::string error;
        atlas = skel::Atlas::createFromText(readData("arm.atlas"), "", nullptr, &error);
        ASSERT_TRUE(atlas) << error;
        skel::SkeletonJson json(*atlas);
        data = json.readSkeletonData(readData("arm.json"));
        ASSERT_TRUE(data) << json.error();
        skeleton = std::make_unique<skel::Skeleton>(*data);
    }
    void TearDown() override { resetRuntime(); }

    skel::Bone& bone(const char* name) { return *skeleton->findBone(name); }
    skel::Slot& slot(const char* name) { return *skeleton->findSlot(name); }

    std::unique_ptr<skel::Atlas> atlas;
    std::unique_ptr<skel::SkeletonData> data;
    std::unique_ptr<skel::Skeleton> skeleton;
};

} // namespace skel_test

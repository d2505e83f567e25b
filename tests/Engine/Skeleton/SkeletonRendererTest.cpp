/*
 * Loads the skeletons in the assets folder to make sure that each has an "idle" animation, and
 * draws one straight after setting its animation, with no frame in between, to check that the pose
 * is already applied.
 */
#include <filesystem>

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Platform/AssetsFolder.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using SkeletonRendererTest = EngineTest;

TEST_F(SkeletonRendererTest, EveryShippedSkeletonLoads) {
  for (const auto& file : std::filesystem::directory_iterator(Platform::AssetsFolder() + "/skeletons")) {
    EXPECT_NE(SkeletonDataAsset::Named(file.path().stem())->Data().FindAnimation("idle"), nullptr) << file;
  }
}

TEST_F(SkeletonRendererTest, IsPosedBeforeItIsFirstDrawn) {
  const auto koala = SceneManager::Instance().ActiveRoot().AddChild("Koala")->Add<SkeletonGraphic>();
  koala->skeletonDataAsset = SkeletonDataAsset::Named("koala");
  koala->State().SetAnimation(0, "pose_lip_sync_D", true);

  DrawList list;
  koala->Draw({}, list);

  const auto& data = koala->skeletonDataAsset->Data();
  // The picture to look for comes from the skeleton's own data: the first attachment key of the
  // first slot the animation changes, looked up in the default skin.
  const AttachmentId open = data.FindAnimation("pose_lip_sync_D")->slots[0].keys[0].attachment;
  const Picture mouth = data.FindSkin("default")->Find(open)->picture;
  EXPECT_TRUE(std::ranges::any_of(list.commands, [&](auto& c) { return get<Picture>(c.source) == mouth; }));
}

}  // namespace

/*
 * Paints the running game in windows of several shapes and judges the pixels. One test looks for
 * window edges that a scene leaves uncovered, the other checks that the cast is out of sight when
 * a scene loads and that the koala has come into sight three seconds later. Both start with Begin,
 * which also keeps the size that Pixels paints at. BareEdges instead resizes the game and paints
 * at the size it is given.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Content/Assets/Scenes.h"
#include "Content/World/Koala.h"
#include "Engine/Drawing/Canvas.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Platform/Headless/Screenshots.h"
#include "Support/Journey.h"

using namespace Content;

namespace {

/// From 1:2 to 32:9, small enough to paint quickly.
const std::vector<Vec2> TallWindows{{360, 720}, {480, 480}, {500, 400}};
// Kept apart from the tall windows so that a scene can be spared it, as the map is.
const std::vector<Vec2> FlatWindows{{1280, 360}};

class WindowShapes : public Journey {
 protected:
  // The size is kept as well as passed on, because Pixels has to paint in the shape that the game
  // was launched in.
  void Begin(Vec2 size = {1280, 720}) {
    size_ = size;
    Launch({.size = size, .level = "12.2", .offline = true});
    WaitForScene(Scenes::StartPlaying.name);
  }

  /// The edges of the window that nothing covers, painted over a colour that no scene has.
  std::vector<std::string> BareEdges(Vec2 size) {
    constexpr std::uint32_t Bare = 0xff00ff;
    game->Resize(size);
    game->Wait(0.1F);
    DrawList frame;
    Paint(frame);
    // Set after Paint, so that it replaces whatever background the scene has asked for and only
    // drawn things count as cover.
    frame.background = Color::Hex(Bare);
    Platform::Screenshots painter;
    painter.Draw(frame, size);

    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Samples each fourth pixel from (x0, y0) on, which keeps the check quick but can miss a gap
    // of up to three pixels. Along the top of a window 360 wide it reads x = 0, 4 and so on up to
    // 356.
    const auto bareAlong = [&](int x0, int y0, int dx, int dy, int steps) {
      for (int step = 0; step < steps; step += 4) {
        if (painter.PixelAt(x0 + step * dx, y0 + step * dy) == Bare) return true;
      }
      return false;
    };
    std::vector<std::string> bare;
    if (bareAlong(0, 0, 1, 0, width)) bare.emplace_back("top");
    if (bareAlong(0, height - 1, 1, 0, width)) bare.emplace_back("bottom");
    if (bareAlong(0, 0, 0, 1, height)) bare.emplace_back("left");
    if (bareAlong(width - 1, 0, 0, 1, height)) bare.emplace_back("right");
    return bare;
  }

  /// Whether the world would look otherwise without `thing`. What the screen holds over the world, such as
  /// the curtain that opens a scene, is left out.
  bool Sees(SceneObject& thing) const {
    // The thing comes first and the canvases' owners after it. The scales are saved in the same
    // order, which is why front() is the thing's own and the last loop starts at 1.
    std::vector<Ref<SceneObject>> hidden{thing};
    for (const auto& canvas : SceneManager::Instance().Stage().GetAllBelow<Canvas>())
      hidden.emplace_back(canvas->Owner());
    std::vector<Vec2> scales;
    // An object scaled to nothing leaves no pixels yet stays active; exchange hands back the old
    // scale for restoring it.
    for (SceneObject& object : hidden) scales.push_back(std::exchange(object.scale, {}));
    const auto without = Pixels();
    // The canvases stay hidden for the second painting too, so the thing is the only difference
    // between the two. No game time may pass in between, or movement would count as a difference.
    thing.scale = scales.front();
    const auto with = Pixels();
    for (std::size_t i = 1; i < hidden.size(); ++i) hidden[i]->scale = scales[i];
    return with != without;
  }

  std::vector<std::uint32_t> Pixels() const {
    DrawList frame;
    Paint(frame);
    Platform::Screenshots painter;
    painter.Draw(frame, size_);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < static_cast<int>(size_.y); ++y) {
      for (int x = 0; x < static_cast<int>(size_.x); ++x) pixels.push_back(painter.PixelAt(x, y));
    }
    return pixels;
  }

  /// The koala, and with `everyone` the other characters and the things that drop in.
  static std::vector<Ref<SceneObject>> Cast(bool everyone) {
    std::vector<Ref<SceneObject>> cast;
    for (const auto& character : Root().GetAllBelow<SkeletonAnimation>(Search::ActiveOnly)) {
      // Without `everyone` only characters with the koala's skeleton data are taken, so the first
      // entry is a koala. With none active the list is empty, and at(0) throws.
      if (everyone || character->skeletonDataAsset == KoalaData()) cast.emplace_back(character->Owner());
    }
    for (const auto& thing : Root().GetAllBelow<SpriteRenderer>(Search::ActiveOnly)) {
      if (everyone && thing->sprite.File().starts_with("pictures/obstacles/"))
        cast.emplace_back(thing->Owner());
    }
    return cast;
  }

  // Set by Begin alone; the resizing in BareEdges does not change it.
  Vec2 size_;
};

TEST_F(WindowShapes, EverySceneFillsAWindowOfAnyShape) {
  // The map's pages are enlarged only as far as every point stays in sight, so a flat window sees their
  // frame beside them.
  struct Scene {
    std::string name;
    bool flatToo = true;
  };
  const std::vector<Scene> scenes{{Scenes::StartPlaying.name},
                                  {Scenes::Intro.name},
                                  {Scenes::Map.name, false},
                                  {"level_1_2"},
                                  {"level_5_2"},
                                  {"level_12_2"},
                                  {Scenes::Wardrobe.name},
                                  {Scenes::Album.name},
                                  {Scenes::Progress.name},
                                  {Scenes::Parents.name},
                                  {"level_12_7"}};
  Begin();
  for (const Scene& scene : scenes) {
    // Begin has already waited for the start scene, so that one is painted as it stands.
    if (scene.name != Scenes::StartPlaying.name) game->Load(scene.name);
    game->Wait(1.5F);
    std::vector<Vec2> windows = TallWindows;
    if (scene.flatToo) windows.insert(windows.end(), FlatWindows.begin(), FlatWindows.end());
    for (const Vec2 size : windows) {
      EXPECT_THAT(BareEdges(size), testing::IsEmpty()) << scene.name << " at " << size.x << "x" << size.y;
    }
    // The next scene is again loaded at 1280 by 720 and reshaped afterwards, so what is tested is
    // how a running scene follows its window.
    game->Resize({1280, 720});
  }
}

TEST_F(WindowShapes, WhoComesInIsFirstSeenComingIn) {
  struct Entrance {
    std::string scene;
    /// Only the koala comes in, or everyone that the scene starts with does.
    bool everyone;
  };
  const std::vector<Entrance> entrances{
      {Scenes::Intro.name, true}, {"level_1_2", false}, {"level_12_7", false}};
  std::vector<Vec2> windows = TallWindows;
  windows.insert(windows.end(), FlatWindows.begin(), FlatWindows.end());
  windows.emplace_back(1280, 720);
  for (const Vec2 size : windows) {
    // A new launch for each size has the scenes load in that shape, not get resized into it.
    Begin(size);
    for (const Entrance& entrance : entrances) {
      game->Load(entrance.scene);
      // Taken straight after loading, before any waiting could bring someone into view.
      const auto cast = Cast(entrance.everyone);
      // With an empty cast the loop below would pass without having looked at anything.
      EXPECT_THAT(cast, testing::Not(testing::IsEmpty())) << entrance.scene;
      for (const auto& member : cast) {
        EXPECT_FALSE(Sees(member)) << entrance.scene << " shows " << member->name << " at " << size.x << "x"
                                   << size.y;
      }
      game->Wait(3);
      EXPECT_TRUE(Sees(Cast(false).at(0))) << "no koala has come into " << entrance.scene;
    }
  }
}

}  // namespace

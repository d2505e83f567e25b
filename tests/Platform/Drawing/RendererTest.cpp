/*
 * Draws commands into a picture of 200 by 100 pixels and holds single pixels to exact or nearly
 * exact values. Draw steps the engine and paints one frame, from which Red and PixelAt then read.
 * The origin of the commands is the middle of the picture with y pointing up, whereas pixels are
 * counted from the top left. HalfRed notes the width of each rasterisation, which shows when the
 * renderer makes a new one and when it keeps the old.
 */
#include "Platform/Drawing/Rasterize.h"
#include "Platform/Headless/Screenshots.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr Color Black{0, 0, 0};

/// Red on the left and clear on the right, where the colour is black.
struct HalfRed final : IBitmapSource {
  // Mutable because Rasterize is const and yet has to note its calls.
  mutable std::vector<int> widths;

  Bitmap Rasterize(int width, int height) const override {
    widths.push_back(width);
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i) {
      // The remainder is the column: of 80 columns, 0 to 39 are red. Using the level for alpha too
      // makes the clear half zero in all four channels.
      const std::uint8_t level = i % width < width / 2 ? 255 : 0;
      bitmap.pixels.insert(bitmap.pixels.end(), {level, 0, 0, level});
    }
    return bitmap;
  }
};

class RendererTest : public EngineTest {
 protected:
  // The source is centred on the origin, and the wide clip lies far outside the picture, so
  // nothing is cut off unless a test sets a clip of its own.
  static DrawCommand Command(decltype(DrawCommand::source) source, Vec2 size, Affine transform = {}) {
    return {std::move(source), Rect::Around({}, size), transform, {}, Rect::Around({}, {9000, 9000})};
  }

  void Draw(std::vector<DrawCommand> commands, Color background = Black, float pixelsPerUnit = 1) {
    Step();
    screenshots.Draw({background, pixelsPerUnit, std::move(commands)}, {200, 100});
  }

  // A pixel is 0xRRGGBB, so 0x40007f gives 0x40, which is 64.
  int Red(int x, int y) const { return static_cast<int>(screenshots.PixelAt(x, y) >> 16U); }

  Screenshots screenshots;
  std::shared_ptr<HalfRed> halfRed = std::make_shared<HalfRed>();
};

TEST_F(RendererTest, CommandsAreMirroredTurnedTintedAndClipped) {
  Draw({Command(halfRed, {80, 80}, Affine::From({}, 0, {-1, 1}))});
  // Unmirrored, the red half would cover x = 60 to 99; mirrored, it begins at 100.
  EXPECT_EQ(screenshots.PixelAt(99, 50), 0U);
  EXPECT_EQ(screenshots.PixelAt(100, 50), 0xff0000U);

  // The quarter turn brings the red half to the bottom. Tint and alpha of one half each leave a
  // quarter of the red, 0x40, over half of the blue, 0x7f. The clip ends at y = -20, so row 69 is
  // the last one painted.
  DrawCommand command = Command(halfRed, {80, 80}, Affine::From({}, 90));
  command.tint = {0.5F, 1, 1, 0.5F};
  command.clip = {{-100, -20}, {100, 50}};
  Draw({command}, {0, 0, 1});
  EXPECT_EQ(screenshots.PixelAt(100, 40), 0x0000ffU);
  EXPECT_EQ(screenshots.PixelAt(100, 69), 0x40007fU);
  EXPECT_EQ(screenshots.PixelAt(100, 70), 0x0000ffU);
}

TEST_F(RendererTest, TranslucentTilesNeitherGapNorOverlapAtAnyScale) {
  for (const auto& [picture, width] : {std::pair{"ui/white", 97.F}, {"places/meadow/sky", 700.F}}) {
    for (float scale = 0.05F; scale < 1.2F; scale += 0.0625F) {
      std::vector<DrawCommand> tiles;
      // 61 tiles reach past both sides even at the smallest scale: 97 wide at 0.05, they run from
      // about -145 to 150 where the picture ends at -100 and 100.
      for (float tile = -30; tile <= 30; ++tile) {
        tiles.push_back(Command(picture, {width, 90}, Affine::From({(tile + 0.5F) * width + 10, 0})));
        tiles.back().tint.a = 0.5F;
      }
      Draw(tiles, Black, scale);
      // Without this, a picture that was not drawn at all would pass as perfectly even. In the
      // loop below, a gap would show darker and an overlap brighter than the first pixel.
      ASSERT_GT(Red(0, 50), 20);
      for (int x = 0; x < 200; ++x) {
        ASSERT_NEAR(Red(x, 50), Red(0, 50), 1) << width << " by " << scale << " at " << x;
      }
    }
  }
}

TEST_F(RendererTest, APictureThatIsRasterisedInBandsIsTheSameAsInOnePiece) {
  const Picture picture("places/meadow/map");
  const Pixels size{701, 403};
  const Raster raster = Rasterize(Command(picture, size), size, 0);
  const auto whole = RenderSvg(picture, size);
  for (int y = 0; y < size.y; ++y) {
    const auto* rgba = static_cast<const std::uint8_t*>(whole->pixels) + y * whole->pitch;
    int difference = 0;
    // Compares the blue channel only. The sum has to stay below the width, which is less than one
    // level per pixel on average.
    for (int x = 0; x < size.x; ++x) difference += std::abs(rgba[4 * x + 2] - int(raster.Row(y)[x] & 255U));
    ASSERT_LT(difference, size.x) << "in row " << y;
  }
}

TEST_F(RendererTest, AFadedNineSliceIsEvenInsideAndKeepsItsRoundCorners) {
  // The third is narrower than its two ends together, as a small button is.
  for (const auto& [size, degrees] :
       {std::pair<Vec2, float>{{180, 98}, 0}, {{171, 41}, 0}, {{80, 84}, 0}, {{180, 70}, 5}}) {
    DrawCommand panel = Command("ui/rounded", size, Affine::From({}, degrees));
    panel.border = 44;
    panel.tint.a = 0.5F;
    Draw({panel});
    // Keeps the checked stretch clear of the ends: a panel 80 wide gives 30, so x runs from 70 to
    // 129.
    const int inside = std::min(75, static_cast<int>(size.x) / 2 - 10);
    for (int x = 100 - inside; x < 100 + inside; ++x)
      ASSERT_EQ(Red(x, 50), 128) << size.x << " by " << size.y << " at " << x;
    // A point three units in from the top right corner, with y flipped for pixel rows. For the
    // first panel that is (187, 4), which a round corner leaves black.
    const glm::ivec2 corner = Vec2(100, 50) + panel.transform.Point(size / 2.F - 3.F) * Vec2(1, -1);
    EXPECT_EQ(Red(corner.x, corner.y), 0);
  }
}

TEST_F(RendererTest, ATurnedEdgeIsSoftMovesByFractionsOfAPixelAndHasNoDarkFringe) {
  // Adds up the red around the right edge, which lies near x = 130. A shift of a whole unit lights
  // one more pixel, 255 in all, so a quarter should add about 64; 128 or more would mean that the
  // edge jumps.
  const auto lightOnTheRight = [&](float shift) {
    Draw({Command("ui/white", {60, 60}, Affine::From({shift, 0}, 3))});
    int light = 0;
    for (int x = 120; x < 140; ++x) light += Red(x, 50);
    return light;
  };
  for (const float shift : {0.F, 0.25F, 0.5F, 0.75F}) {
    EXPECT_LT(lightOnTheRight(shift + 0.25F) - lightOnTheRight(shift), 128);
  }
  EXPECT_NEAR(lightOnTheRight(1) - lightOnTheRight(0), 255, 5);

  // Red over red has to stay red. A soft edge mixed with the black of the clear half would fall
  // below 255.
  Draw({Command(halfRed, {60, 60}, Affine::From({}, 20))}, {1, 0, 0});
  for (int x = 0; x < 200; ++x) ASSERT_EQ(Red(x, 50), 255);
}

TEST_F(RendererTest, AGrowingSourceIsRasterisedAFewTimesThenExactlyAndIsLetGo) {
  for (float scale = 0.2F; scale < 1.1F; scale += 0.01F) {
    Draw({Command(halfRed, {100, 40}, Affine::From({}, 0, {scale, scale}))});
  }
  // Once the size holds still, the picture has to be made at its exact width, 100 * 1.1 = 110.
  for (int frame = 0; frame < 20; ++frame) {
    Draw({Command(halfRed, {100, 40}, Affine::From({}, 0, {1.1F, 1.1F}))});
  }
  EXPECT_LE(halfRed->widths.size(), 5U);
  EXPECT_EQ(halfRed->widths.back(), 110);

  Step(2);
  Draw({Command(halfRed, {100, 40}, Affine::From({}, 0, {1.2F, 1.2F}))});
  EXPECT_EQ(halfRed->widths.back(), 120) << "a lone screenshot is crisp";

  // After ten frames without the picture the renderer must have dropped its reference, leaving the
  // fixture's as the only one.
  for (int frame = 0; frame < 10; ++frame) Draw({});
  EXPECT_EQ(halfRed.use_count(), 1);
}

}  // namespace
}  // namespace Platform

/*
 * Checks how tweens turn time into values: first the easing curves alone, then tracks that write
 * numbers, colours, fill amounts, fades, positions and rotations to a target. Tests show exact
 * times and compare the result with one worked out by hand. Because some tracks start from or
 * blend with the value already on the target, the order of the shown times is part of several
 * tests.
 */
#include "Game/Timeline/TimelineAssetExtensions.h"
#include "Game/Timeline/TransformTweenTracks.h"
#include "Game/Timeline/ValueTweenTracks.h"
#include "Support/Near.h"
#include "Support/TimelineTest.h"

using namespace Corvel::Infrastructure;

namespace {

using TweenTracksTest = TimelineTest;

// Begins at 0 and ends at 1, so it counts as normalized although it rises to 1.2 halfway.
const Curve Overshooting{{{0, 0}, {0.5F, 1.2F}, {1, 1}}};

TEST_F(TweenTracksTest, CurvesEaseAndACustomOneMustBeNormalized) {
  EXPECT_NEAR(TweenSettings(TweenType::Linear).EvaluateCurrentCurve(0.3F), 0.3, 1e-6);
  // The harmonic curve is 3t² - 2t³, which gives 0.1875 - 0.03125 = 0.15625 for a quarter.
  EXPECT_NEAR(TweenSettings(TweenType::Harmonic).EvaluateCurrentCurve(0.25F), 0.15625, 1e-6);
  EXPECT_NEAR(TweenSettings(TweenType::Deceleration).EvaluateCurrentCurve(0.5F), 0.696, 1e-3);
  EXPECT_EQ(TweenSettings(TweenType::Deceleration).EvaluateCurrentCurve(-1), 0);

  // The three curves end short of 1, start later than 0, or have no keys. Each gives 0 and reports
  // a single error.
  for (const Curve& curve : {Curve{{{0, 0}, {1, 0.99F}}}, Curve{{{0.01F, 0}, {1, 1}}}, Curve{}}) {
    EXPECT_EQ(TweenSettings(curve).EvaluateCurrentCurve(0.5F), 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Custom Curve is not normalized.")));
  }
}

TEST_F(TweenTracksTest, ValuesAreClampedButTheSplinePercentageIsNot) {
  GlobalFloatVariable global;
  const auto local = target->Add<LocalFloatVariable>();
  const auto spline = player->Owner().Add<Spline>();
  spline->knots = {{0, 0}, {0, 200}};
  player->Add<GlobalFloatVariableTweenTrack>(global).Clip(0, 1, {.to = 10});
  player->Add<FloatVariableTweenTrack>(target).Clip(0, 1, {.to = 10, .tween = Overshooting});
  player->Add<SplineTweenTrack>(target).Clip(
      0, 1, {.spline = spline, .to = 0.5F, .faceDirection = true, .tween = Overshooting});
  Show(0.5F);
  EXPECT_EQ(global.Value(), 5);
  // The overshoot would give 10 × 1.2 = 12, which is cut back to the end value.
  EXPECT_EQ(local->Value(), 10);
  // The percentage may pass its end value: 0.5 × 1.2 = 0.6 of a 200 long spline is 120.
  EXPECT_THAT(target->position, IsNear(0, 120));
  EXPECT_FLOAT_EQ(target->rotation, 90);
}

TEST_F(TweenTracksTest, TheLaterOfTwoClipsWinsAndTextColoursAreWholeBytes) {
  const Color black = Color::Hex(0);
  const auto image = target->Add<Image>();
  const auto text = target->Add<Text>();
  // Both clips start at 0, so the one added second decides: halfway from black to white.
  player->Add<ImageColorTweenTrack>(image).Clip(0, 2).Clip(0, 1, {.from = black});
  player->Add<TextColorTweenTrack>(text).Clip(0, 1, {.from = black});
  Show(0.5F);
  EXPECT_EQ(image->color, (Color{0.5F, 0.5F, 0.5F}));
  // Half of 255 is 127.5, and the fraction is dropped to give 7f.
  EXPECT_EQ(text->color, Color::Hex(0x7f7f7f));
}

TEST_F(TweenTracksTest, AFillLandsOnItsEndValueAndAFadeOnlyWhenHeld) {
  const auto image = target->Add<Image>();
  const auto unheld = target->Add<CanvasGroup>();
  const auto held = target->Add<CanvasGroup>();
  image->fillAmount = 0.5F;
  player->duration = 2;
  // No start value is given, so the fill begins at the present 0.5 and is at 0.5 + 0.5 × 0.9 =
  // 0.95 when 0.9 is shown.
  player->Add<ImageFillAmountTweenTrack>(image).Clip(0, 1, {.to = 1});
  player->Add<CanvasGroupAlphaTweenTrack>(unheld).Clip(0, 1, {.from = 0});
  player->Add<CanvasGroupAlphaTweenTrack>(held).Clip(0, 1, {.from = 0}).Hold();
  Show(0);
  Show(0.9F);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.95F);
  Show(1.1F);
  EXPECT_EQ(image->fillAmount, 1);
  // Without a hold the fade keeps the last value shown inside its clip, so a frame that jumps over
  // the end leaves it at 0.9.
  EXPECT_FLOAT_EQ(unheld->alpha, 0.9F);
  EXPECT_EQ(held->alpha, 1);
}

TEST_F(TweenTracksTest, APartialWeightBlendsWithThePresentValue) {
  const auto image = target->Add<Image>();
  image->fillAmount = 0.2F;
  player->Add<ImageFillAmountTweenTrack>(image).Clip(0, 2, {.from = 1, .to = 1}).Clips()[0].timing.easeIn = 1;
  // At 0.5 seconds the ease-in gives a weight of one half. Showing that time twice moves halfway
  // to 1 each time, from 0.2 to 0.6 and then to 0.8.
  for (const float expected : {0.6F, 0.8F}) {
    Show(0.5F);
    EXPECT_FLOAT_EQ(image->fillAmount, expected);
  }
}

TEST_F(TweenTracksTest, ATurnKeepsItsChildrenLevelAlsoInAMirroredLayout) {
  const auto wheel = target->AddChild("Wheel");
  const auto cabin = wheel->AddChild("Cabin");
  auto& track = player->Add<RotationTransformTweenTrack>(wheel);
  track.Clip(1, 1, {.from = 350, .to = 100});
  cabin->rotation = 7;
  Show(0);
  // The clip starts at 1, so the child's own rotation is left alone until then.
  EXPECT_EQ(cabin->rotation, 7);

  for (const bool mirrored : {false, true}) {
    player->Stop();
    target->scale.x = mirrored ? -1 : 1;
    track.Clips()[0].settings.isInRevertedXAxis = mirrored;
    Show(1.5F);
    // From 350 to 100 the short way is 110 degrees forward, so halfway is 350 + 55, or 45 after a
    // full turn. The plain mean of 225 would be the long way round.
    EXPECT_NEAR(AngleOf(wheel->WorldTransform().yAxis), 90 + 45, 0.01);
    EXPECT_NEAR(AngleOf(cabin->WorldTransform().yAxis), 90, 0.01);
  }
}

TEST_F(TweenTracksTest, TurnsAddUpWhereTheyOverlapButNotAfterASlowFrame) {
  player->Add<RotationTransformTweenTrack>(target)
      .Clip(1, 1, {.from = 90, .to = 90})
      .Clip(2, 2, {.from = 120, .to = 120})
      .Clip(3, 1, {.from = -120, .to = -120});
  Show(0);
  // Jumps from before the first clip into the second. The skipped 90 must not be added to the 120.
  Show(2.5F);
  EXPECT_NEAR(target->rotation, 120, 0.01);
  // The sum is half a turn, (0, 1.73), and the present rotation (1, 0) is taken from it.
  target->rotation = 0;
  Show(3.5F);
  // In half angles, 120 is (0.5, 0.87) and -120 is the same turn as (-0.5, 0.87). Taking (1, 0)
  // from their sum leaves (-1, 1.73), a half angle of 120 and so a rotation of 240.
  EXPECT_NEAR(target->rotation, 240, 0.01);
}

TEST_F(TweenTracksTest, ATrackIsCreatedOnceUnderItsName) {
  const auto& track = GetOrCreateTrack<ScaleTransformTweenTrack>(player, "Pulse");
  EXPECT_EQ(&GetOrCreateTrack<ScaleTransformTweenTrack>(player, "Pulse"), &track);
  // A name belongs to one track type, so asking for it as another type throws instead of adding a
  // second track.
  EXPECT_THROW(GetOrCreateTrack<SplineTweenTrack>(player, "Pulse"), std::bad_cast);
}

}  // namespace

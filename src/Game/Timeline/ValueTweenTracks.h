/*
 * Declares tracks whose clips tween one number or colour. The variable and colour tracks use
 * ValueTweenMixer: every clip at full weight eases its progress, clamps it and writes the point
 * between its ends, so the last one wins. Image fill and canvas alpha use BlendedTweenMixer, which
 * adds clips up by weight, and reads an end that is not given from the target when playback
 * begins. On the first frame after a clip, fill still lands on the end value, while alpha does
 * not.
 */
#pragma once

#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/Text/Text.h"
#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Timeline/TweenMixers.h"

// Tracks that tween one value, and leave it as it is when playback ends.

namespace Corvel::Infrastructure {

// Both ends are fixed numbers: a clip that sets neither runs from 0 to 1, whatever the variable
// held before. The local and global tracks share this type, so a new default reaches both.
struct FloatVariableTweenSettings {
  float from = 0;
  float to = 1;
  // An eased value of 1.2 from a custom curve still writes `to`, since WriteBetween clamps it to
  // 1.
  TweenSettings tween;
};

// The image, sprite renderer and text tracks name this same type, so a change here reaches all
// three.
struct ColorTweenSettings {
  Color from;
  Color to;
  TweenSettings tween;
};

/// Cuts each channel down to eight bits.
void SetTextColor(Text& text, Color color);

using FloatVariableTweenClip = TimelineClip<FloatVariableTweenSettings>;
using FloatVariableTweenMixer =
    ValueTweenMixer<LocalFloatVariable, FloatVariableTweenSettings, &LocalFloatVariable::SetValue>;
using FloatVariableTweenTrack = ClipTrack<FloatVariableTweenMixer>;

using GlobalFloatVariableTweenSettings = FloatVariableTweenSettings;
using GlobalFloatVariableTweenClip = TimelineClip<GlobalFloatVariableTweenSettings>;
using GlobalFloatVariableTweenMixer =
    ValueTweenMixer<GlobalFloatVariable, GlobalFloatVariableTweenSettings, &GlobalFloatVariable::SetValue>;
using GlobalFloatVariableTweenTrack = ClipTrack<GlobalFloatVariableTweenMixer>;

using ImageColorTweenSettings = ColorTweenSettings;
using ImageColorTweenClip = TimelineClip<ImageColorTweenSettings>;
using ImageColorTweenMixer = ValueTweenMixer<Image, ImageColorTweenSettings, &Image::color>;
using ImageColorTweenTrack = ClipTrack<ImageColorTweenMixer>;

using SpriteRendererColorTweenSettings = ColorTweenSettings;
using SpriteRendererColorTweenClip = TimelineClip<SpriteRendererColorTweenSettings>;
using SpriteRendererColorTweenMixer =
    ValueTweenMixer<SpriteRenderer, SpriteRendererColorTweenSettings, &SpriteRenderer::color>;
using SpriteRendererColorTweenTrack = ClipTrack<SpriteRendererColorTweenMixer>;

using TextColorTweenSettings = ColorTweenSettings;
using TextColorTweenClip = TimelineClip<TextColorTweenSettings>;
using TextColorTweenMixer = ValueTweenMixer<Text, TextColorTweenSettings, SetTextColor>;
using TextColorTweenTrack = ClipTrack<TextColorTweenMixer>;

using ImageFillAmountTweenSettings = SinglePropertyTweenSettings<float>;
using ImageFillAmountTweenClip = TimelineClip<ImageFillAmountTweenSettings>;
using ImageFillAmountTweenMixer = BlendedTweenMixer<Image, &Image::fillAmount, AfterClip::Land>;
using ImageFillAmountTweenTrack = ClipTrack<ImageFillAmountTweenMixer>;

/// A fade that ends before its timeline does needs `Hold()` to arrive at its end value.
using CanvasGroupAlphaTweenSettings = SinglePropertyTweenSettings<float>;
using CanvasGroupAlphaTweenClip = TimelineClip<CanvasGroupAlphaTweenSettings>;
using CanvasGroupAlphaTweenMixer = BlendedTweenMixer<CanvasGroup, &CanvasGroup::alpha, AfterClip::Stay>;
using CanvasGroupAlphaTweenTrack = ClipTrack<CanvasGroupAlphaTweenMixer>;

}  // namespace Corvel::Infrastructure

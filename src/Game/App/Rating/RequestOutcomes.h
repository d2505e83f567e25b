#pragma once

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

// The kinds of rating and interview requests and how they end, under the names that analytics reports.

namespace Tarnwell::Areas {

BOOST_DEFINE_ENUM_CLASS(RateUsDialogType, Native, Custom)
BOOST_DEFINE_ENUM_CLASS(RateUsRequestResult, NativeOk, NativeError, NotRequired, SelectedOk, SelectedNotNow)

enum class InterviewRequestSource { BetaButton = 1 };
BOOST_DESCRIBE_ENUM(InterviewRequestSource, BetaButton)
BOOST_DEFINE_ENUM_CLASS(InterviewRequestResult, LinkFollowed, Skipped)

}  // namespace Tarnwell::Areas

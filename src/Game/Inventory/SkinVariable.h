#pragma once

#include "Game/Animation/SkinReferenceAsset.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Multiplication {

using SkinVariable = GlobalVariable<Ref<SkinReferenceAsset>>;

}  // namespace Corvel::Multiplication

/*
 * Gives the desktop runner the game's start function and settings check.
 */
#include "Content/TimesTrail.h"
#include "Game/Infrastructure/Build/BuildSettingsCheck.h"
#include "Platform/Desktop/RunOnDesktop.h"

int main() {
  return Platform::RunOnDesktop(Content::StartTimesTrail, Corvel::Infrastructure::CheckBuildSettings);
}

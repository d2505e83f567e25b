#include "Content/TimesTrail.h"
#include "Platform/Desktop/RunOnDesktop.h"

int main() {
  return Platform::RunOnDesktop(Content::StartTimesTrail);
}

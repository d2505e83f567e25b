/*
 * Brings the album up to date with the progress each time it is activated. The number of completed
 * sections decides how many photos are added and how many list entries are ticked.
 */
#include "Game/Scenes/Records/PhotoAlbum.h"

#include "Game/Infrastructure/Ui/LayoutBehaviours.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Problems/ISectionConfiguration.h"
#include "Game/Problems/LevelDescriptor.h"

namespace Corvel::Multiplication {

int PhotoAlbum::CompletedSectionsNumber() {
  const ISectionConfiguration& plan = *GameState::SectionsConfiguration().Value();
  const int sections = plan.NumberOfSections();
  // `NumberOfLevelsFor` takes an index from 0, while the ids in a descriptor count from 1.
  const LevelDescriptor finale{sections, plan.NumberOfLevelsFor(sections - 1)};
  const LevelDescriptor active{GameState::Progress().ActiveSectionId(),
                               GameState::Progress().ActiveLevelId()};
  return active >= finale ? sections : active.sectionId - 1;
}

void PhotoAlbum::OnActivate() {
  // The count outlives a deactivation, so with 2 photos present and 3 sections completed only
  // index 2 is added.
  for (; photosAdded_ < CompletedSectionsNumber(); ++photosAdded_) {
    AddPhoto(photosAdded_);
    UpdateMonstersList(photosAdded_);
  }
  if (state->Value() == HelpActionStatus::ShouldBeShown) {
    scrollList->startingPage = 1;
    // Changed at once, so that one opening uses up the hint.
    state->SetValue(HelpActionStatus::ReviewedByUser);
  }
}

void PhotoAlbum::AddPhoto(int index) const {
  const Photo& photo = photos.at(index);
  const auto page = photoTemplate.Instantiate(content);
  page->image->sprite = photo.picture;
  page->monsterName->SetString(photo.monsterName);
  page->placeName->SetString(photo.placeName);
}

void PhotoAlbum::UpdateMonstersList(int index) const {
  const auto entry = monstersList->Children().at(index);
  entry->GetBelow<ItemsListCheckbox>()->Owner().SetActive(true);
  entry->GetBelow<Text>()->color = Color::Hex(0x5B6587);
}

}  // namespace Corvel::Multiplication

#pragma once

#include "Engine/Drawing/Image.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/LocalizedText.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Levels/Help.h"

namespace Corvel::Multiplication {

/// A page of the album.
class AlbumPhoto final : public Component {
 public:
  Ref<Image> image;
  Ref<LocalizedText> monsterName;
  Ref<LocalizedText> placeName;
};

/// Adds a photo for each completed section, and ticks its monster in a list.
class PhotoAlbum final : public ReactiveBaseComponent {
 public:
  struct Photo {
    Picture picture;
    LocalizedString monsterName;
    LocalizedString placeName;
  };

  /// One for each section.
  std::vector<Photo> photos;
  Template<AlbumPhoto> photoTemplate;
  Ref<SceneObject> content;
  /// Has a child for each section, which holds an `ItemsListCheckbox` and a text.
  Ref<SceneObject> monstersList;
  Ref<ScrollView> scrollList;
  /// While this hint is due, the album opens at its first photo.
  Ref<SettingsHelpActionStatusVariable> state;

  /// Never more than the current mode has, although the progress may come from a longer one.
  static int CompletedSectionsNumber();

 private:
  void OnActivate() override;
  void AddPhoto(int index) const;
  void UpdateMonstersList(int index) const;

  int photosAdded_ = 0;
};

}  // namespace Corvel::Multiplication

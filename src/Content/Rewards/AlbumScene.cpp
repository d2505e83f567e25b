/*
 * Builds the photo album as an open book, with a list of monsters on the left page and a
 * horizontally paged scroll view on the right. AlbumScene hands one PhotoAlbum component the list,
 * the scroll view, its content and a page template, then walks the curriculum's sections once to
 * fill the list and the photo records in the same order. The number of completed sections decides
 * which entries show their monster, and whether arrows or a note stand at the foot of the right
 * page.
 */
#include "Content/Assets/SharedAsset.h"
#include "Content/Rewards/RewardScenes.h"
#include "Content/Rewards/SideTrip.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Game/Infrastructure/Ui/LayoutBehaviours.h"
#include "Game/Player/GameState.h"
#include "Game/Problems/Curriculum.h"
#include "Game/Scenes/Records/PageButtons.h"
#include "Game/Scenes/Records/PhotoAlbum.h"

namespace Content {
namespace {

// The page centres are offsets from the middle of the book. At 258 to either side and with a width
// of 460, the inner edges lie 28 from the middle, which leaves 56 between the pages.
const Vec2 PageSize{460, 576};
const Vec2 LeftPage{-258, 6};
const Vec2 RightPage{258, 6};

/// A monster that has not been met yet is only a shadow.
void ListEntry(SceneObject& list, const Place& place, bool met) {
  auto entry = Flipped(list.AddChild(place.id));
  if (met) {
    Scaled(At(Monster(entry, place), {0, -28}), 0.4F);
  } else {
    At(Art(entry, "monsters/" + place.id + "/silhouette", Color::Hex(0xcdc5dc)), {0, 20});
  }
  At(Caption(entry, place.MonsterName(), {138, 30}, 23, Palette::SoftInk), {0, -45});
  // Every entry gets its tick hidden, met or not, so being met does not by itself show the tick
  // here.
  auto tick = Hidden(At(Sized(Art(entry, "ui/tick"), {44, 44}), {46, -10}));
  tick->Owner().Add<ItemsListCheckbox>();
  PopIn(Entrance(tick), tick, 0.4F);
}

void Cover(SceneObject& pages) {
  auto page = Sized(pages.AddChild("Cover"), PageSize);
  auto cover = Flipped(At(Art(page, "rooms/cover"), {0, 16}));
  At(Outlined(Paragraph(cover, {"album.title"}, {330, 116}, 50, Palette::White)), {0, 162});
  Scaled(At(Koala(cover, "wave"), {0, -140}), 0.66F);
  Sway(At(Sized(Art(cover, "ui/camera"), {112, 88}), {-100, -128}), 7);
}

// Builds a blank page to serve as a template: the picture has no sprite yet and the two names have
// no words. AlbumPhoto keeps the handles through which they can be filled.
Ref<AlbumPhoto> PhotoPage(SceneObject& page) {
  page.size = PageSize;
  auto frame = Flipped(At(Slab(page, "photo-frame", {424, 424}), {0, 30}));
  Sway(frame, 1.2F, 6);
  auto photo = page.Add<AlbumPhoto>();
  // A 4:3 picture in the square frame of 424, which leaves 18 on either side and room for the two
  // names below.
  photo->image = At(Sized(Art(frame, {}), {388, 291}), {0, 48});
  auto monsterName = At(Wording(frame, "MonsterName", {380, 62}, 50), {0, -132});
  auto placeName = At(Wording(frame, "PlaceName", {380, 36}, 26, Palette::Blue), {0, -180});
  photo->monsterName = monsterName->Owner().Add<LocalizedText>();
  photo->placeName = placeName->Owner().Add<LocalizedText>();
  At(Art(frame, "rooms/tape"), {0, 212})->Owner().rotation = -3;
  return photo;
}

// The cover goes into the content here, before any photo, so pages added to the same content later
// come after it.
Ref<ScrollView> Pages(SceneObject& book) {
  auto window = At(Sized(book.AddChild("Pages"), PageSize), RightPage);
  auto view = window->Add<ScrollView>();
  view->axis = Axis::Horizontal;
  view->snapsToPages = true;
  view->content = window->AddChild("Content");
  view->content->Add<LinearLayout>();
  Cover(view->content);
  view->untilDestroyed += view->CurrentPage().Subscribe([](int) { PlayUiSound("whoosh"); });
  return view;
}

void Arrows(SceneObject& book, Ref<ScrollView> pages) {
  // 6 - 292 puts the buttons at -286, just past the page's lower edge at -282, so they straddle
  // that edge.
  auto arrows = At(book.AddChild("Arrows"), RightPage + Vec2(0, -292))->Add<PageButtons>();
  arrows->scrollView = std::move(pages);
  arrows->previousButton =
      At(IconButton(arrows, "PreviousPageButton", "back", Face::Blue, {120, 94}), {-130, 0});
  arrows->nextButton = At(IconButton(arrows, "NextPageButton", "next", Face::Blue, {120, 94}), {130, 0});
}

void NoPhotosYet(SceneObject& book) {
  auto note = At(Slab(book, "pill", {440, 104}), RightPage + Vec2(0, -250));
  Flipped(Paragraph(note, {"album.empty"}, {400, 84}, 28));
  Bob(note, {0, 5});
}

}  // namespace

/// For a language that runs from the right the whole book is flipped, and what is to be read flipped back.
void AlbumScene(SceneObject& root) {
  auto screen = Screen(root, "Album");
  Backdrop(screen, "blanket");
  auto book = Flipped(Mirrored(At(Art(screen, "rooms/book"), {12, 0})));
  SlideIn(Entrance(book), book, {0, -160});

  auto album = book->Owner().Add<PhotoAlbum>();
  album->state = SharedAsset<SettingsHelpActionStatusVariable>("AlbumHelp");
  album->photoTemplate = {"Photo", PhotoPage};
  // Pages has to run first, because the content is read from the scroll view that it returns.
  album->scrollList = Pages(book);
  album->content = album->scrollList->content;
  Flipped(At(Caption(book, {"album.monsters"}, {400, 50}, 36), LeftPage + Vec2(0, 252)));
  album->monstersList = At(Grid(book, 3, {144, 124}), LeftPage + Vec2(0, -24));

  const int completed = PhotoAlbum::CompletedSectionsNumber();
  for (const CurriculumSection& section : Curriculum::For(GameState::Mode().Value()).sections) {
    const Place& place = PlaceNamed(section.place);
    // The number of photos pushed so far serves as the index of the section. With two completed,
    // the tests 0 < 2, 1 < 2 and 2 < 2 mark the first two as met. The push below must stay after
    // this call, or each entry would be tested with an index one too high.
    ListEntry(album->monstersList, place, std::ssize(album->photos) < completed);
    album->photos.push_back({"photos/" + place.id, place.MonsterName(), place.Name()});
  }
  completed > 0 ? Arrows(book, album->scrollList) : NoPhotosYet(book);
  SideTrip(root, "Album");
}

}  // namespace Content

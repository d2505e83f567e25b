/*
 * Reads the curriculum file into the sections and levels of one mode. ReadSections leaves out each
 * section with a table too large for the mode, numbers the rest without gaps and adds the finale,
 * while ReadLevel drops new facts that are too large. An id is thus a position in the mode's own
 * plan, counted from 1, and Level turns it back into an index.
 */
#include "Game/Problems/Curriculum.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"
#include "Game/Problems/PredefinedProblem.h"

namespace Corvel::Multiplication {
namespace {

constexpr const char* FileName = "curriculum.json";

CurriculumLevel ReadLevel(const Json& json, LevelDescriptor id, int largestFactor) {
  CurriculumLevel level{.id = id,
                        .numberOfActions = static_cast<int>(json.at("actions").size()),
                        .completedTables = json.value("completes", std::vector<int>())};
  if (json.contains("trick")) level.trick = json.at("trick").get<int>();
  for (const Fact& fact : PredefinedProblem::ParseFrom(json.value("new", std::vector<std::string>()), true)) {
    // With a largest factor of 10, 3 × 11 is dropped even though its section is kept.
    if (std::max(fact.multiplier1, fact.multiplier2) <= largestFactor) level.newFacts.push_back(fact);
  }
  return level;
}

std::vector<CurriculumSection> ReadSections(const Json& file, int largestFactor) {
  std::vector<CurriculumSection> sections;
  LevelDescriptor next{0, 1};
  for (const Json& json : file.at("sections")) {
    CurriculumSection section{json.at("place"), json.at("tables")};
    if (std::ranges::any_of(section.tables, [=](int table) { return table > largestFactor; })) continue;
    // Only a kept section takes a number, so that its id minus 1 stays its index.
    next = {next.sectionId + 1, 1};
    for (const Json& level : json.at("levels")) {
      section.levels.push_back(ReadLevel(level, next, largestFactor));
      ++next.levelId;
    }
    sections.push_back(std::move(section));
  }
  // The loop leaves `next` one past the last level, so after five levels the finale is level 6 of
  // the same section. With no section kept, at() throws, and Load turns that into an AssetError.
  sections.at(next.sectionId - 1).levels.push_back({.id = next, .isFinale = true});
  return sections;
}

Curriculum Load(GameMode mode) {
  const Json file = Service<Assets>().ReadJson(FileName);
  try {
    return {ReadSections(file, LargestFactorOf(mode))};
  } catch (const std::exception& error) {
    throw AssetError(FileName, error.what());
  }
}

}  // namespace

const Curriculum& Curriculum::For(GameMode mode) {
  if (mode == GameMode::x10) return Lazy([] { return Load(GameMode::x10); });
  return Lazy([] { return Load(GameMode::x12); });
}

const CurriculumLevel& Curriculum::Level(LevelDescriptor id) const {
  // Id 0 becomes -1, which at() takes as a huge index and refuses.
  return sections.at(id.sectionId - 1).levels.at(id.levelId - 1);
}

}  // namespace Corvel::Multiplication

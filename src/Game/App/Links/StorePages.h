#pragma once

#include <string>

#include "Game/Namespaces.h"

/// The addresses of an application's pages in the stores. Their hosts are build settings.
namespace Corvel::App::StorePages {

std::string AppStore(const std::string& numericId);
std::string GooglePlay(const std::string& packageId);
std::string Amazon(const std::string& packageId);
std::string Huawei(const std::string& packageId);
std::string Samsung(const std::string& packageId);
std::string SamsungRating(const std::string& packageId);

}  // namespace Corvel::App::StorePages

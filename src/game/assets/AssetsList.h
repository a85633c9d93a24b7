#pragma once

#include <string>
#include <vector>

/// The files of each asset set that outlives a screen, as paths within the application directory.
namespace vrombo::AssetsList {

std::vector<std::string> gui();
std::vector<std::string> universal();
/// For a theme from 0 to 5.
std::vector<std::string> theme(int id);
/// For a skin from 1 to 9.
std::vector<std::string> bike(int skin);

} // namespace vrombo::AssetsList

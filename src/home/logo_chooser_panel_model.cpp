/*
 * Opens the logo chooser on the data pack's images folder and applies the player's choice.
 * OpenLogoChooser resolves maindata.ImagesFolder against the game folder, lists its pictures and
 * preselects the current logo. ConfirmLogo then stores a non-empty choice through
 * SetPromotionLogo.
 */
#include "home/logo_chooser_panel_model.h"

#include <algorithm>

#include "data/listfile.h"
#include "data/maindata.h"
#include "data/picture_files.h"
#include "data/promotion.h"
#include "data/text.h"
#include "world/general_info.h"

namespace tb {

namespace fs = std::filesystem;

std::optional<LogoChoice> OpenLogoChooser(const Game& g, const GameFolder& folder, Prompter& prompter) {
  const std::string& images = At(g.maindata, md::ImagesFolder);
  auto path = folder.Resolve(images);
  std::error_code ec;
  if (!path || !fs::is_directory(*path, ec)) {
    prompter.Message("The Images location '" + folder.Root().string() + "/" + images +
                         "' cannot be found.\r\n\r\nIt is recommended that you have the Data Pack which is linked "
                         "to this saved game within your Data Packs folder.",
                     BoxIcon::Warning);
    return std::nullopt;
  }
  LogoChoice c;
  c.folder = *path;
  c.files = PictureFilesIn(*path);
  // An empty folder still returns a choice, with selected left at -1.
  if (c.files.empty()) return c;
  c.selected = 0;
  if (auto b = PlayerRecord(g)) {
    const std::string& logo = At(g.promotions, *b + prom::LogoFile);
    auto it = std::find(c.files.begin(), c.files.end(), logo);
    // The logo is matched by exact file name; without a match, or without a player record, the
    // selection stays on the first file.
    if (it != c.files.end()) c.selected = static_cast<int>(it - c.files.begin());
  }
  return c;
}

bool ConfirmLogo(Game& g, const std::string& file, Prompter& prompter) {
  if (file.empty()) {
    prompter.Message("No logo selected!", BoxIcon::Warning);
    return false;
  }
  return SetPromotionLogo(g, file);
}

}  // namespace tb

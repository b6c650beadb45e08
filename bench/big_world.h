#pragma once
// Grows the shipped sample pack in a game folder `scale` times: every promotion, its titles,
// feuds and history, and every worker is repeated under new keys ("ARC" -> "ARC2", a worker
// "Ann Lee" -> "Ann Lee 2", a title likewise), and each copy refers only to its own keys.
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "data/card.h"
#include "data/game.h"
#include "data/listfile.h"
#include "data/maindata.h"
#include "data/ports.h"
#include "data/promotion.h"
#include "data/roster_file.h"
#include "data/text.h"
#include "session/choose_promotion_model.h"
#include "session/game_builder.h"
#include "session/new_game.h"
#include "shows/confirm_show.h"
#include "world/championship.h"

namespace tb::bench {

namespace fs = std::filesystem;

// Answers every question "no" and shows nothing.
class QuietPrompter final : public Prompter {
 public:
  void Message(const std::string&, BoxIcon) override {}
  bool Ask(const std::string&, BoxIcon) override { return false; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

inline constexpr const char* kSamplePack = "Zenthar Circuit";

// A copy of the shipped game folder under the temporary folder, its sample pack grown.
inline fs::path PrepareGameFolder(const std::string& tag, int scale) {
  const fs::path root = fs::temp_directory_path() / ("tb-bench-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(scale));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(TB_ASSETS_DIR, root, fs::copy_options::recursive);
  const fs::path pack = root / "Data Packs" / kSamplePack;
  WriteListFile(root / "Data" / "lastdatapack.tb1", {kSamplePack});
  if (scale <= 1) return root;

  List maindata;
  ReadListFile(pack / "maindata.tb1", maindata);
  const std::string version = At(maindata, md::DataVersion);
  Roster base;
  ReadRosterFile(pack / "wrestlers.tb1", version, base);
  std::map<std::string, std::string> stems;  // promotion file stem -> its key
  for (const auto& e : fs::directory_iterator(pack))
    if (e.path().extension() == ".fed") stems[e.path().stem().string()] = e.path().stem().string();

  Roster grown = base;
  for (int copy = 2; copy <= scale; ++copy) {
    const std::string n = std::to_string(copy);
    std::map<std::string, std::string> rename;
    for (const std::string& name : base.names) rename[name] = name + " " + n;
    for (const auto& [stem, key] : stems) rename[key] = key + n;
    for (const auto& [stem, key] : stems) {
      List titles;
      if (ReadListFile(pack / (stem + ".titles"), titles))
        for (std::size_t b = 0; b + championships::kStride <= titles.size(); b += championships::kStride)
          rename.emplace(titles[b + championships::Name], titles[b + championships::Name] + " " + n);
    }
    auto mapped = [&](const std::string& s) {
      auto it = rename.find(s);
      return it == rename.end() ? s : it->second;
    };
    for (const auto& [stem, key] : stems) {
      for (const char* ext : {".fed", ".titles", ".history", ".recap", "-feuds.tb1"}) {
        List lines;
        if (!fs::exists(pack / (stem + ext)) || !ReadListFile(pack / (stem + ext), lines)) continue;
        for (std::string& line : lines) line = mapped(line);
        WriteListFile(pack / (stem + n + ext), lines);
      }
    }
    const auto from = base.Lists();
    auto to = grown.Lists();
    for (std::size_t f = 0; f < from.size(); ++f)
      for (const std::string& v : *from[f]) to[f]->push_back(mapped(v));
  }
  WriteRosterFile(pack / "wrestlers.tb1", grown);
  return root;
}

// Reads the sample pack of a prepared game folder and builds the world for its first
// promotion; false when either refuses.
inline bool NewGame(const fs::path& root, Game& out) {
  GameFolder folder(root);
  Game current;
  ReadListFile(root / "Data Packs" / kSamplePack / "maindata.tb1", current.maindata);
  current.scenario = kSamplePack;
  QuietPrompter prompter;
  StdRng rng(7);
  auto session = StartNewGame(current, folder, prompter, rng, "Bench Booker");
  if (!session) return false;
  PromotionChooser chooser(*session, folder);
  if (chooser.Confirm(prompter, rng) != ConfirmResult::Built) return false;
  out = std::move(session->game);
  return true;
}

// A televised Primary Show of ten singles matches between the player's first twenty workers,
// each with the stipulation "None" of its type and every winner left to the game.
inline bool BookTenMatches(Game& g) {
  const std::string& own = At(g.maindata, md::OwnPromotion);
  auto p = PlayerRecord(g);
  if (!p) return false;
  std::vector<std::string> who;
  for (std::size_t i = 0; i < g.roster.size() && who.size() < 20; ++i)
    if (g.roster.promotion[i] == own) who.push_back(g.roster.names[i]);
  if (who.size() < 20) return false;
  ShowContext& s = g.show;
  s.nextshowtype = kPrimaryShow;
  s.nextshowname = At(g.promotions, *p + prom::SlotName(1));
  s.televised = "TV";
  s.prodvalue = "5";
  s.sizeoffed = static_cast<int>(IntVal(At(g.promotions, *p + prom::Level)));
  s.numofmatches = 10;
  s.capacity = "5000";
  s.hirecost = "30000";
  ResetCard(g);
  for (int n = 1; n <= 10; ++n) {
    const std::size_t b = card::MatchBase(n);
    g.matches[b + card::Number] = std::to_string(n);
    g.matches[b + card::Type] = "Singles";
    g.matches[b + card::Stipulation] = "None";
    g.matches[b + card::Title] = "None";
    g.matches[b + card::Winner] = "Auto";
    g.matches[b + card::WinType] = "Auto";
    g.matches[b + card::Participant(1)] = who[static_cast<std::size_t>(2 * n - 2)];
    g.matches[b + card::Participant(2)] = who[static_cast<std::size_t>(2 * n - 1)];
  }
  // The main event is for the promotion's first title, so the title check has work to do.
  for (std::size_t t = 0; t + championships::kStride <= g.Championships.size(); t += championships::kStride)
    if (g.Championships[t + championships::Promotion] == own) {
      g.matches[card::MatchBase(10) + card::Title] = g.Championships[t + championships::Name];
      break;
    }
  return CanConfirmShow(g);
}

}  // namespace tb::bench

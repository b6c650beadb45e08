/*
 * Builds a sample-pack game for tests and drives it: NewSampleGame copies the assets and hands on
 * to StartSampleGame, which reads the pack's maindata, starts a new game, selects a promotion tile
 * on the chooser's first page and confirms it. Each failed step adds a test failure and returns
 * nullopt. PlayToFirstShowDay and BookSinglesCard then act on the built game.
 */
#include "support/sample_game.h"

#include <gtest/gtest.h>

#include "data/card.h"
#include "data/maindata.h"
#include "session/game_builder.h"
#include "data/listfile.h"
#include "session/new_game.h"
#include "session/choose_promotion_model.h"

namespace tb::test {

std::optional<Game> NewSampleGame(const ScratchFolder& dir, Prompter& prompter, Rng& rng) {
  dir.CopyAssets();
  return StartSampleGame(dir.folder(), prompter, rng);
}

std::optional<Game> StartSampleGame(const GameFolder& folder, Prompter& prompter, Rng& rng, const std::string& initials) {
  Game current;
  if (!ReadListFile(folder.Root() / "Data Packs" / kSamplePack / "maindata.tb1", current.maindata)) {
    ADD_FAILURE() << "the sample pack has no maindata.tb1";
    return std::nullopt;
  }
  current.scenario = kSamplePack;
  auto session = StartNewGame(current, folder, prompter, rng, "Sam Hart");
  if (!session) {
    ADD_FAILURE() << "the sample pack does not start a new game";
    return std::nullopt;
  }
  PromotionChooser chooser(*session, folder);
  // With no promotion selected yet, the first tile is taken, so empty initials keep the pack's
  // first promotion; given initials then select their own tile over it.
  if (session->SelectedFedInitials.empty()) chooser.SelectTile(0);
  if (!initials.empty()) {
    const auto tiles = chooser.PageTiles();
    std::size_t k = 0;
    while (k < tiles.size() && tiles[k].initials != initials) ++k;
    if (k == tiles.size()) {
      ADD_FAILURE() << "the sample pack has no promotion " << initials << " on its first page";
      return std::nullopt;
    }
    chooser.SelectTile(k);
  }
  if (chooser.Confirm(prompter, rng) != ConfirmResult::Built) {
    ADD_FAILURE() << "the sample pack's starting world was not built";
    return std::nullopt;
  }
  return std::move(session->game);
}

// The members are built in declaration order, so dir, prompter and rng exist before NewSampleGame
// reads them into game.
SampleGame::SampleGame(std::uint64_t seed) : rng(seed), game(NewSampleGame(dir, prompter, rng)) {}

bool PlayToFirstShowDay(Game& g, DayPorts& ports) {
  // At most fourteen days; true only when the loop stopped because the day cannot advance, that
  // is, a show waits.
  for (int day = 0; day < 14 && CanAdvanceDay(g); ++day) NextDay(g, ports);
  return !CanAdvanceDay(g);
}

bool BookSinglesCard(Game& g, int matches) {
  const std::string own = At(g.maindata, md::OwnPromotion);
  std::vector<std::string> fit;
  for (std::size_t i = 0; i < g.roster.size(); ++i)
    if (g.roster.promotion[i] == own && Val(g.roster.injury[i]) == 0) fit.push_back(g.roster.names[i]);
  // Match n takes fit[2n-2] and fit[2n-1], so three matches need six fit workers: fit[0] to
  // fit[5].
  if (fit.size() < static_cast<std::size_t>(2 * matches)) return false;
  g.show.numofmatches = matches;
  for (int n = 1; n <= matches; ++n) {
    const std::size_t b = card::MatchBase(n);
    const std::vector<std::pair<std::size_t, std::string>> record{
        {card::Number, std::to_string(n)}, {card::Type, "Singles"},  {card::Stipulation, "None"},
        {card::Title, "None"},             {card::Winner, "Auto"},   {card::WinType, "Auto"},
        {card::Participant(1), fit[static_cast<std::size_t>(2 * n - 2)]},
        {card::Participant(2), fit[static_cast<std::size_t>(2 * n - 1)]}};
    // Each field lands at the match's base offset plus the field's index.
    for (const auto& [f, v] : record) g.matches[b + f] = v;
  }
  return true;
}

}  // namespace tb::test

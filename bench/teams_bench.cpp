// A change on the tag teams and stables view: a member leaving a tag team and joining it again, and a
// rename of a tag team (every worker of the world carrying it, the feud sides and the title
// holders rewritten), on the sample world and on one twenty times larger.
#include <benchmark/benchmark.h>

#include "big_world.h"
#include "world/championship.h"
#include "world/teams.h"
#include "world/teams_model.h"

namespace {

namespace fs = std::filesystem;
namespace ch = tb::championships;
namespace md = tb::md;

using tb::bench::NewGame;

// The player's first two workers form "Bench Pair", which holds the player's first title as a
// tag title and stands on side 1 of a tag-team feud; every promotion's first title is a tag title.
struct TeamWorld {
  tb::Game game;
  std::string first, second;
  bool Build(const fs::path& root) {
    if (!NewGame(root, game)) return false;
    const std::string own = tb::At(game.maindata, md::OwnPromotion);
    std::vector<std::string> ours;
    for (std::size_t i = 0; i < game.roster.size() && ours.size() < 4; ++i)
      if (game.roster.promotion[i] == own) ours.push_back(game.roster.names[i]);
    if (ours.size() < 4) return false;
    first = ours[0];
    second = ours[1];
    for (int k = 0; k < 2; ++k) game.roster.tagteam[*game.roster.Find(ours[static_cast<std::size_t>(k)])] = "Bench Pair";
    std::string last;
    tb::List& c = game.Championships;
    for (std::size_t b = 0; b + ch::kStride <= c.size(); b += ch::kStride) {
      if (c[b + ch::Promotion] == last) continue;
      last = c[b + ch::Promotion];
      c[b + ch::Tags] = tb::TitleTagsFor("TAG", "", "", false);
      if (last == own) {
        c[b + ch::Holder] = "Bench Pair";
        c[b + ch::HolderMember1] = first;
        c[b + ch::HolderMember2] = second;
      }
    }
    game.maindata[md::FeudType(1)] = "Tag Team";
    for (std::size_t j = 0; j < 4; ++j) game.maindata[md::FeudWrestler1(1) + j] = ours[j];
    game.maindata[md::FeudTeam1Name(1)] = "Bench Pair";
    return true;
  }
};

// Answers every question "Yes".
class YesPrompter final : public tb::Prompter {
 public:
  void Message(const std::string&, tb::BoxIcon) override {}
  bool Ask(const std::string&, tb::BoxIcon) override { return true; }
  std::optional<std::string> Input(const std::string&, const std::string&) override { return std::nullopt; }
};

// On the teams view, a member removed ("Remove Member", "Yes") and added back ("Add New Member",
// his name in the candidates): two changes per iteration, each with the view's refill.
void BM_TeamMemberChange(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("teams", static_cast<int>(state.range(0)));
  TeamWorld w;
  if (!w.Build(root)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  YesPrompter yes;
  tb::TeamsModel view;
  view.Open(w.game, tb::InfoReturn::Profile, tb::TeamKind::TagTeam, "Bench Pair");
  for (auto _ : state) {
    const auto& members = view.Members();
    view.ChooseMember(static_cast<int>(std::find(members.begin(), members.end(), w.second) - members.begin()));
    view.RemoveMember(w.game, yes);
    view.AddNewMember(w.game, yes);
    const auto& candidates = view.Candidates();
    view.ChooseCandidate(w.game, static_cast<int>(std::find(candidates.begin(), candidates.end(), w.second) - candidates.begin()));
  }
  if (view.Members().size() != 2) state.SkipWithError("the member did not come back");
  state.counters["workers"] = static_cast<double>(w.game.roster.size());
  state.counters["titles"] = static_cast<double>(tb::TitleCount(w.game.Championships));
  fs::remove_all(root);
}
BENCHMARK(BM_TeamMemberChange)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The team renamed, and back again on the next iteration: one rename per iteration.
void BM_TeamRename(benchmark::State& state) {
  const fs::path root = tb::bench::PrepareGameFolder("teams-rename", static_cast<int>(state.range(0)));
  TeamWorld w;
  if (!w.Build(root)) { state.SkipWithError("the sample pack did not build"); fs::remove_all(root); return; }
  bool renamed = false;
  for (auto _ : state) {
    tb::RenameTeam(w.game, tb::TeamKind::TagTeam, renamed ? "Storm Pair" : "Bench Pair", renamed ? "Bench Pair" : "Storm Pair");
    renamed = !renamed;
  }
  fs::remove_all(root);
}
BENCHMARK(BM_TeamRename)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

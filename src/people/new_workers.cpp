/*
 * Creates new people at random. newprospect fills the trainee fields of maindata and files a
 * "TRAINEE" inbox message, and generatewrestler appends a free agent to the roster. Both draw a
 * name first and give up when the roster already has it. Both then draw a style number 1..8 that
 * StyleOf and WeightOf read the same way, and draw skills through Uniform.
 */
#include "people/new_workers.h"

#include <string>
#include <utility>

#include "data/game.h"
#include "data/maindata.h"
#include "data/news.h"
#include "data/promotion.h"
#include "data/text.h"
#include "people/worker_names.h"

namespace tb {

namespace {

// A whole number from lo to hi, all equally likely.
long long Uniform(Rng& rng, long long lo, long long hi) {
  // If hi is below lo, the result is lo. Otherwise, with Draw(n) giving 1..n, lo = 40 and hi = 75
  // draw Draw(36) and yield 40..75.
  return hi < lo ? lo : lo + rng.Draw(static_cast<int>(hi - lo + 1)) - 1;
}

// The ring style of a style draw 1..8; the sixth is a big man's, or a basic wrestler's for a woman.
std::string StyleOf(int s, bool male) {
  static const char* const kStyles[] = {"Old Heavyweight", "Basic Wrestler", "Technical", "High Flyer",
                                        "Cruiserweight",   "Big Man",        "Powerful",  "Hardcore"};
  if (s == 6 && !male) return "Basic Wrestler";
  // s must be 1..8; kStyles is indexed by s - 1.
  return kStyles[s - 1];
}

// High flyers and cruiserweights are light whatever their gender; the rest by gender.
std::string WeightOf(int s, bool male) {
  if (s == 4 || s == 5) return "Light";
  return male ? "Heavy" : "Light";
}

// The skill ceiling of a prospect by the promotion's level and the camp's.
long long ProspectCeiling(const std::string& level, const std::string& camp) {
  const bool knownLevel = level.size() == 1 && level[0] >= '1' && level[0] <= '6';
  const bool knownCamp = camp.size() == 1 && camp[0] >= '1' && camp[0] <= '3';
  // For level "3" and camp "2", the ceiling is 50 + 5 * 5 = 75. It ranges from 60 (level "1", camp
  // "1") to 95 (level "6", camp "3"), and is 75 when either value is not a single known digit.
  return knownLevel && knownCamp ? 50 + 5 * ((level[0] - '0') + (camp[0] - '0')) : 75;
}

// "He's a heavyweight with great in-ring ability." for a skill that stands out above 70; "" otherwise.
std::string ProspectDescription(const List& m) {
  static constexpr std::pair<std::size_t, const char*> kSkills[] = {{md::TraineeHardcore, "hardcore ability"},
                                                                    {md::TraineeEnt, "in-ring ability"},
                                                                    {md::TraineeMicSkills, "mic skills"},
                                                                    {md::TraineeCharisma, "charisma"}};
  long long best = 0;
  const char* label = "";
  // A skill is chosen only when it is strictly above all three others. With a tie for the highest
  // value, no skill is chosen, `best` stays 0 and no description is given.
  for (const auto& [at, name] : kSkills) {
    const long long v = IntVal(m[at]);
    bool above = true;
    for (const auto& [other, unused] : kSkills)
      if (other != at && IntVal(m[other]) >= v) above = false;
    if (above) best = v, label = name;
  }
  if (best <= 70) return "";
  // Above 90 the phrase is "exceptional", above 80 "great", otherwise "good". The lowercased
  // weight plus "weight" gives "heavyweight" or "lightweight".
  const char* phrase = best > 90 ? "weight with exceptional " : (best > 80 ? "weight with great " : "weight with good ");
  return std::string(m[md::TraineeGender] == "Female" ? "She" : "He") + "'s a " + ToLower(m[md::TraineeWeight]) +
         phrase + label + ".";
}

struct Finisher { const char* name; const char* code; };

Finisher FinisherFor(const std::string& style, Rng& rng) {
  struct Row { const char* style; Finisher moves[3]; };
  static const Row kRows[] = {
      {"Hardcore", {{"DDT", "p"}, {"Piledriver", "p"}, {nullptr, nullptr}}},
      {"Powerful", {{"Spear", "p"}, {"Powerbomb", "p"}, {"Running Powerslam", "p"}}},
      {"Cruiserweight", {{"Moonsault", "t"}, {"Tornado DDT", "p"}, {"Hurracanrana", "p"}}},
      {"Technical", {{"Tiger Suplex", "p"}, {"STF", "s"}, {"Boston Crab", "s"}}},
      {"High Flyer", {{"Frog Splash", "t"}, {"Top Rope Legdrop", "t"}, {"Top Rope Cross Body", "p"}}},
      {"Basic Wrestler", {{"Death Valley Driver", "p"}, {"Diamond Cutter", "p"}, {"Neckbreaker", "p"}}},
      {"Old Heavyweight", {{"Sleeper", "s"}, {"Piledriver", "p"}, {"DDT", "p"}}},
      {"Big Man", {{"Chokeslam", "p"}, {"Powerbomb", "p"}, {nullptr, nullptr}}},
  };
  for (const Row& row : kRows) {
    if (style != row.style) continue;
    // Rows with a null third move draw from only their first two moves.
    const int n = row.moves[2].name ? 3 : 2;
    return row.moves[rng.Draw(n) - 1];
  }
  // A style with no row gets empty finisher texts.
  return {"", ""};
}

}  // namespace

void newprospect(Game& g, Rng& rng) {
  List& m = g.maindata;
  // Grows maindata so every trainee field up to TraineeCharisma can be written.
  if (m.size() <= md::TraineeCharisma) m.resize(md::TraineeCharisma + 1);
  std::string level, tags;
  if (auto b = PlayerRecord(g)) {
    level = g.promotions[*b + prom::Level];
    tags = g.promotions[*b + prom::Tags];
  }
  // Two in five prospects are female, but promotion tags override the draw. "<MEN>" is tested
  // last, so it wins when both tags are present.
  std::string gender = rng.Draw(5) <= 2 ? "Female" : "Male";
  if (Contains(tags, "<FEM>")) gender = "Female";
  if (Contains(tags, "<MEN>")) gender = "Male";
  const WorkerName name = RandomWorkerName(gender, rng);
  if (g.roster.Find(name.Full())) {
    // The attempt is given up, and with it any trainee still pending.
    for (std::size_t e = md::TraineeName; e <= md::TraineeCharisma; ++e) m[e].clear();
    return;
  }
  const bool male = gender == "Male";
  const long long ceiling = ProspectCeiling(level, At(m, md::TrainingCampLevel));
  const int s = rng.Draw(8);
  m[md::TraineeName] = name.Full();
  m[md::TraineeShortName] = name.surname;
  m[md::TraineeGender] = gender;
  m[md::TraineeRingStyle] = StyleOf(s, male);
  m[md::TraineeWeight] = WeightOf(s, male);
  // The lower bounds are 35 for style 6, 45 for Hardcore, and 40 otherwise. The ceiling is at
  // least 60, so it never falls below these bounds.
  m[md::TraineeEnt] = Str(Uniform(rng, s == 6 ? 35 : (s == 8 ? 45 : 40), ceiling));
  m[md::TraineeMicSkills] = Str(Uniform(rng, 20, 95));
  m[md::TraineeCharisma] = Str(Uniform(rng, 20, 95));
  m[md::TraineeHardcore] = Str(Uniform(rng, s == 8 ? 40 : 20, ceiling));
  // Files an inbox message that expires after five days and offers the choices "Show Me" and "Not
  // Interested".
  FileInboxRecord(g, {.FromText = "Head Trainer",
                      .DateSent = g.fulldate,
                      .SubjectText = "New Prospect",
                      .MsgPart1 = "We have a trainee at " + WithThe("the", At(m, md::TrainingCampName)) +
                                  " that we'd like you to come down and take a look at.",
                      .MsgPart2 = ProspectDescription(m),
                      .MsgType = "TRAINEE",
                      .ExpireDays = "5",
                      .EmailInfo1 = "Show Me",
                      .EmailInfo2 = "Not Interested"});
}

void generatewrestler(Game& g, Rng& rng) {
  // One in five new wrestlers is female.
  const std::string gender = rng.Draw(5) == 1 ? "Female" : "Male";
  const WorkerName name = RandomWorkerName(gender, rng);
  const std::string full = name.Full();
  if (g.roster.Find(full)) return;  // taken: nobody new today
  const bool male = gender == "Male";
  const int s = rng.Draw(8);
  // Entertainment range per style draw, row s - 1. A woman drawn as style 6 is listed as "Basic
  // Wrestler" but still draws from row 6, 35..65.
  static constexpr long long kEnt[8][2] = {{35, 72}, {55, 85}, {60, 95}, {50, 90},
                                           {65, 95}, {35, 65}, {60, 90}, {45, 80}};
  const std::string style = StyleOf(s, male);
  const long long ent = Uniform(rng, kEnt[s - 1][0], kEnt[s - 1][1]);
  const long long mic = Uniform(rng, 20, 95);
  const long long charisma = Uniform(rng, 20, 95);
  // The hardcore range depends on the style text, so only "Hardcore" gets 70..95.
  const long long hardcore = style == "Hardcore" ? Uniform(rng, 70, 95) : Uniform(rng, 20, 80);
  const long long pop = Uniform(rng, 25, 50);
  const long long wages = Uniform(rng, 200, 400);
  const char* faceheel = rng.Draw(2) == 1 ? "Face" : "Heel";
  const Finisher finisher = FinisherFor(style, rng);
  // Eight in ten new wrestlers are based in the USA, the rest in the UK.
  const char* base = rng.Draw(10) <= 8 ? "<BASE=USA>" : "<BASE=UK>";
  // The contract expires in the same month of the next year. The short name is the first letter of
  // the given name plus the surname, e.g. "J. Smith".
  g.roster.AppendWorker({.names = full,
                         .shortname = name.given.substr(0, 1) + ". " + name.surname,
                         .ProfilePic = "None",
                         .promotion = "Free Agent",
                         .brand = "All",
                         .gender = gender,
                         .pop = Str(pop),
                         .ent = Str(ent),
                         .desc = "Debuted on the independent circuit in " + g.date.year + ".",
                         .expires = g.date.month + " " + Str(IntVal(g.date.year) + 1),
                         .wages = Str(wages),
                         .indybookings = "Yes",
                         .codeline = base,
                         .multiproms = "None",
                         .roles = "1",
                         .faceheel = faceheel,
                         .finisher = finisher.name,
                         .FinisherType = finisher.code,
                         .ringstyle = style,
                         .morale = "75",
                         .retire = "25",
                         .micskills = Str(mic),
                         .hardcore = Str(hardcore),
                         .weight = WeightOf(s, male),
                         .charisma = Str(charisma),
                         .longname = full});
}

}  // namespace tb

/*
 * Reads the description tables of the world generator's Python sources and checks the descriptions
 * in a roster against the claims those tables make. ReadDescriptionSource gathers the templates,
 * style nouns and CLAIMS lines, and reports malformed ones as problems. A DescriptionReader built
 * from that source matches whole sentences against templates and finds claim phrases inside free
 * text, filling placeholders with pronouns, style nouns, towns and finishers. DeniedClaims and
 * ReadDescriptionsAfterPlay then test each phrase found against a worker's figures, taken from the
 * roster now or as the description was written.
 */
#include "support/description_claims.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

#include "data/roster_file.h"
#include "data/text.h"
#include "data/venues_file.h"

namespace tb::test {

namespace {

// True only for a non-empty run of ASCII digits, so a sign, a space or a decimal point makes it
// false.
bool IsWhole(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Figures compared as whole numbers, so their CLAIMS lines must use "at least" or "at most" with a
// whole value.
const std::set<std::string> kNumberFigures = {"charisma", "micskills", "hardcore", "ent", "pop", "retire"};
// Figures compared by equality ("is"), each with the only values a CLAIMS line may give it; the
// kTownsCountry and kHisOwn values mark claims kept by a placeholder and always hold in
// ClaimHolds.
const std::map<std::string, std::set<std::string>> kWordFigures = {
    {"weight", {"Light", "Heavy"}},
    {"ringstyle", {"Basic Wrestler", "Big Man", "Cruiserweight", "Hardcore", "High Flyer", "Old Heavyweight", "Powerful", "Technical"}},
    {"FinisherType", {"p", "s", "t"}},
    {"base", {"USA", "UK", "Japan", "Other", kTownsCountry}},
    {"finisher", {kHisOwn}}};
// Where a phrase stands: after "he" (a verb phrase), after "his" (a noun phrase), a sentence of its
// own; and the two placeholders.
const std::set<std::string> kSlots = {"vp", "np", "sentence", "town", "finisher"};

// Placeholders that the reader fills from a fixed male and female pair.
const std::set<std::string> kPronouns = {"He", "he", "His", "his", "him", "himself"};
// Placeholders that stand for a whole phrase; "vp2" reads from the same "vp" phrases as "vp" in
// Match.
const std::set<std::string> kPhraseSlots = {"vp", "vp2", "np"};

// The years left as a claim reads them: an announced or a finished retirement ("D", "R") is none.
std::string YearsLeft(const std::string& retire) { return IsWhole(retire) ? retire : "0"; }

// Every placeholder a DescriptionReader can fill; anything else is reported by
// ReadDescriptionSource as filled by nothing.
bool KnownPlaceholder(const std::string& p) {
  return kPronouns.count(p) || kPhraseSlots.count(p) || p == "A" || p == "a" || p == "style" || p == "town" || p == "finisher";
}

}  // namespace

// Takes each '{' up to the next '}', so "{he} runs {vp}" gives {"he", "vp"}. A '{' with no later
// '}' is dropped, and a nested "{a{b}" gives "a{b".
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
    if (const std::size_t end = text.find('}', at); end != std::string::npos) out.push_back(text.substr(at + 1, end - at - 1));
  return out;
}

bool IsPhraseSlot(const std::string& placeholder) { return kPhraseSlots.count(placeholder) > 0; }

// The generator script sits in tools/ beside the assets directory's parent, and the other two
// Python sources sit next to it.
std::filesystem::path GeneratorSource() { return std::filesystem::path(TB_ASSETS_DIR).parent_path() / "tools" / "world.py"; }
std::filesystem::path DescriptionsSource() { return GeneratorSource().parent_path() / "descriptions.py"; }
std::filesystem::path ClaimsModule(const std::filesystem::path& source) { return source.parent_path() / "description_claims.py"; }

// Pulls the UPPER_CASE list and dict literals out of a Python file without running it. A table
// begins at a line "NAME = [" or "NAME = {" and ends when its brackets close. Each line inside
// becomes one row holding that line's quoted strings and bare whole numbers in order. For example,
// the line ("he brawls", "hardcore", "at least", 70), gives the row {"he brawls", "hardcore", "at
// least", "70"}.
std::map<std::string, std::vector<std::vector<std::string>>> SourceTables(const std::filesystem::path& source) {
  auto upperName = [](const std::string& n) {
    return !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '_'; });
  };
  std::map<std::string, std::vector<std::vector<std::string>>> tables;
  std::ifstream in(source);
  std::string line, name;
  // Counted only outside quoted strings, which are skipped whole, so brackets inside a phrase do
  // not end the table.
  int depth = 0;  // brackets open in the table
  while (std::getline(in, line)) {
    const std::size_t eq = line.find(" = ");
    std::size_t at = 0;
    // A new table can start only when none is open, and only on a line whose name part is all
    // capitals or underscores; scanning then begins at the opening bracket, so that bracket counts
    // toward depth.
    if (name.empty() && eq != std::string::npos && upperName(line.substr(0, eq)) && eq + 3 < line.size() &&
        (line[eq + 3] == '[' || line[eq + 3] == '{'))
      name = line.substr(0, eq), at = eq + 3;
    if (name.empty()) continue;
    std::vector<std::string> items;
    while (at < line.size()) {
      // The rest of the line is a Python comment, so anything quoted after '#' is not read.
      if (line[at] == '#') break;
      if (line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        if (close == std::string::npos) break;
        items.push_back(line.substr(at + 1, close - at - 1));
        at = close + 1;
      } else if (std::isdigit(static_cast<unsigned char>(line[at])) && (at == 0 || !std::isalnum(static_cast<unsigned char>(line[at - 1])))) {
        std::size_t end = at;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        items.push_back(line.substr(at, end - at));
        at = end;
      } else {
        depth += (line[at] == '[' || line[at] == '{' || line[at] == '(') - (line[at] == ']' || line[at] == '}' || line[at] == ')');
        ++at;
      }
    }
    // Lines with no items, such as a line holding only a bracket, add no row. A name defined twice
    // in one file appends its rows to the first.
    if (!items.empty()) tables[name].push_back(items);
    // Closing past zero is clamped, so a stray closer cannot leave the next table starting at a
    // negative depth.
    if (depth <= 0) name.clear(), depth = 0;
  }
  return tables;
}

// Joins the tables of the source with those of description_claims.py beside it, when that file
// exists. A name found in both keeps the source's rows and is reported as a problem. Both problems
// and files may be null; when given, files maps each table name to the file it was read from.
std::map<std::string, std::vector<std::vector<std::string>>> DescriptionTables(const std::filesystem::path& source,
                                                                               std::vector<std::string>* problems,
                                                                               std::map<std::string, std::string>* files) {
  auto tables = SourceTables(source);
  const std::filesystem::path claims = ClaimsModule(source);
  if (files)
    for (const auto& [name, lines] : tables) (*files)[name] = source.filename().string();
  // Without a claims module only the source's own tables are returned, with no problem raised.
  if (!std::filesystem::is_regular_file(claims)) return tables;
  for (auto& [name, lines] : SourceTables(claims)) {
    if (!tables.emplace(name, std::move(lines)).second) {
      if (problems) problems->push_back(source.filename().string() + ": " + name + " stands in " + claims.filename().string() + " as well");
    } else if (files) {
      (*files)[name] = claims.filename().string();
    }
  }
  return tables;
}

// Checks the countries in the order USA, UK, Japan, so a codeline holding two tags reads as the
// first; one holding none reads as "Other".
std::string BaseRegion(const std::string& codeline) {
  for (const char* country : {"USA", "UK", "Japan"})
    if (Contains(codeline, BaseTagOfCountry(country))) return country;
  return "Other";
}

// Reads the venue list in records of kStride entries and ignores a short trailing record. A town
// listed twice keeps its last region.
std::map<std::string, std::string> TownCountries(const List& venues) {
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i + venue_file::kStride <= venues.size(); i += venue_file::kStride)
    out[venues[i + venue_file::Town]] = venues[i + venue_file::Region];
  return out;
}

// "None" and empty entries are not finishers, so no claim can be checked against them.
std::set<std::string> Finishers(const Roster& r) {
  std::set<std::string> out;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (const std::string& f = At(r.finisher, i); f != "None" && !f.empty()) out.insert(f);
  return out;
}

// A fact line has five items (slot, phrase, figure, relation, value). A floor line has four
// (phrase, figure, relation, value) and adds a further condition to a phrase some fact already
// names. Facts are all placed before any floor is attached, so a floor may come before its fact in
// the file. Every line that fails a check becomes a problem message instead of a claim.
DescriptionSource ReadDescriptionSource(const std::filesystem::path& source) {
  DescriptionSource s;
  const std::string file = source.filename().string();
  std::map<std::string, std::string> files;  // each table's file, which its lines' problems name
  const auto tables = DescriptionTables(source, &s.problems, &files);
  // Problems of CLAIMS lines name the file that table came from, which may be the claims module.
  const std::string claimsFile = files.count("CLAIMS") ? files["CLAIMS"] : file;
  std::vector<std::pair<Claim, std::string>> facts, floors;  // CLAIMS' lines as read, and as written
  for (const auto& [name, lines] : tables) {
    for (const auto& items : lines) {
      if (name == "DESC_OPEN") s.openers.insert(s.openers.end(), items.begin(), items.end());
      if (name == "DESC_BODY") s.bodies.insert(s.bodies.end(), items.begin(), items.end());
      for (std::size_t k = 0; name == "STYLE_NOUN" && k + 1 < items.size(); k += 2) s.styleNouns[items[k]] = items[k + 1];
      if (name == "CLAIMS_AS_WRITTEN") s.asWritten.insert(items.begin(), items.end());
      if (name == "CLAIMS_TOLD_OF_PAST") s.toldOfPast.insert(items.begin(), items.end());
      if (name == "CLAIMS_OF_A_RUNNING_CAREER") s.runningCareer.insert(s.runningCareer.end(), items.begin(), items.end());
      if (name != "CLAIMS") continue;
      // A fact's line names its slot; a floor, under it, only the phrase it keeps true.
      const bool fact = items.size() == 5;
      const Claim c = fact ? Claim{items[0], items[1], items[2], items[3], items[4]}
                           : items.size() == 4 ? Claim{"", items[0], items[1], items[2], items[3]} : Claim{};
      // For example, "pop, at least, 80" passes, while "pop, is, 80" and "pop, at least, high"
      // fail here, and "weight, is, Medium" fails the word check below.
      const bool number = kNumberFigures.count(c.figure) && (c.relation == "at least" || c.relation == "at most") && IsWhole(c.value);
      const bool word = kWordFigures.count(c.figure) && c.relation == "is" && kWordFigures.at(c.figure).count(c.value);
      std::string line;
      for (const std::string& item : items) line += (line.empty() ? "" : ", ") + item;
      // A fact needs a known slot and a floor exactly four items; both need a non-empty phrase,
      // which Match relies on when it reads the phrase's first character.
      if ((fact ? kSlots.count(c.slot) > 0 : items.size() == 4) && !c.phrase.empty() && (number || word)) {
        (fact ? facts : floors).push_back({c, line});
        continue;
      }
      s.problems.push_back(claimsFile + ": the CLAIMS line \"" + line +
                           "\" is not one claim of a slot, a figure of the roster, and a value it can hold");
    }
  }
  for (const auto& [c, line] : facts) {
    std::vector<Claim>& claims = s.claims[c.phrase];
    // Every fact of a phrase must name the same figure as its first fact; a second figure can only
    // come in as a floor.
    if (!claims.empty() && claims.front().figure != c.figure) {
      s.problems.push_back(claimsFile + ": \"" + c.phrase + "\" tells " + c.figure + " as well as " + claims.front().figure +
                           ": a phrase tells one fact, and what keeps it true is a floor of its own");
      continue;
    }
    // The slot's list holds each phrase once, in the order of its first fact, and that order is
    // the order Match tries them.
    std::vector<std::string>& slot = s.slots[c.slot];
    if (std::find(slot.begin(), slot.end(), c.phrase) == slot.end()) slot.push_back(c.phrase);
    claims.push_back(c);
  }
  for (auto [c, line] : floors) {
    const auto claims = s.claims.find(c.phrase);
    if (claims == s.claims.end()) {
      s.problems.push_back(claimsFile + ": the CLAIMS floor \"" + line + "\" names no phrase of CLAIMS");
      continue;
    }
    // A floor takes the slot of its phrase's first fact, so each claim of a phrase reports the
    // same slot.
    c.slot = claims->second.front().slot;
    claims->second.push_back(c);
  }
  // These checks read the tables of both files, so a table kept in the claims module still counts.
  if (s.openers.empty()) s.problems.push_back(file + ": no DESC_OPEN templates read");
  if (s.bodies.empty()) s.problems.push_back(file + ": no DESC_BODY templates read");
  if (s.claims.empty()) s.problems.push_back(file + ": no CLAIMS read");
  // Catches names outside every figure; AsWrittenProblems later narrows the allowed names to base
  // and retire.
  for (const std::string& f : s.asWritten)
    if (!kNumberFigures.count(f) && !kWordFigures.count(f))
      s.problems.push_back((files.count("CLAIMS_AS_WRITTEN") ? files["CLAIMS_AS_WRITTEN"] : file) + ": CLAIMS_AS_WRITTEN names " + f + ", no figure of the roster");
  // Reports each placeholder in a template or phrase that the reader could not fill, since Match
  // would then fail on every text.
  auto placeholders = [&](const std::string& in, const std::string& what, const std::string& text) {
    for (const std::string& p : Placeholders(text))
      if (!KnownPlaceholder(p)) s.problems.push_back(in + ": " + what + " \"" + text + "\" has {" + p + "}, which nothing fills");
  };
  for (const std::string& t : s.openers) placeholders(file, "DESC_OPEN's", t);
  for (const std::string& t : s.bodies) placeholders(file, "DESC_BODY's", t);
  for (const auto& [phrase, claims] : s.claims) placeholders(claimsFile, "the CLAIMS phrase", phrase);
  return s;
}

// Ends a sentence at '.', '!' or '?' followed by a space or by the end of the text, so "He won.
// She lost!" gives two sentences while "3.5" stays whole. Pieces that are empty after trimming are
// dropped.
std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> sentences;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (Contains(".!?", std::string(1, text[i])) && (i + 1 == text.size() || text[i + 1] == ' ')) {
      if (const std::string s = Trim(text.substr(start, i + 1 - start)); !s.empty()) sentences.push_back(s);
      start = i + 1;
    }
  // Trailing text with no end mark is kept as a last sentence.
  if (const std::string rest = Trim(text.substr(start)); !rest.empty()) sentences.push_back(rest);
  return sentences;
}

// Builds every value list a placeholder can take, plus lowered copies whose k-th entry matches the
// k-th original, so Match can compare lowered text yet report the original spelling.
DescriptionReader::DescriptionReader(const DescriptionSource& s, const std::map<std::string, std::string>& townCountries,
                                     const std::set<std::string>& finishers)
    : s_(s) {
  // {style} takes the style nouns in the map's key order; they are not sorted by length, since
  // nothing records which one matched.
  for (const auto& [style, noun] : s.styleNouns) values_["style"].push_back(noun);
  for (const auto& [town, country] : townCountries) values_["town"].push_back(town);
  values_["finisher"].assign(finishers.begin(), finishers.end());
  // The longest first: "Midnight Moonsault" is read whole, not as "Midnight" or "Moonsault".
  for (const char* name : {"town", "finisher"})
    std::stable_sort(values_[name].begin(), values_[name].end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  // Each pronoun placeholder takes either the male or the female form, and {A} or {a} takes either
  // article.
  values_["He"] = {"He", "She"}, values_["he"] = {"he", "she"}, values_["His"] = {"His", "Her"}, values_["his"] = {"his", "her"};
  values_["him"] = {"him", "her"}, values_["himself"] = {"himself", "herself"}, values_["A"] = {"A", "An"}, values_["a"] = {"a", "an"};
  for (const auto& [name, values] : values_)
    for (const std::string& v : values) lowValues_[name].push_back(ToLower(v));
  for (const auto& [slot, phrases] : s.slots)
    for (const std::string& p : phrases) lowSlots_[slot].push_back(ToLower(p));
  for (const auto& [phrase, claims] : s.claims) lowClaims_.push_back({phrase, ToLower(phrase)});
}

// Tries the openers and then the bodies, matching case exactly and only when the template covers
// the whole sentence. The first template to match wins. Otherwise it tries each phrase of the
// "sentence" slot as a whole sentence. parts records the phrases and kept values chosen; a failed
// Match leaves it as it was.
std::optional<SentenceParts> DescriptionReader::Sentence(const std::string& sentence) const {
  SentenceParts read;
  auto whole = [&](std::size_t end) { return end == sentence.size(); };
  for (const std::vector<std::string>* templates : {&s_.openers, &s_.bodies})
    for (const std::string& t : *templates)
      if (Match(sentence, 0, t, 0, false, read.parts, whole)) {
        read.tmpl = t;
        return read;
      }
  // The part is pushed before matching so that parts found inside the phrase follow it, and it is
  // removed when the phrase does not fit.
  if (s_.slots.count("sentence"))
    for (const std::string& phrase : s_.slots.at("sentence")) {
      read.parts.push_back({"sentence", phrase, ""});
      if (Match(sentence, 0, phrase, 0, false, read.parts, whole)) return read;
      read.parts.pop_back();
    }
  return std::nullopt;
}

// Finds every claim phrase in free text without regard to case, each starting at a word boundary
// and ending before a letter or digit. One part gives the phrase and its slot; further parts give
// each town or finisher it took, in the original spelling.
std::vector<Part> DescriptionReader::ClaimsIn(const std::string& text) const {
  const std::string low = ToLower(text);
  auto word = [&](std::size_t at) { return at < low.size() && std::isalnum(static_cast<unsigned char>(low[at])); };
  std::vector<Part> found;
  for (const auto& [phrase, pattern] : lowClaims_) {
    // The phrase's lowered text before its first placeholder, or the whole phrase when it has
    // none; only places where this occurs are tried.
    const std::string lead = pattern.substr(0, pattern.find('{'));
    // Where the phrase may start: its words before a placeholder, or else any word.
    std::size_t covered = 0;  // the end of the phrase's last place: the next starts after it
    // With an empty lead, every position is tried, which is the slow case.
    for (std::size_t at = lead.empty() ? 0 : low.find(lead); at < low.size(); at = lead.empty() ? at + 1 : low.find(lead, at + 1)) {
      // Places inside the last match of the same phrase are skipped, so one piece of text is
      // counted once per phrase.
      if (at < covered || (at > 0 && word(at - 1)) || (lead.empty() && !word(at))) continue;
      std::vector<Part> parts;
      // The end check also records the match's end in covered; the assignment only runs once the
      // end is known to be past the start, so it always yields true.
      if (Match(low, at, pattern, 0, true, parts, [&](std::size_t end) { return !word(end) && end > at && (covered = end) > 0; })) {
        // Placeholder parts with nothing taken (the phrase slots) are left out; only kept towns
        // and finishers carry a value.
        found.push_back({s_.claims.at(phrase).front().slot, phrase, ""});
        for (const Part& p : parts)
          if (!p.took.empty()) found.push_back({p.slot, phrase, p.took});
      }
    }
  }
  return found;
}

// Matches `tmpl` from `t` against `text` from `at`, and then whatever `next` asks of the rest;
// every way a phrase can stand is tried. A text read without regard to case is matched lowered,
// with lowered values.
bool DescriptionReader::Match(const std::string& text, std::size_t at, const std::string& tmpl, std::size_t t, bool low, std::vector<Part>& parts,
           const std::function<bool(std::size_t)>& next) const {
  // Literal characters before the next placeholder must match one by one.
  while (t < tmpl.size() && tmpl[t] != '{') {
    if (at >= text.size() || text[at] != tmpl[t]) return false;
    ++at, ++t;
  }
  // The template is used up, so whether the match stands is left to next.
  if (t == tmpl.size()) return next(at);
  const std::size_t close = tmpl.find('}', t);
  if (close == std::string::npos) return false;
  const std::string name = tmpl.substr(t + 1, close - t - 1);
  auto rest = [&](std::size_t end) { return Match(text, end, tmpl, close + 1, low, parts, next); };
  // Each phrase of the slot is matched in place, with the rest of this template as its
  // continuation. A later failure therefore backtracks into the next phrase, and placeholders
  // inside a phrase are filled as well.
  if (kPhraseSlots.count(name)) {
    const std::string slot = name == "np" ? "np" : "vp";
    if (!s_.slots.count(slot)) return false;
    const std::vector<std::string>& phrases = s_.slots.at(slot);
    // The lowered list is built from the same slots in the same order, so index k names the same
    // phrase in both.
    const std::vector<std::string>& forms = low ? lowSlots_.at(slot) : phrases;
    for (std::size_t k = 0; k < phrases.size(); ++k) {
      const std::string& phrase = forms[k];
      // Phrases never start empty (ReadDescriptionSource refuses them), so the first character can
      // be read.
      if (phrase[0] != '{' && (at >= text.size() || text[at] != phrase[0])) continue;  // most fail at once
      parts.push_back({slot, phrases[k], ""});
      if (Match(text, at, phrase, 0, low, parts, rest)) return true;
      parts.pop_back();
    }
    return false;
  }
  // Only town and finisher values are recorded as parts. Pronouns, articles and style nouns are
  // matched but leave no trace.
  const auto values = values_.find(name);
  if (values == values_.end()) return false;
  const bool kept = name == "town" || name == "finisher";
  const std::vector<std::string>& forms = low ? lowValues_.at(name) : values->second;
  for (std::size_t k = 0; k < forms.size(); ++k) {
    const std::string& v = forms[k];
    // Values are tried in list order and the first one that lets the rest match wins. That is why
    // towns and finishers are sorted longest first: a shorter name followed by a space would also
    // pass the word-boundary check.
    if (text.compare(at, v.size(), v) != 0) continue;
    if (kept) parts.push_back({name, "", values->second[k]});
    if (rest(at + v.size())) return true;
    if (kept) parts.pop_back();
  }
  return false;
}

// The returned function reads worker i through a reference to r, so the roster must outlive it.
// Any figure name not listed, "base" among them, reads as BaseRegion of the codeline.
Figures FiguresOf(const Roster& r, std::size_t i) {
  return [&r, i](const std::string& f) -> std::string {
    if (f == "charisma") return At(r.charisma, i);
    if (f == "micskills") return At(r.micskills, i);
    if (f == "hardcore") return At(r.hardcore, i);
    if (f == "ent") return At(r.ent, i);
    if (f == "pop") return At(r.pop, i);
    if (f == "retire") return YearsLeft(At(r.retire, i));
    if (f == "weight") return At(r.weight, i);
    if (f == "ringstyle") return At(r.ringstyle, i);
    if (f == "FinisherType") return At(r.FinisherType, i);
    if (f == "finisher") return At(r.finisher, i);
    return BaseRegion(At(r.codeline, i));
  };
}

// For example, "charisma at least 70" fails against a charisma of 65. Values compared with "is"
// must match exactly.
bool ClaimHolds(const Claim& c, const Figures& figure) {
  if (c.value == kTownsCountry || c.value == kHisOwn) return true;
  if (c.relation == "at least") return IntVal(figure(c.figure)) >= IntVal(c.value);
  if (c.relation == "at most") return IntVal(figure(c.figure)) <= IntVal(c.value);
  return figure(c.figure) == c.value;
}

// A phrase holds when, for each figure its lines name, one of that figure's lines holds.
std::vector<std::string> FiguresDenied(const std::vector<Claim>& claims, const Figures& figure) {
  // Lines of one figure are alternatives and the figures together must all hold. With lines "pop
  // at least 70", "charisma at least 60" and "charisma at most 20", a worker with pop 75 and
  // charisma 50 is denied {"charisma"}. Each figure is listed once, in the order of its first
  // line.
  std::vector<std::string> denied;
  for (const Claim& c : claims)
    if (std::find(denied.begin(), denied.end(), c.figure) == denied.end() &&
        std::none_of(claims.begin(), claims.end(), [&](const Claim& d) { return d.figure == c.figure && ClaimHolds(d, figure); }))
      denied.push_back(c.figure);
  return denied;
}

// Maps each fault message to the figure it denies. A repeated message keeps its first entry.
std::map<std::string, std::string> DeniedClaims(const DescriptionSource& s, const DescriptionReader& reader, const std::string& text,
                                                const Figures& figure, const std::map<std::string, std::string>& townCountries) {
  const std::vector<Part> found = reader.ClaimsIn(text);
  // A town unknown to the venue list is never in the base country.
  auto inBase = [&](const std::string& town) { return townCountries.count(town) && townCountries.at(town) == figure("base"); };
  std::map<std::string, std::string> faults;  // a line -> the figure it denies
  for (const Part& p : found) {
    // A taken town or finisher is judged here by its value; its phrase still gets its own part,
    // judged below.
    if (p.slot == "town" && !p.took.empty() && !inBase(p.took))
      faults.emplace("\"" + p.took + "\" names a place outside the base country: it lies in " +
                    (townCountries.count(p.took) ? townCountries.at(p.took) : "no country of the halls") + ", the worker is based in " + figure("base"), "base");
    if (p.slot == "finisher" && !p.took.empty() && p.took != figure("finisher"))
      faults.emplace("\"" + p.took + "\" is somebody else's finisher: the worker's is " + figure("finisher"), "finisher");
    if (!p.took.empty()) continue;
    // The claims of a placeholder (a town of his country, his own finisher) are read above, from
    // what the placeholders took.
    const std::vector<Claim>& claims = s.claims.at(p.phrase);
    std::string needs, has;
    // The message speaks of a place only when every denied figure is base.
    bool place = true;
    const std::vector<std::string> denied = FiguresDenied(claims, figure);
    for (const std::string& f : denied) {
      std::string either;
      for (const Claim& c : claims)
        if (c.figure == f) either += (either.empty() ? "" : " or ") + c.figure + " " + (c.relation == "is" ? "" : c.relation + " ") + c.value;
      needs += (needs.empty() ? "" : " and ") + either;
      has += (has.empty() ? "" : ", ") + f + " " + figure(f);
      place = place && f == "base";
    }
    // For example, a phrase needing "charisma at least 60" said of a worker with charisma 50 gives
    // "it needs charisma at least 60, the worker has charisma 50"; "is" lines drop the relation,
    // as in "weight Heavy".
    if (!needs.empty())
      faults.emplace("\"" + p.phrase + "\" " + (place ? "names a place outside the base country" : "claims what the figures deny") +
                         ": it needs " + needs + ", the worker has " + has,
                     denied.front());
  }
  return faults;
}

// For claims told of the past, the draw (pop) and In-Ring (ent) are read as the description was
// written. Base and retire are read as written only when CLAIMS_AS_WRITTEN names them. All else
// comes from now. now and w are captured by value; s is captured by reference and must outlive the
// function.
Figures AsWrittenFigures(const DescriptionSource& s, const Figures& now, const Written& w, bool toldOfPast) {
  return [&s, now, w, toldOfPast](const std::string& f) -> std::string {
    if (f == "pop" && toldOfPast) return w.pop;
    if (f == "ent" && toldOfPast) return w.ent;
    if (f == "base" && s.asWritten.count(f)) return BaseRegion(w.codeline);
    if (f == "retire" && s.asWritten.count(f)) return YearsLeft(w.retire);
    return now(f);  // any other figure CLAIMS_AS_WRITTEN names is refused (AsWrittenProblems)
  };
}

// Checks the tables that steer the as-written reading against the figures AsWrittenFigures
// actually reads that way, and checks that every phrase they name is in CLAIMS.
std::vector<std::string> AsWrittenProblems(const DescriptionSource& s) {
  std::vector<std::string> out;
  for (const std::string& f : s.asWritten)
    if (f == "pop")
      out.push_back("CLAIMS_AS_WRITTEN names pop: the draw is read as written only in the claims of CLAIMS_TOLD_OF_PAST");
    else if (f != "base" && f != "retire")
      out.push_back("CLAIMS_AS_WRITTEN names " + f + ", which is not read as written: only base and retire are");
  // A phrase told of the past must claim pop or ent, the only figures read from the past for it.
  for (const std::string& phrase : s.toldOfPast) {
    const auto claims = s.claims.find(phrase);
    if (claims == s.claims.end() ||
        std::none_of(claims->second.begin(), claims->second.end(), [](const Claim& c) { return c.figure == "pop" || c.figure == "ent"; }))
      out.push_back("CLAIMS_TOLD_OF_PAST names \"" + phrase + "\", no claim of the draw or of In-Ring in CLAIMS");
  }
  for (const std::string& phrase : s.runningCareer)
    if (!s.claims.count(phrase)) out.push_back("CLAIMS_OF_A_RUNNING_CAREER names \"" + phrase + "\", no phrase of CLAIMS");
  return out;
}

// "No claim read" is added only when nothing else went wrong, since problems already explain an
// empty reading.
std::vector<std::string> DescriptionsAfterPlay::Faults() const {
  std::vector<std::string> out = problems;
  if (problems.empty() && claims == 0) out.push_back("no claim read in " + std::to_string(descriptions) + " descriptions");
  out.insert(out.end(), denied.begin(), denied.end());
  return out;
}

// Checks each worker whose description is unchanged since it was written: descriptions missing
// from written, or rewritten during play, are skipped. Any source problem stops the run before a
// single description is read.
DescriptionsAfterPlay ReadDescriptionsAfterPlay(const DescriptionSource& s, const std::map<std::string, Written>& written, const Roster& now,
                                                const std::map<std::string, std::string>& townCountries) {
  DescriptionsAfterPlay out;
  out.problems = s.problems;
  for (std::string& p : AsWrittenProblems(s)) out.problems.push_back(std::move(p));
  if (!out.problems.empty()) return out;
  // The claims told of the past and the others, each read by a reader of its own, which finds only
  // its own claims in a text, with the draw as written or as play left it.
  std::array<DescriptionSource, 2> part = {s, s};
  // part[0] keeps the claims not told of the past and part[1] only those told of it. Slots and
  // templates stay whole in both, so phrases can still fill each other's slots.
  for (const bool past : {false, true})
    std::erase_if(part[past].claims, [&](const auto& c) { return (s.toldOfPast.count(c.first) > 0) != past; });
  // Finishers come from the roster as play left it, so a finisher that has left the roster is not
  // recognized as one.
  const std::set<std::string> finishers = Finishers(now);
  const std::array<DescriptionReader, 2> readers = {DescriptionReader(part[0], townCountries, finishers),
                                                    DescriptionReader(part[1], townCountries, finishers)};
  const std::set<std::string> runningCareer(s.runningCareer.begin(), s.runningCareer.end());
  for (std::size_t i = 0; i < now.size(); ++i) {
    const auto w = written.find(now.names[i]);
    const std::string& text = At(now.desc, i);
    if (w == written.end() || text != w->second.desc) continue;
    ++out.descriptions;
    std::set<std::string> faults;
    for (const bool past : {false, true}) {
      // Each phrase found counts as a claim. Retirement is read from the roster now, so a
      // running-career phrase is a fault once the worker has retired ("R"), whatever was written.
      for (const Part& p : readers[past].ClaimsIn(text)) {
        if (!p.took.empty()) continue;
        ++out.claims;
        if (At(now.retire, i) == "R" && runningCareer.count(p.phrase))
          faults.insert("\"" + p.phrase + "\" speaks of a career still running: the worker has retired");
      }
      // Each reader checks only its own claims, the past reader with figures as written.
      for (const auto& [fault, denied] : DeniedClaims(part[past], readers[past], text, AsWrittenFigures(s, FiguresOf(now, i), w->second, past), townCountries))
        faults.insert(fault);
    }
    // The set drops repeated faults and sorts them before the worker's name is added.
    for (const std::string& fault : faults) out.denied.push_back(now.names[i] + ": " + fault);
  }
  return out;
}

}  // namespace tb::test

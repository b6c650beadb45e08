/*
 * Reads the rules tables of the generator's source into DescriptionRules, and supplies the word
 * and phrase splitting that texts are compared by. Each table is checked against the claims
 * already read into a DescriptionSource and against the other tables. A faulty row is written to
 * `problems` and reading goes on, so one run lists every fault. Order matters where one table is
 * checked by another: SAME_FACT comes before ELABORATIONS, and READING_NAMES and the pronouns come
 * before READING. TextWords is built once from towns, finishers and pronouns, then turns any text
 * into words; TextPhrases turns those words into three-word phrases.
 */
#include "support/description_rules.h"

#include <algorithm>
#include <cctype>

#include "data/text.h"

namespace tb::test {

namespace {

// Apostrophes and dashes count as part of a word, so "hard-hitting" is one word to TextWords;
// digits do not, so "9.5" yields no word.
bool IsWordChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '-'; }

// The limits the checks read: whole numbers, and lists of words.
const char* const kLimits[] = {"most texts of a phrase", "run", "most texts of a phrase in a run", "most texts of a sentence",
                               "most texts of a sentence in a run", "length share",
                               "longest", "hearsay draw", "tenth", "opener share", "ring work"};
// Each of these must hold at least one space-separated word, or ReadDescriptionRules reports it.
const char* const kWordLimits[] = {"small words", "pronouns"};

}  // namespace

std::string Spaced(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

// Items come out in the set's sorted order, so {"weight", "pop+"} lists as "pop+ weight".
std::string Listed(const std::set<std::string>& items) { return Spaced({items.begin(), items.end()}); }

// Matches only where the phrase is bounded by the text's ends or by characters that are neither
// letters nor digits. So "power" is not found in "powerhouse" but is found in "power-bomb": a dash
// is a boundary here, unlike in IsWordChar. The search restarts one past each failed hit.
bool NamesPhrase(const std::string& text, const std::string& phrase) {
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  if (phrase.empty()) return false;
  for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1))
    if ((at == 0 || !word(text[at - 1])) && (at + phrase.size() == text.size() || !word(text[at + phrase.size()])))
      return true;
  return false;
}

bool NamesPhraseInAnyCase(const std::string& text, const std::string& phrase) { return NamesPhrase(ToLower(text), ToLower(phrase)); }

// The three named figures are mapped before the relation is looked at. Any other relation than
// "is" or "at least" yields "-": a "micskills" line "at least" gives "micskills+", and one "at
// most" gives "micskills-".
std::string FactOf(const Claim& first) {
  if (first.figure == "ringstyle") return "style";
  if (first.figure == "finisher") return "finisher-name";
  if (first.figure == "FinisherType") return "finisher-kind";
  if (first.relation == "is") return first.figure;  // weight, base
  return first.figure + (first.relation == "at least" ? "+" : "-");
}

// The retire exception is by prefix, so "retire+" and "retire-" are both unranked while "pop-" is
// ranked.
bool IsRankedFact(const std::string& fact) {
  return (fact.ends_with('+') || fact.ends_with('-')) && !fact.starts_with("retire");
}

// The limit is stored as text; a missing name gives 0, which is already in `problems` for each
// name of kLimits.
long long DescriptionRules::Limit(const std::string& name) const {
  const auto l = limits.find(name);
  return l == limits.end() ? 0 : IntVal(l->second);
}

// For the fact "style" and a style such as "Hardcore", a row keyed "style Hardcore" wins over one
// keyed "style". A fact that no row names is its own key.
std::string DescriptionRules::FactKey(const std::string& fact, const std::string& style) const {
  auto key = fact == "style" && !style.empty() ? sameFact.find("style " + style) : sameFact.end();
  if (key == sameFact.end()) key = sameFact.find(fact);
  return key == sameFact.end() ? fact : key->second;
}

// A row of the wrong length is skipped, while a FRAMES row that fails a later check is still
// stored.
DescriptionRules ReadDescriptionRules(const std::filesystem::path& source, const DescriptionSource& s) {
  DescriptionRules r;
  const std::string file = source.filename().string();
  const auto tables = DescriptionTables(source);
  // A missing table is reported and read as empty, so the loop over it does nothing.
  auto table = [&](const char* name) {
    static const std::vector<std::vector<std::string>> none;
    const auto t = tables.find(name);
    if (t == tables.end()) r.problems.push_back(file + ": no " + name + " read");
    return t == tables.end() ? none : t->second;
  };
  // Rows that are not a name and a value are dropped silently; a required name they held is then
  // reported below as missing.
  for (const auto& items : table("DESC_LIMITS"))
    if (items.size() == 2) r.limits[items[0]] = items[1];
  // Besides being positive, the value must print back as the very text written, so any spelling
  // other than the one Str gives is reported.
  for (const char* name : kLimits)
    if (!r.limits.count(name) || IntVal(r.limits[name]) <= 0 || Str(IntVal(r.limits[name])) != r.limits[name])
      r.problems.push_back(file + ": DESC_LIMITS has no whole number \"" + name + "\"");
  std::map<std::string, std::vector<std::string>> words;
  for (const char* name : kWordLimits) {
    for (const std::string& w : Split(r.limits.count(name) ? r.limits[name] : "", ' '))
      if (!w.empty()) words[name].push_back(w);
    if (words[name].empty()) r.problems.push_back(file + ": DESC_LIMITS has no \"" + name + "\"");
  }
  // The whole-number check only bounds the value below, so this upper bound is checked on its own.
  if (r.Limit("opener share") > 100) r.problems.push_back(file + ": DESC_LIMITS' \"opener share\" is no percentage");
  r.smallWords.insert(words["small words"].begin(), words["small words"].end());
  r.pronouns = words["pronouns"];

  // The facts a frame may name: those the claims' lines tell, each figure that is a number at
  // least and at most.
  std::set<std::string> facts = {"style", "weight", "base", "finisher-name", "finisher-kind"};
  // Only number claims add facts, each both ways: a claim on "pop" adds "pop+" and "pop-".
  for (const auto& [phrase, claims] : s.claims)
    for (const Claim& c : claims)
      if (c.relation != "is") facts.insert({c.figure + "+", c.figure + "-"});
  std::set<std::string> templates(s.openers.begin(), s.openers.end());
  templates.insert(s.bodies.begin(), s.bodies.end());
  for (const auto& items : table("FRAME_KINDS")) r.frameKinds.insert(items.begin(), items.end());
  for (const auto& items : table("SHOWN_FACTS")) r.shownFacts.insert(items.begin(), items.end());
  for (const auto& items : table("FRAMES")) {
    const std::string row = "FRAMES' row of \"" + (items.empty() ? std::string() : items[0]) + "\"";
    if (items.size() != 4) {
      r.problems.push_back(file + ": " + row + " is not (template, kind, carries, after)");
      continue;
    }
    Frame f{items[1], {}, {}};
    for (const std::string& fact : Split(items[2], ' ')) f.carries.insert(fact);
    for (const std::string& fact : Split(items[3], ' ')) f.after.insert(fact);
    if (!r.frameKinds.count(f.kind)) r.problems.push_back(file + ": " + row + " is of the kind \"" + f.kind + "\", which the rules do not know");
    // Outside the known facts, "any" is allowed only alone in either column, and "same" only alone
    // in after. "now" is allowed only in carries, and only when carries does not say any.
    for (const auto& [column, named] : {std::pair{"carries", &f.carries}, {"after", &f.after}})
      for (const std::string& fact : *named)
        if (!facts.count(fact) && !(fact == "any" && named->size() == 1) && !(fact == "same" && named == &f.after && named->size() == 1) &&
            !(fact == "now" && named == &f.carries && !named->count("any")))
          r.problems.push_back(file + ": " + row + " " + column + " \"" + fact + "\", no fact of a claim");
    // The kind checks use what the frame can carry: "any" expands to every fact, and "now" is
    // dropped because it is a marker, not a fact.
    std::set<std::string> carried = f.carries.count("any") ? facts : f.carries;
    carried.erase("now");
    std::set<std::string> wrong, weaknesses;
    if (f.kind == "hearsay")
      for (const std::string& fact : r.shownFacts)
        if (carried.count(fact)) wrong.insert(fact);
    // An unranked fact such as "style" or "retire-" is wrong here, and a ranked at-most fact such
    // as "micskills-" is reported apart as a weakness.
    if (f.kind == "emphasis")
      for (const std::string& fact : carried) {
        if (!IsRankedFact(fact)) wrong.insert(fact);
        else if (fact.ends_with('-')) weaknesses.insert(fact);
      }
    if (!wrong.empty())
      r.problems.push_back(file + ": " + row + ", a frame of " + f.kind + ", carries " + Listed(wrong) +
                           (f.kind == "hearsay" ? ", which the profile shows beside it" : ", which rank nobody among the wrestlers"));
    if (!weaknesses.empty())
      r.problems.push_back(file + ": " + row + ", a frame of emphasis, carries " + Listed(weaknesses) + ", weaknesses, which are told plainly");
    // The inequality is an exclusive or: a joined template needs {vp} and exactly one of {np} and
    // {town}.
    if (f.kind == "joined" && !(Contains(items[0], "{vp}") && Contains(items[0], "{np}") != Contains(items[0], "{town}")))
      r.problems.push_back(file + ": " + row + ", a frame that joins, has no \"{vp}\" to join to one \"{np}\" or \"{town}\"");
    if (!templates.count(items[0])) r.problems.push_back(file + ": " + row + " is of no template of DESC_OPEN or DESC_BODY");
    // On a duplicate, the first row is kept because emplace does not overwrite.
    if (!r.frames.emplace(items[0], f).second) r.problems.push_back(file + ": " + row + " stands twice");
  }
  for (const std::string& t : templates)
    if (!r.frames.count(t)) r.problems.push_back(file + ": the template \"" + t + "\" has no row of FRAMES");

  // The length test catches what the p/s/t filter dropped: "p p" rebuilds as "p" and "x p" as "p",
  // both shorter than written, so both are reported. "s p" has the same length as its rebuilt "p
  // s" and passes.
  for (const auto& items : table("FINISHER_VERBS")) {
    std::set<std::string> kinds;
    for (const std::string& k : items.size() == 2 ? Split(items[1], ' ') : std::vector<std::string>{})
      if (k == "p" || k == "s" || k == "t") kinds.insert(k);
    if (items.size() != 2 || kinds.empty() || Listed(kinds).size() != items[1].size())
      r.problems.push_back(file + ": FINISHER_VERBS' row of \"" + (items.empty() ? std::string() : items[0]) +
                           "\" is not a verb and the finisher kinds (p, s, t) it fits");
    else
      r.finisherVerbs.emplace_back(items[0], kinds);
  }
  for (const auto& items : table("NEVER_CLAIMED")) r.neverClaimed.insert(r.neverClaimed.end(), items.begin(), items.end());

  std::set<std::string> styles;  // "style <style>" for each ring style the claims name
  for (const auto& [phrase, claims] : s.claims)
    for (const Claim& c : claims)
      if (c.figure == "ringstyle") styles.insert("style " + c.value);
  // A valid row maps every member, its first included, to the first; a row with any unknown member
  // maps nothing. A fact in two rows keeps the later row's first.
  for (const auto& items : table("SAME_FACT")) {
    const bool known = items.size() >= 2 && std::all_of(items.begin(), items.end(), [&](const std::string& f) { return facts.count(f) + styles.count(f) > 0; });
    if (!known) r.problems.push_back(file + ": SAME_FACT's row of \"" + (items.empty() ? std::string() : items[0]) + "\" is not two facts of the claims or more");
    for (std::size_t k = 0; known && k < items.size(); ++k) r.sameFact[items[k]] = items[0];
  }
  // A phrase's own fact and the named one must share a FactKey. So a phrase telling
  // "finisher-name" elaborates "finisher-kind" only if a SAME_FACT row joins the two.
  for (const auto& items : table("ELABORATIONS")) {
    const std::string row = "ELABORATIONS' row of \"" + (items.size() == 2 ? items[1] : std::string()) + "\"";
    const auto claims = items.size() == 2 ? s.claims.find(items[1]) : s.claims.end();
    if (claims == s.claims.end() || !facts.count(items[0]))
      r.problems.push_back(file + ": " + row + " is not a fact of the claims and a phrase of CLAIMS");
    else if (r.FactKey(FactOf(claims->second.front())) != r.FactKey(items[0]))
      r.problems.push_back(file + ": " + row + " tells " + FactOf(claims->second.front()) + ", not more of " + items[0]);
    else
      r.elaborations.emplace(items[0], items[1]);
  }
  auto inSlot = [&](const std::string& phrase, const char* slot) {
    return s.slots.count(slot) && std::find(s.slots.at(slot).begin(), s.slots.at(slot).end(), phrase) != s.slots.at(slot).end();
  };
  // The literal "{town}" may stand where a phrase of "np" would.
  for (const auto& items : table("JOINED")) {
    if (items.size() == 2 && (items[0] == "{town}" || inSlot(items[0], "np")) && inSlot(items[1], "vp"))
      r.joined.emplace(items[0], items[1]);
    else
      r.problems.push_back(file + ": JOINED's row of \"" + (items.empty() ? std::string() : items[0]) +
                           "\" is not a phrase of \"np\" or the town, and a phrase of \"vp\"");
  }
  for (const auto& items : table("CANNOT_STAND_TOGETHER")) {
    if (items.size() == 2 && s.claims.count(items[0]) && (s.claims.count(items[1]) || facts.count(items[1])))
      r.cannotStandTogether.emplace_back(items[0], items[1]);
    else
      r.problems.push_back(file + ": CANNOT_STAND_TOGETHER's row of \"" + (items.empty() ? std::string() : items[0]) +
                           "\" is not a phrase of CLAIMS and a phrase or a fact");
  }
  // The first item picks the set and the rest are names added to it; an empty row or any other
  // first item is reported.
  for (const auto& items : table("READING_NAMES")) {
    std::set<std::string>* names = items.empty() ? nullptr : items[0] == "town" ? &r.readingTowns : items[0] == "finisher" ? &r.readingFinishers : nullptr;
    if (names) names->insert(items.begin() + 1, items.end());
    else r.problems.push_back(file + ": READING_NAMES' row of \"" + (items.empty() ? std::string() : items[0]) + "\" is not \"town\" or \"finisher\" and names");
  }
  for (const auto& items : table("READING"))
    if (items.size() == 2) r.readings.emplace_back(items[0], items[1]);
    else r.problems.push_back(file + ": READING's row of \"" + (items.empty() ? std::string() : items[0]) + "\" is not (text, words)");
  // Read by the one definition the generator holds its texts to: a row read otherwise is a fault of
  // this reader or of the table.
  const TextWords reading(r.readingTowns, r.readingFinishers, r.pronouns);
  // Each READING row's text, read by TextWords and joined by single spaces, must equal its
  // expected words exactly.
  for (const auto& [text, expected] : r.readings)
    if (const std::string got = Spaced(reading(text)); got != expected)
      r.problems.push_back(file + ": READING's row \"" + text + "\" reads as \"" + got + "\", not \"" + expected + "\"");
  return r;
}

TextWords::TextWords(const std::set<std::string>& towns, const std::set<std::string>& finishers, const std::vector<std::string>& pronouns)
    : pronouns_(pronouns.begin(), pronouns.end()), pronoun_(pronouns.empty() ? std::string() : pronouns.front()) {
  for (const std::string& town : towns) names_.emplace_back(ToLower(town), "{town}");
  // Towns go in before finishers, and the stable sort keeps that order among equal lengths, so a
  // name that is both reads as {town}.
  for (const std::string& f : finishers) names_.emplace_back(ToLower(f), "{finisher}");
  // The longest first: "Port Marrow" is read whole, not as a town "Marrow" after a word "port".
  std::stable_sort(names_.begin(), names_.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::vector<std::string> TextWords::operator()(const std::string& text) const {
  auto quoteOrDash = [](char c) { return c == '\'' || c == '-'; };
  const std::string low = ToLower(text);
  std::vector<std::string> words;
  for (std::size_t at = 0; at < low.size();) {
    // A word starts only at a word character not preceded by one; `at` then jumps to the word's
    // end, so each word is read once.
    if (!IsWordChar(low[at]) || (at > 0 && IsWordChar(low[at - 1]))) {
      ++at;
      continue;
    }
    // A quote or dash at the word's start is left off; a name starts the word after it where no
    // letter follows the name, and the rest of its word stays: "Copperton-trained" reads
    // "{town}-trained".
    std::size_t from = at;
    while (from < low.size() && quoteOrDash(low[from])) ++from;
    // The first name that fits wins. It may span spaces and is stopped only by a following letter.
    // So "'Marrow's'" reads "{town}'s": the leading quote is skipped, "marrow" matches before the
    // apostrophe, and the trailing quote is stripped.
    const auto name = std::find_if(names_.begin(), names_.end(), [&](const auto& n) {
      const std::size_t end = from + n.first.size();
      return low.compare(from, n.first.size(), n.first) == 0 && (end == low.size() || !std::isalpha(static_cast<unsigned char>(low[end])));
    });
    if (name != names_.end()) from += name->first.size();
    std::size_t end = from;
    while (end < low.size() && IsWordChar(low[end])) ++end;
    std::string word = low.substr(from, end - from);
    while (!word.empty() && quoteOrDash(word.back())) word.pop_back();
    if (name != names_.end()) word = name->second + word;
    // A word of only quotes and dashes, such as a lone "-", ends empty and is not added.
    if (!word.empty()) words.push_back(pronouns_.count(word) ? pronoun_ : word);
    at = end;
  }
  return words;
}

// Fewer than three words give no phrase. With the small words "he is a", the words "he is a big
// man" give "is a big" and "a big man", but not "he is a".
std::set<std::string> TextPhrases(const std::vector<std::string>& words, const std::set<std::string>& smallWords) {
  std::set<std::string> phrases;
  for (std::size_t k = 0; k + 2 < words.size(); ++k)
    if (!smallWords.count(words[k]) || !smallWords.count(words[k + 1]) || !smallWords.count(words[k + 2]))
      phrases.insert(words[k] + " " + words[k + 1] + " " + words[k + 2]);
  return phrases;
}

}  // namespace tb::test

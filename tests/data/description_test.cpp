// The descriptions of the sample pack (every person's text in wrestlers.tb1), read against the
// generator's own tables (tools/descriptions.py and its claims module, read from there, so that the
// generator and this check cannot drift apart): each text against its person's figures, gender and ring style, each
// active wrestler's sentence back into the template and phrases that made it and against what its
// frame may say, and the active wrestlers' texts side by side. The sentence checks keep to the
// templates' shapes; of correct English they still name "known for her a cappella ..." and "what
// it is is ...".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/listfile.h"
#include "data/roster_file.h"
#include "data/text.h"
#include "support/description_claims.h"
#include "support/description_rules.h"
#include "support/fakes.h"
#include "support/sample_game.h"
#include "support/shipped_pack.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// The first "a" or "an" of a text that disagrees with the sound of the word after it ("a
// unpredictable", "an brash"), with that word; "" when none does. The spelling gives the sound,
// but for the few words that start otherwise than they are spelt.
std::string WrongArticle(const std::string& text) {
  const std::vector<std::string> words = Split(text, ' ');
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string article = ToLower(words[i]), next = ToLower(words[i + 1]);
    if ((article != "a" && article != "an") || next.empty()) continue;
    bool vowel = Contains("aeiou", next.substr(0, 1));
    for (const char* sound : {"one", "uni", "use", "usu", "eu"}) vowel = vowel && !next.starts_with(sound);
    for (const char* sound : {"hour", "honest", "honour", "heir"}) vowel = vowel || next.starts_with(sound);
    if ((article == "an") != vowel) return words[i] + " " + words[i + 1];
  }
  return "";
}
// The ring styles that are adjectives: a description names such a worker by a noun after it
// ("a crafty technician", "this hardcore brawler"), never by the adjective alone.
const std::set<std::string> kAdjectiveStyles = {"hardcore", "powerful", "technical"};
// The first adjective style of a text that stands where its noun belongs, with the word after
// it: at the end of a clause, or before "who" or a verb ("a crafty technical who", "this powerful
// never backs down"; a description tells of one worker, so a word in -s or -ed after it is his
// verb); "" when each is followed by its noun.
std::string StyleAdjectiveAsNoun(const std::string& text) {
  const std::vector<std::string> words = Split(text, ' ');
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = ToLower(words[i]);
    const bool clauseEnds = !word.empty() && (word.back() == '.' || word.back() == ',');
    if (clauseEnds) word.pop_back();
    if (!kAdjectiveStyles.count(word)) continue;
    if (clauseEnds || i + 1 == words.size()) return words[i];
    const std::string next = ToLower(words[i + 1]);
    if (next == "who" || next == "never" || next.ends_with('s') || next.ends_with("ed")) return words[i] + " " + words[i + 1];
  }
  return "";
}
// The first article after "known for his", "known for her" or "known for their" ("Known for his a
// granite chin": the possessive already stands for it), with the words before it; "" when none.
// Only the templates' own shape is read: "waited for her a long time" is English. It still names
// the rare correct sentence of that shape ("known for her a cappella singing").
std::string PossessiveBeforeArticle(const std::string& text) {
  const std::vector<std::string> words = Split(text, ' ');
  for (std::size_t i = 0; i + 3 < words.size(); ++i) {
    const std::string possessive = ToLower(words[i + 2]), article = ToLower(words[i + 3]);
    if (ToLower(words[i]) == "known" && ToLower(words[i + 1]) == "for" &&
        (possessive == "his" || possessive == "her" || possessive == "their") &&
        (article == "a" || article == "an" || article == "the"))
      return words[i + 1] + " " + words[i + 2] + " " + words[i + 3];
  }
  return "";
}
// The first word written twice in a row ("the the"), both times as written; "" when none. A word
// that ends its clause ("run, run") is not doubled, nor are the words English writes twice ("had
// had enough", "said that that"). It still names a correct "what it is is".
std::string DoubledWord(const std::string& text) {
  const std::vector<std::string> words = Split(text, ' ');
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string word = ToLower(words[i]);
    std::string next = ToLower(words[i + 1]);
    while (!next.empty() && !std::isalnum(static_cast<unsigned char>(next.back()))) next.pop_back();
    if (!word.empty() && next == word && word != "had" && word != "that") return words[i] + " " + words[i + 1];
  }
  return "";
}
// What reads wrong in a description: each check's finding, "" for those that find nothing.
std::vector<std::string> DescriptionFaults(const std::string& text) {
  return {WrongArticle(text), StyleAdjectiveAsNoun(text), PossessiveBeforeArticle(text), DoubledWord(text)};
}

using test::Claim;
using test::DescriptionReader;
using test::DescriptionRules;
using test::DescriptionSource;
using test::FactOf;
using test::Frame;
using test::Joined;
using test::NamesPhraseInAnyCase;
using test::Part;
using test::Placeholders;
using test::ReadDescriptionRules;
using test::ReadDescriptionSource;
using test::Sentences;
using test::TextPhrases;
using test::TextWords;

// Every sentence the templates and the sentence phrases make, each phrase of a slot in its place in
// turn (the template's other slots left as "<vp>"), with both genders' pronouns and each style's
// noun, an article as the generator chooses it (by the letter after it), checked as the descriptions
// are. One line per template and fault.
std::vector<std::string> DescriptionTemplateProblems(const fs::path& source) {
  const DescriptionSource s = ReadDescriptionSource(source);
  std::vector<std::string> problems = s.problems;
  if (s.openers.empty() || s.bodies.empty()) return problems;
  std::vector<std::string> sentences = s.openers;
  sentences.insert(sentences.end(), s.bodies.begin(), s.bodies.end());
  if (s.slots.count("sentence")) sentences.insert(sentences.end(), s.slots.at("sentence").begin(), s.slots.at("sentence").end());
  std::vector<std::string> nouns;
  for (const auto& [style, noun] : s.styleNouns) nouns.push_back(noun);
  if (nouns.empty()) nouns.push_back("<style>");
  for (const std::string& sentence : sentences) {
    std::set<std::string> faults;
    for (const bool male : {true, false})
      for (const std::string& noun : nouns) {
        const std::map<std::string, std::string> fixed = {
            {"He", male ? "He" : "She"}, {"he", male ? "he" : "she"}, {"His", male ? "His" : "Her"}, {"his", male ? "his" : "her"},
            {"him", male ? "him" : "her"}, {"himself", male ? "himself" : "herself"}, {"style", noun}, {"A", "{A}"}, {"a", "{a}"}};
        // The placeholders filled as the generator fills them; a phrase slot as "<vp>" unless it is `open`.
        std::function<std::string(const std::string&, std::size_t, const std::string&)> fill =
            [&](const std::string& text, std::size_t open, const std::string& phrase) {
              std::string out;
              std::size_t at = 0, slot = 0;
              for (std::size_t brace = text.find('{'); brace != std::string::npos; brace = text.find('{', at)) {
                const std::size_t end = text.find('}', brace);
                if (end == std::string::npos) break;
                const std::string key = text.substr(brace + 1, end - brace - 1);
                out += text.substr(at, brace - at);
                if (test::IsPhraseSlot(key)) out += slot++ == open ? fill(phrase, std::string::npos, "") : "<" + key + ">";
                else out += fixed.count(key) ? fixed.at(key) : "<" + key + ">";
                at = end + 1;
              }
              return out + text.substr(at);
            };
        auto check = [&](std::string text) {
          // The generator gives an article the sound of its next letter.
          for (std::size_t at = text.find("{A} "); at != std::string::npos; at = text.find("{A} "))
            text.replace(at, 3, at + 4 < text.size() && Contains("aeiouAEIOU", text.substr(at + 4, 1)) ? "An" : "A");
          for (std::size_t at = text.find("{a} "); at != std::string::npos; at = text.find("{a} "))
            text.replace(at, 3, at + 4 < text.size() && Contains("aeiouAEIOU", text.substr(at + 4, 1)) ? "an" : "a");
          for (const std::string& fault : DescriptionFaults(text))
            if (!fault.empty()) faults.insert(fault);
        };
        check(fill(sentence, std::string::npos, ""));
        std::size_t slot = 0;
        for (const std::string& hole : Placeholders(sentence)) {
          if (!test::IsPhraseSlot(hole)) continue;
          const std::string kind = hole == "np" ? "np" : "vp";
          // Every noun meets every phrase only where the phrase follows the noun; elsewhere the
          // first noun stands for all.
          if (s.slots.count(kind) && (noun == nouns.front() || Contains(sentence, "{style} {" + hole + "}")))
            for (const std::string& phrase : s.slots.at(kind)) check(fill(sentence, slot, phrase));
          ++slot;
        }
        if (!Contains(sentence, "{style}")) break;  // the nouns change nothing more
      }
    for (const std::string& fault : faults)
      problems.push_back(source.filename().string() + ": \"" + fault + "\" in a sentence of the template " + sentence);
  }
  return problems;
}

// How many of the texts each phrase stands in, a text counted once however often it holds one.
std::map<std::string, int> PhraseCounts(const std::vector<std::string>& texts, const TextWords& words, const std::set<std::string>& small) {
  std::map<std::string, int> counts;
  for (const std::string& text : texts)
    for (const std::string& phrase : TextPhrases(words(text), small)) ++counts[phrase];
  return counts;
}

// Collects what is wrong with the descriptions of a game folder's sample pack, one readable line per
// problem, each under its kind. They are read against the generator's tables (`source`, the
// shipped ones unless another is named) and against the pack's halls and workers.
class DescriptionCheck {
 public:
  explicit DescriptionCheck(fs::path root, const fs::path& source = test::DescriptionsSource())
      : root_(std::move(root)), source_(ReadDescriptionSource(source)), rules_(ReadDescriptionRules(source, source_)) {
    for (const auto& [phrase, claims] : source_.claims) phraseFacts_[phrase] = FactOf(claims.front());
  }

  std::vector<std::string> Run() {
    problems_.clear();
    byKind.clear();
    ranked_.clear();
    openerOf_.clear();
    for (const std::string& p : source_.problems) Add("table", p);
    for (const std::string& p : rules_.problems) Add("table", p);
    test::ShippedPack pack = test::ReadShippedPack(root_);
    for (const std::string& p : pack.problems) Add("pack", p);
    roster_ = std::move(pack.roster);
    towns_ = pack.townCountries;
    reader_.emplace(source_, towns_, test::Finishers(roster_));
    std::set<std::string> towns;
    for (const auto& [town, country] : towns_) towns.insert(town);
    words_.emplace(towns, test::Finishers(roster_), rules_.pronouns);
    active_.clear();
    for (std::size_t i = 0; i < roster_.size(); ++i)
      if (test::IsActiveWrestler(roster_, i)) active_.push_back(i);
    for (std::size_t i = 0; i < roster_.size(); ++i) CheckText(i);
    CheckSideBySide();
    return problems_;
  }

  // The last run's findings by kind ("claim", "frame carries", "sentence", ...).
  std::map<std::string, std::vector<std::string>> byKind;

  // Each active wrestler's text as the last run read it into words: "<name>\t<words>", a line each.
  std::string ActiveWords() const {
    std::string out;
    for (std::size_t i : active_) out += roster_.names[i] + "\t" + test::Spaced((*words_)(roster_.desc[i])) + "\n";
    return out;
  }

 private:
  void Add(const std::string& kind, const std::string& line) {
    problems_.push_back(line);
    byKind[kind].push_back(line);
  }

  // One person's text, whoever he is: read as English, held to his figures, his gender and his
  // ring style, free of what no text claims, not all in capitals, short enough for the profile's
  // box, his finisher given a verb of its kind; an active wrestler's, sentence by sentence, against
  // the templates and their frames.
  void CheckText(std::size_t i) {
    const Roster& r = roster_;
    const std::string& text = r.desc[i];
    const std::string who = "wrestlers.tb1: " + r.names[i];
    // The description is a sentence: "an" before a vowel sound, a style that is an adjective
    // before its noun, no article after a possessive, no word twice.
    for (const std::string& wrong : DescriptionFaults(text))
      if (!wrong.empty()) Add("grammar", who + ": \"" + wrong + "\" in the description " + text);
    // By the figure it denies: "claim of ent" a skill or a finish that works under the In-Ring it
    // needs, "claim of weight" mass of a light worker, "claim of ringstyle" a flyer's word of another.
    for (const auto& [fault, figure] : test::DeniedClaims(source_, *reader_, text, test::FiguresOf(r, i), towns_))
      Add("claim of " + figure, who + ": " + fault + " (" + text + ")");
    CheckPersonWords(i, who);
    for (const std::string& phrase : rules_.neverClaimed)
      if (NamesPhraseInAnyCase(text, phrase)) Add("never claimed", who + ": \"" + phrase + "\", which no text claims, in the description " + text);
    std::set<std::string> said;  // the claims' phrases in the text, and the facts they tell
    for (const Part& p : reader_->ClaimsIn(text))
      if (p.took.empty()) said.insert({p.phrase, phraseFacts_.at(p.phrase)});
    for (const auto& [phrase, other] : rules_.cannotStandTogether)
      if (said.count(phrase) && said.count(other))
        Add("denies itself", who + ": \"" + phrase + "\" and \"" + other + "\" cannot stand in one text: " + text);
    const bool letters = std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    const bool lower = std::any_of(text.begin(), text.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; });
    if (letters && !lower) Add("capitals", who + ": the description is written all in capitals: " + text);
    if (static_cast<long long>(text.size()) > rules_.Limit("longest"))
      Add("longest", who + ": the description is " + Str(static_cast<long long>(text.size())) + " characters long, more than " +
                         Str(rules_.Limit("longest")) + ": " + text);
    const std::string& finisher = r.finisher[i];
    for (const std::string& sentence : Sentences(text)) {
      if (finisher == "None" || finisher.empty() || !NamesPhraseInAnyCase(sentence, finisher)) continue;
      const std::string around = ReplaceAll(ToLower(sentence), ToLower(finisher), "|");  // a verb of its name is no verb of it
      for (const auto& [verb, kinds] : rules_.finisherVerbs)
        if (NamesPhraseInAnyCase(around, verb) && !kinds.count(r.FinisherType[i]))
          Add("finisher verb", who + ": \"" + sentence + "\" gives the " + finisher + ", a finisher of kind " + r.FinisherType[i] + ", the verb \"" +
                                   verb + "\", which fits " + test::Listed(kinds));
    }
    if (test::IsActiveWrestler(r, i)) CheckSentences(i, who);
  }

  // An active wrestler's text sentence by sentence: each one that a template makes, its frame
  // before a fact the frame may carry and after a sentence it may follow; one frame of emphasis at
  // most in the text; each fact told in one sentence.
  void CheckSentences(std::size_t i, const std::string& who) {
    const std::string& text = roster_.desc[i];
    std::optional<std::set<std::string>> before;  // what the sentence before carries, when it was read
    bool opens = true, allRead = true;
    int emphasis = 0;
    std::map<std::string, int> told;  // a fact, as told once -> the sentences before that told it
    std::set<std::string> toldFacts;  // the facts those told
    std::set<std::string> phraseFacts;  // the facts the text's phrases tell
    for (const std::string& sentence : Sentences(text)) {
      const auto read = reader_->Sentence(sentence);
      if (!read) Add("template", who + ": no template makes the sentence \"" + sentence + "\" (" + text + ")");
      allRead = allRead && read;
      std::vector<std::string> facts;  // its phrases', in order
      std::set<std::string> carried;   // and its template's own: the style it names, a town
      for (const Part& p : read ? read->parts : std::vector<Part>{})
        if (p.took.empty()) {  // a phrase of the claims, not what a placeholder took
          facts.push_back(phraseFacts_.at(p.phrase));
          carried.insert(facts.back());
        }
      phraseFacts.insert(facts.begin(), facts.end());
      if (read && Contains(read->tmpl, "{style}")) carried.insert("style");
      if (read && Contains(read->tmpl, "{town}")) carried.insert("base");
      // The opener names his style or tells where he comes from (a town, or a country's phrase).
      if (opens && read && (Contains(read->tmpl, "{style}") || carried.count("base"))) openerOf_.insert(i);
      if (read) CheckToldOnce(who + ": \"" + sentence + "\" ", *read, roster_.ringstyle[i], told, toldFacts);
      if (const auto frame = read ? rules_.frames.find(read->tmpl) : rules_.frames.end(); frame != rules_.frames.end()) {
        CheckFrame(i, who + ": \"" + sentence + "\" ", *read, frame->second, facts, carried, opens, before);
        emphasis += frame->second.kind == "emphasis";
      }
      before = read ? std::optional(carried) : std::nullopt;
      opens = false;
    }
    if (emphasis > 1) Add("emphasis twice", who + ": " + Str(emphasis) + " frames of emphasis in one text: " + text);
    if (!allRead) return;  // what the text tells is read from its sentences
    const std::string style = roster_.ringstyle[i];
    if (std::all_of(phraseFacts.begin(), phraseFacts.end(), [&](const std::string& f) {
          return rules_.FactKey(f, style) == rules_.FactKey("style", style) || f == "base";
        }))
      Add("nothing beyond style and town", who + ": the description tells nothing beyond the worker's style and where he comes from: " + text);
    if (IntVal(roster_.ent[i]) >= rules_.Limit("ring work") && !phraseFacts.count("ent+"))
      Add("ring work", who + ": the description of a worker of In-Ring " + roster_.ent[i] + " tells nothing of his ring work (no claim of ent+): " + text);
  }

  // A sentence's facts against those the sentences before told (`told`, `toldFacts`), as a worker
  // of the ring style `style` tells them: each fact in one sentence, a second only to tell more of
  // it (a phrase ELABORATIONS lists after a fact told before), never a third. Two phrases of one
  // fact joined in a sentence ("he A, and he B") tell it twice too, unless the second tells more of
  // it, or the frame's two halves are one fact by design. A town is a claim of the base; a style's
  // noun is a name, no claim.
  void CheckToldOnce(const std::string& says, const test::SentenceParts& read, const std::string& style, std::map<std::string, int>& told,
                     std::set<std::string>& toldFacts) {
    std::map<std::string, std::set<std::string>> phrases;  // a fact, as told once -> this sentence's phrases of it
    const auto frame = rules_.frames.find(read.tmpl);
    const bool oneFact = frame != rules_.frames.end() && frame->second.kind == "joined";
    for (const Part& p : read.parts)
      if (p.took.empty()) {
        const std::string& fact = phraseFacts_.at(p.phrase);
        auto& same = phrases[rules_.FactKey(fact, style)];
        if (!same.empty() && !oneFact && !std::any_of(same.begin(), same.end(), [&](const std::string& first) {
              return rules_.elaborations.count({phraseFacts_.at(first), p.phrase}) > 0;
            }))
          Add("told twice", says + "tells " + rules_.FactKey(fact, style) + " twice in one sentence");
        same.insert(p.phrase);
      } else if (p.slot == "town") {
        phrases["base"].insert("{town}");
      }
    for (const auto& [key, said] : phrases) {
      const auto before = told.find(key);
      if (before == told.end()) continue;
      const bool more = before->second == 1 && std::all_of(said.begin(), said.end(), [&](const std::string& phrase) {
        return std::any_of(toldFacts.begin(), toldFacts.end(), [&](const std::string& f) { return rules_.elaborations.count({f, phrase}) > 0; });
      });
      if (!more)
        Add("told twice", says + "tells " + key + " again, which " + (before->second == 1 ? "a sentence" : Str(before->second) + " sentences") +
                              " before told");
    }
    for (const auto& [key, said] : phrases) {
      ++told[key];
      for (const std::string& phrase : said) toldFacts.insert(phrase == "{town}" ? "base" : phraseFacts_.at(phrase));
    }
  }

  // A sentence's frame (`tmpl`, its row `f`) against the facts its phrases carry and what the
  // sentence before carries (`before`; nothing where that one was not read, which is named already).
  void CheckFrame(std::size_t i, const std::string& says, const test::SentenceParts& read, const Frame& f, const std::vector<std::string>& facts,
                  const std::set<std::string>& carried, bool opens, const std::optional<std::set<std::string>>& before) {
    const std::string& tmpl = read.tmpl;
    const std::string frame = "the frame \"" + tmpl + "\"";
    for (const std::string& fact : facts)
      if (!f.carries.count("any") && !f.carries.count(fact)) Add("frame carries", says + "carries " + fact + ", which " + frame + " does not take");
    std::map<std::string, std::string> phrases;  // slot -> the phrase there
    for (const Part& p : read.parts) {
      if (!p.took.empty()) continue;
      phrases[p.slot] = p.phrase;
      if (f.carries.count("now") && source_.toldOfPast.count(p.phrase))
        Add("frame carries", says + "carries \"" + p.phrase + "\", a claim told of the past, which " + frame + " tells as now");
    }
    if (f.kind == "joined") {
      const std::string first = phrases.count("np") ? phrases["np"] : Contains(tmpl, "{town}") ? "{town}" : "";
      if (!rules_.joined.count({first, phrases["vp"]}))
        Add("joined", says + "joins \"" + first + "\" to \"" + phrases["vp"] + "\" in " + frame + ", which JOINED does not list as belonging together");
    } else if (carried.count("base") && std::any_of(facts.begin(), facts.end(), [](const std::string& fact) { return fact != "base"; })) {
      Add("town joined", says + "joins where the worker comes from to " + test::Listed(std::set<std::string>(facts.begin(), facts.end())) +
                             " in " + frame + ", which explains nothing of it");
    }
    const bool same = f.after.count("same") > 0;
    const std::set<std::string>& wanted = same ? std::set<std::string>(facts.begin(), facts.end()) : f.after;
    if (!f.after.count("any") && opens)
      Add("frame after", says + "opens the text, but " + frame + " follows only a sentence of " + (same ? "its own fact" : test::Listed(f.after)));
    else if (!f.after.count("any") && before && std::none_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return before->count(w); }))
      Add("frame after", says + (same ? "sums up " + test::Listed(wanted) + " after a sentence of " + test::Listed(*before) + ", which says nothing of it"
                                      : "follows a sentence of " + test::Listed(*before) + ", but " + frame + " follows only one of " + test::Listed(f.after)));
    if (f.kind == "hearsay" && IntVal(roster_.pop[i]) < rules_.Limit("hearsay draw"))
      Add("hearsay", says + "is hearsay of a worker of draw " + roster_.pop[i] + ", under " + Str(rules_.Limit("hearsay draw")));
    if (f.kind == "emphasis")
      for (const std::string& fact : facts) CheckEmphasis(i, says, fact);
    const std::string low = ToLower(tmpl);
    if (carried.count("base") && (Contains(low, "known for") || Contains(low, "remember")))
      Add("town as fame", says + "makes a town what the worker is known or remembered for");
  }

  // A frame of emphasis carries a strength that ranks, of the worker's within his tenth of the
  // active wrestlers, and the one of his that ranks furthest in.
  void CheckEmphasis(std::size_t i, const std::string& says, const std::string& fact) {
    if (!test::IsRankedFact(fact)) {
      Add("emphasis of a word", says + "sets " + fact + " above all else, which ranks nobody among the wrestlers");
      return;
    }
    if (fact.ends_with('-')) {
      Add("emphasis of a weakness", says + "sets " + fact + ", a weakness, above all else: a weakness is told plainly");
      return;
    }
    const long long rank = Rank(fact, i), n = static_cast<long long>(active_.size()), tenth = rules_.Limit("tenth");
    if (rank * tenth >= n) {
      Add("emphasis outside the tenth", says + "sets " + fact + " above all else, where " + Str(rank) + " of the " + Str(n) +
                                            " active wrestlers stand beyond the worker, more than a tenth");
      return;
    }
    const test::Figures figures = test::FiguresOf(roster_, i);
    for (const auto& [phrase, other] : phraseFacts_)
      if (test::IsRankedFact(other) && Rank(other, i) < rank && test::FiguresDenied(source_.claims.at(phrase), figures).empty()) {
        Add("emphasis not furthest in", says + "sets " + fact + " above all else, where " + Str(rank) + " stand beyond the worker, but the worker's " +
                                            other + " ranks further in, " + Str(Rank(other, i)) + " beyond (\"" + phrase + "\")");
        return;
      }
  }

  // How many active wrestlers stand beyond worker `i` in a fact's figure: above his for "+", below
  // his for "-".
  long long Rank(const std::string& fact, std::size_t i) {
    const std::string figure = fact.substr(0, fact.size() - 1);
    std::vector<long long>& values = ranked_[figure];
    if (values.empty()) {
      for (std::size_t k : active_) values.push_back(IntVal(test::FiguresOf(roster_, k)(figure)));
      std::sort(values.begin(), values.end());
    }
    const long long v = IntVal(test::FiguresOf(roster_, i)(figure));
    return fact.back() == '+' ? values.end() - std::upper_bound(values.begin(), values.end(), v)
                              : std::lower_bound(values.begin(), values.end(), v) - values.begin();
  }

  // A description speaks of its person as the roster has him: in the pronouns of his gender, and
  // by the noun of his own ring style alone (a non-worker's by none).
  void CheckPersonWords(std::size_t i, const std::string& who) {
    const std::string& text = roster_.desc[i];
    const bool woman = roster_.gender[i] == "Female";
    for (const char* pronoun : woman ? std::vector<const char*>{"he", "him", "his", "himself"}
                                     : std::vector<const char*>{"she", "her", "hers", "herself"})
      if (NamesPhraseInAnyCase(text, pronoun))
        Add("pronoun", who + ": \"" + pronoun + "\" in the description of a " + (woman ? "woman" : "man") + ": " + text);
    for (const auto& [style, noun] : source_.styleNouns)
      if (style != roster_.ringstyle[i] && NamesPhraseInAnyCase(text, noun))
        Add("style noun", who + ": \"" + noun + "\", the noun of a " + style + ", in the description of a " + roster_.ringstyle[i] + ": " + text);
  }

  // The active wrestlers' texts side by side, in words that read each pronoun, town and finisher
  // alike: no phrase in more than "most texts of a phrase" of them, nor in more than "most texts of
  // a phrase in a run" of a "run" of one roster in a row (the free agents are one), by full name or
  // by ring name, as the roster screens show them; no whole sentence in more than "most texts of a
  // sentence", nor in more than "most texts of a sentence in a run" of a run, no length in sentences in more than one in "length share" of them, and no more than
  // "opener share" of them, or of a run, opening with the worker's style or where he comes from.
  void CheckSideBySide() {
    const Roster& r = roster_;
    std::vector<std::string> texts;
    std::map<std::string, std::vector<std::size_t>> rosters;  // promotion or "Free Agent" -> its active wrestlers
    std::map<std::string, std::set<std::size_t>> sentenceTexts;  // a sentence's words -> the texts it stands in
    std::map<std::string, std::string> sentenceAsWritten;        // and the first as written
    std::map<std::size_t, int> lengths;                          // sentences -> texts of that many
    std::map<std::size_t, std::set<std::string>> phrasesOf;      // an active wrestler -> his text's phrases
    std::map<std::size_t, std::set<std::string>> sentencesOf;    // ... and its sentences' words
    for (std::size_t i : active_) {
      texts.push_back(r.desc[i]);
      phrasesOf[i] = TextPhrases((*words_)(r.desc[i]), rules_.smallWords);
      rosters[r.promotion[i]].push_back(i);
      const std::vector<std::string> sentences = Sentences(r.desc[i]);
      ++lengths[sentences.size()];
      for (const std::string& sentence : sentences) {
        const std::string key = test::Spaced((*words_)(sentence));
        sentenceTexts[key].insert(i);
        sentencesOf[i].insert(key);
        sentenceAsWritten.try_emplace(key, sentence);
      }
    }
    const long long most = rules_.Limit("most texts of a phrase"), mostSentence = rules_.Limit("most texts of a sentence");
    const long long mostInRun = rules_.Limit("most texts of a phrase in a run");
    const long long mostSentenceInRun = rules_.Limit("most texts of a sentence in a run");
    for (const auto& [phrase, n] : PhraseCounts(texts, *words_, rules_.smallWords))
      if (n > most) Add("phrase", "wrestlers.tb1: \"" + phrase + "\" is in " + Str(n) + " active wrestlers' descriptions, more than " + Str(most));
    for (const auto& [key, in] : sentenceTexts)
      if (static_cast<long long>(in.size()) > mostSentence)
        Add("sentence", "wrestlers.tb1: the sentence \"" + key + "\" (\"" + sentenceAsWritten[key] + "\") stands in " + Str(static_cast<long long>(in.size())) +
                            " active wrestlers' descriptions, more than " + Str(mostSentence));
    const long long share = rules_.Limit("length share");
    for (const auto& [length, n] : lengths)
      if (n * share > static_cast<long long>(active_.size()))
        Add("length", "wrestlers.tb1: " + Str(n) + " of the " + Str(static_cast<long long>(active_.size())) + " active wrestlers' descriptions are of " +
                          Str(static_cast<long long>(length)) + (length == 1 ? " sentence" : " sentences") + ", more than one in " + Str(share));
    if (const long long most = rules_.Limit("opener share"), openers = static_cast<long long>(openerOf_.size());
        openers * 100 > most * static_cast<long long>(active_.size()))
      Add("opener", "wrestlers.tb1: " + Str(openers) + " of the " + Str(static_cast<long long>(active_.size())) +
                        " active wrestlers' descriptions open with the worker's style or where he comes from, more than " + Str(most) + "%");
    for (const auto& [order, names] : {std::pair{"full name", &r.longname}, {"ring name", &r.names}})
      for (auto [group, workers] : rosters) {
        const List& sortedBy = *names;  // a name the sort's lambda can hold (clang takes no structured binding there)
        std::sort(workers.begin(), workers.end(), [&](std::size_t x, std::size_t y) { return NameLess(sortedBy[x], sortedBy[y]); });
        // A smaller roster is read as one run.
        const std::size_t run = std::max<std::size_t>(1, std::min<std::size_t>(static_cast<std::size_t>(rules_.Limit("run")), workers.size()));
        std::map<std::string, int> inRun, sentencesInRun;  // phrase, or a sentence's words -> the texts of the run it stands in
        long long openersInRun = 0;
        for (std::size_t k = 0; k < workers.size(); ++k) {
          for (const std::string& phrase : phrasesOf[workers[k]]) ++inRun[phrase];
          for (const std::string& sentence : sentencesOf[workers[k]]) ++sentencesInRun[sentence];
          openersInRun += openerOf_.count(workers[k]);
          if (k >= run) {
            for (const std::string& phrase : phrasesOf[workers[k - run]]) --inRun[phrase];
            for (const std::string& sentence : sentencesOf[workers[k - run]]) --sentencesInRun[sentence];
            openersInRun -= openerOf_.count(workers[k - run]);
          }
          if (k + 1 < run) continue;
          std::string shared;
          for (const auto& [phrase, n] : inRun)
            if (n > mostInRun) shared += (shared.empty() ? "\"" : ", \"") + phrase + "\" (" + Str(n) + ")";
          for (const auto& [sentence, n] : sentencesInRun)
            if (n > mostSentenceInRun) shared += (shared.empty() ? "" : ", ") + std::string("the sentence \"") + sentence + "\" (" + Str(n) + ")";
          const std::string of = group == "Free Agent" ? "the free agents" : group + "'s roster";
          if (!shared.empty())
            Add("run", "wrestlers.tb1: " + Str(static_cast<long long>(run)) + " in a row of " + of + " by " + order + ", " +
                           (*names)[workers[k + 1 - run]] + " to " + (*names)[workers[k]] + ", share " + shared);
          if (openersInRun * 100 > rules_.Limit("opener share") * static_cast<long long>(run))
            Add("opener", "wrestlers.tb1: " + Str(openersInRun) + " of " + Str(static_cast<long long>(run)) + " in a row of " + of + " by " + order + ", " +
                              (*names)[workers[k + 1 - run]] + " to " + (*names)[workers[k]] + ", open with the worker's style or where he comes from, more than " +
                              Str(rules_.Limit("opener share")) + "%");
        }
      }
  }

  fs::path root_;
  DescriptionSource source_;
  DescriptionRules rules_;
  std::map<std::string, std::string> phraseFacts_;  // a phrase of the claims -> the fact it tells
  std::vector<std::string> problems_;
  Roster roster_;
  std::vector<std::size_t> active_;                      // the active wrestlers
  std::map<std::string, std::string> towns_;             // the pack's halls' towns -> their countries
  std::optional<DescriptionReader> reader_;
  std::optional<TextWords> words_;
  std::map<std::string, std::vector<long long>> ranked_;  // a figure -> the active wrestlers', in order
  std::set<std::size_t> openerOf_;                        // the active wrestlers whose texts open with style or town
};

// The shipped pack passes every check of the descriptions, its tables read right (every row of
// READING read as the generator reads it among them), and the templates read right with every
// phrase they take. TB_CHECK_ASSETS and TB_CHECK_DESCRIPTIONS name another game folder and other
// tables to read in their place (another checkout's assets/ and tools/descriptions.py); the
// findings are listed by kind, with their counts. TB_PRINT_DESCRIPTION_WORDS names a file to write
// each active wrestler's text to as its words, to set beside the generator's reading of it.
TEST(ShippedDescriptions, PassEveryCheck) {
  const char* assets = std::getenv("TB_CHECK_ASSETS");
  const char* tables = std::getenv("TB_CHECK_DESCRIPTIONS");
  const fs::path source = tables ? fs::path(tables) : test::DescriptionsSource();
  DescriptionCheck check(assets ? fs::path(assets) : fs::path(TB_ASSETS_DIR), source);
  const auto problems = check.Run();
  if (const char* words = std::getenv("TB_PRINT_DESCRIPTION_WORDS")) std::ofstream(words, std::ios::binary) << check.ActiveWords();
  std::string kinds;
  for (const auto& [kind, lines] : check.byKind) kinds += kind + ": " + Str(static_cast<long long>(lines.size())) + "\n";
  std::string listed;
  for (const auto& [kind, lines] : check.byKind) listed += "-- " + kind + "\n" + Joined(lines);
  EXPECT_TRUE(problems.empty()) << kinds << listed;
  const auto templates = DescriptionTemplateProblems(source);
  EXPECT_TRUE(templates.empty()) << Joined(templates);
}

// The checks of what a player reads catch the texts the generator once wrote and pass the
// sentences it writes now.
TEST(ShippedDescriptions, TheTextChecksCatchWhatReadsWrong) {
  struct Case { const char* text; bool article, style, possessive, doubled; };
  const Case cases[] = {
      {"A unpredictable cruiserweight who keeps a notebook on every opponent.", true, false, false, false},
      {"He is a explosive big man who trains the rookies after every show.", true, false, false, false},
      {"She is a crafty technical who lives for the roar of a sold-out crowd.", false, true, false, false},
      {"Known for his granite chin, this powerful has a grudge against half the locker room.", false, true, false, false},
      {"Known for her sharp tongue, this hardcore never backs down from a fight.", false, true, false, false},
      {"Known for his lightning counters, this hardcore learned the trade in a barn.", false, true, false, false},
      {"A brawler who is hardcore.", false, true, false, false},
      // The wording the pack once shipped for 43 workers.
      {"Known for his a granite chin, this powerhouse has a grudge against half the locker room.", false, false, true, false},
      {"Known for her a sharp tongue, this high flyer trains the rookies after every show.", false, false, true, false},
      {"Known for their the loudest entrance, this team never backs down.", false, false, true, false},
      {"A crafty technician who lives for the the roar of a sold-out crowd.", false, false, false, true},
      {"He is a brash big man who trains trains the rookies.", false, false, false, true},
      {"An unpredictable hardcore brawler who keeps a notebook on every opponent.", false, false, false, false},
      {"Known for his granite chin, this powerhouse has a grudge against half the locker room.", false, false, false, false},
      {"An authority figure, a one-off guest and an hour of a uniform union.", false, false, false, false},
      {"She gave her a title shot, run, run and the thunder of the crowd.", false, false, false, false},
      {"She waited for her a long time and had had enough.", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!WrongArticle(c.text).empty(), c.article) << c.text;
    EXPECT_EQ(!StyleAdjectiveAsNoun(c.text).empty(), c.style) << c.text;
    EXPECT_EQ(!PossessiveBeforeArticle(c.text).empty(), c.possessive) << c.text;
    EXPECT_EQ(!DoubledWord(c.text).empty(), c.doubled) << c.text;
  }
}

// The templates are read with every phrase their slots take, both genders' pronouns and every
// style's noun: a phrase that brings its own article reads wrong after "his" though no worker drew
// it yet.
TEST(ShippedDescriptions, TheTemplateCheckReadsEverySentenceTheGeneratorCanWrite) {
  const std::vector<std::string> claims = {"CLAIMS = [", "    (\"vp\", \"never backs down\", \"ringstyle\", \"is\", \"Hardcore\"),",
                                           "    (\"np\", \"granite chin\", \"ringstyle\", \"is\", \"Hardcore\"),", "]"};
  struct Case { const char* what; std::vector<std::string> source; std::vector<std::string> expected; };
  const Case cases[] = {
      {"a phrase with its article (the generator's old list)",
       {"DESC_OPEN = [\"Known for {his} {np}, {he} {vp}.\"]", "DESC_BODY = [\"{He} {vp}.\"]",
        "CLAIMS = [(\"np\", \"a granite chin\", \"ringstyle\", \"is\", \"Hardcore\"),",
        "          (\"vp\", \"never backs down\", \"ringstyle\", \"is\", \"Hardcore\")]"},
       {"\"for her a\"", "\"for his a\""}},
      {"a word twice where a phrase meets its template",
       {"DESC_OPEN = [\"{He} wins the {np}.\"]", "DESC_BODY = [\"{He} {vp}.\"]",
        "CLAIMS = [(\"np\", \"the belt\", \"ringstyle\", \"is\", \"Hardcore\"),", "          (\"vp\", \"wins\", \"ringstyle\", \"is\", \"Hardcore\")]"},
       {"\"the the\""}},
      {"an adjective style as its noun", {"DESC_OPEN = [\"This hardcore {vp}.\"]", "DESC_BODY = [\"{He} {vp}.\"]"}, {"\"hardcore never\""}},
      {"a style's noun after an article of its own", {"DESC_OPEN = [\"{He} is a {style} who {vp}.\"]", "DESC_BODY = [\"{He} {vp}.\"]",
                                                       "STYLE_NOUN = {\"Basic Wrestler\": \"all-rounder\", \"Big Man\": \"big man\"}"},
       {"\"a all-rounder\""}},
      {"the templates as the generator writes them now",
       {"DESC_OPEN = [\"{A} {style} who {vp}.\", \"Known for {his} {np}, {he} {vp}.\"]", "DESC_BODY = [\"{He} {vp}, and {he} {vp2}.\"]",
        "STYLE_NOUN = {\"Basic Wrestler\": \"all-rounder\", \"Big Man\": \"big man\"}"},
       {}},
      {"a placeholder nothing fills", {"DESC_OPEN = [\"{A} {adj} brawler who {vp}.\"]", "DESC_BODY = [\"{He} {vp}.\"]"},
       {"DESC_OPEN's \"{A} {adj} brawler who {vp}.\" has {adj}, which nothing fills"}},
      {"no templates", {"OTHER = [\"Known for his a granite chin.\"]"}, {"no DESC_OPEN templates read", "no DESC_BODY templates read"}},
  };
  for (const Case& c : cases) {
    test::ScratchFolder scratch;
    const fs::path source = scratch.path() / "descriptions.py";
    std::vector<std::string> text = c.source;
    if (std::none_of(text.begin(), text.end(), [](const std::string& l) { return l.starts_with("CLAIMS"); }))
      text.insert(text.end(), claims.begin(), claims.end());
    std::ofstream(source) << Joined(text);
    const auto problems = DescriptionTemplateProblems(source);
    EXPECT_EQ(problems.size(), c.expected.size()) << c.what << ":\n" << Joined(problems);
    for (const std::string& expected : c.expected)
      EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return Contains(p, expected); }))
          << c.what << ": " << expected << " not named in\n" << Joined(problems);
  }
}

// A copy of the generator's tables (its source and the claims module beside it) in a scratch
// folder, with lines added at the head of the tables they name, in whichever file holds each:
// templates, phrases and rows planted there hold whatever the shipped tables come to hold.
fs::path PlantedSource(const test::ScratchFolder& scratch, const std::map<std::string, std::vector<std::string>>& added) {
  const fs::path out = scratch.path() / "descriptions.py";
  std::set<std::string> found;
  for (const fs::path& shipped : {test::DescriptionsSource(), test::ClaimsModule(test::DescriptionsSource())}) {
    std::ifstream in(shipped);
    std::ofstream planted(scratch.path() / shipped.filename());
    for (std::string line; std::getline(in, line);) {
      planted << line << "\n";
      for (const auto& [table, lines] : added)
        if (line.starts_with(table + " = ") && found.insert(table).second)
          for (const std::string& l : lines) planted << "    " << l << "\n";
    }
  }
  EXPECT_EQ(found.size(), added.size()) << "a table to plant in is missing";
  return out;
}

// The templates, phrases and rows of the tables that the planted texts below are made of.
const std::map<std::string, std::vector<std::string>> kPlantedTables = {
    {"DESC_BODY",
     {"\"Without a doubt, {he} {vp}.\",", "\"Above all else, {he} {vp}.\",", "\"Rumour has it that {he} {vp}.\",", "\"In a word, {he} {vp}.\",",
      "\"And yet {he} {vp}.\",", "\"Known mostly for {his} {np}, {he} {vp}.\",", "\"Long remembered for {his} {np}.\",",
      "\"Few can match how {he} {vp}.\",", "\"{He} got {his} start in {town}, and {he} {vp}.\","}},
    {"FRAMES",
     {"(\"Without a doubt, {he} {vp}.\", \"plain\", \"any\", \"any\"),", "(\"Above all else, {he} {vp}.\", \"emphasis\", \"micskills+ charisma+\", \"any\"),",
      "(\"Rumour has it that {he} {vp}.\", \"hearsay\", \"micskills+ charisma+\", \"any\"),", "(\"In a word, {he} {vp}.\", \"summing\", \"any\", \"same\"),",
      "(\"And yet {he} {vp}.\", \"connector\", \"any\", \"charisma+\"),", "(\"Known mostly for {his} {np}, {he} {vp}.\", \"joined\", \"any\", \"any\"),",
      "(\"Long remembered for {his} {np}.\", \"plain\", \"any\", \"any\"),", "(\"Few can match how {he} {vp}.\", \"plain\", \"charisma+\", \"any\"),",
      "(\"{He} got {his} start in {town}, and {he} {vp}.\", \"plain\", \"any\", \"any\"),"}},
    {"JOINED", {"(\"way with a speech\", \"can hold a hall spellbound with a speech\"),"}},
    {"CLAIMS",
     {"(\"vp\", \"can hold a hall spellbound with a speech\", \"micskills\", \"at least\", 80),",
      "(\"np\", \"way with a speech\", \"micskills\", \"at least\", 80),",
      "(\"vp\", \"shines brightest under the lights\", \"charisma\", \"at least\", 80),",
      "(\"vp\", \"owns every camera in the building\", \"charisma\", \"at least\", 80),",
      "(\"vp\", \"fills any doorway\", \"weight\", \"is\", \"Heavy\"),",
      "(\"vp\", \"slaps on the {finisher} in a heartbeat\", \"finisher\", \"is\", \"his own\"),",
      "(\"np\", \"{town} upbringing\", \"base\", \"is\", \"the town's country\"),"}},
    {"FINISHER_VERBS", {"(\"slaps on\", \"s\"),"}},
    {"NEVER_CLAIMED", {"\"has never been pinned\","}},
};

// Each person's text is read against his figures, gender and ring style, and an active wrestler's
// sentence by sentence against the template that made it and its frame. Planted on a copy of the
// shipped pack (and of the generator's tables), a text is named for what its worker's figures deny,
// whatever its letter case and whoever he is (each figure a phrase's lines name must hold, by one of
// its lines), for a sentence no template makes, for the pronouns of the other gender or another
// style's noun, for a frame before a fact or after a sentence it does not take, two frames of
// emphasis or one on a figure not of his tenth or not his furthest in, emphasis of a weakness,
// hearsay of a worker who hardly draws, a town as fame, a finisher's verb of another kind, a claim
// no text makes, a fact told in a second sentence that does not tell more of it, all capitals, more
// than the profile's box holds; a denied claim is named under the figure it denies (a finish that
// works under In-Ring 60, mass of a light worker, a flyer's finish of a technician). A correct
// sentence of a retired legend, whom no template describes, his finisher's name after its kind,
// and each frame where it belongs are not named.
TEST(ShippedDescriptions, EachTextIsReadAgainstItsWorker) {
  struct Plant {
    const char* what;
    std::string worker;
    std::string desc;
    std::vector<std::pair<List Roster::*, std::string>> figures;
    std::vector<std::string> named;  // findings that hold these; none for a text nobody may name
    std::string kind = "";           // the kind the first of them is named under, where it matters
  };
  // The figures that rank a worker, all of them: mic skills, charisma, the draw; ability, hardcore
  // and years left in the middle.
  auto ranked = [](const char* mic, const char* charisma, const char* pop = "30") {
    return std::vector<std::pair<List Roster::*, std::string>>{{&Roster::micskills, mic}, {&Roster::charisma, charisma}, {&Roster::pop, pop},
                                                               {&Roster::ent, "60"}, {&Roster::hardcore, "50"}, {&Roster::retire, "10"}};
  };
  std::string longest = "Without a doubt, he can hold a hall spellbound with a speech.";
  while (longest.size() < 600) longest += " In a word, he can hold a hall spellbound with a speech.";
  const Plant plants[] = {
      {"mic skills under the claim", "Teague Garrington", "A technician who talks a better fight than most can wrestle.",
       {{&Roster::micskills, "4"}, {&Roster::ringstyle, "Technical"}},
       {"Teague Garrington: \"talks a better fight than most can wrestle\" claims what the figures deny: it needs micskills at least 75, the worker has micskills 4"}},
      {"a claim in another letter case, in a sentence no template makes", "Reuben Mottington", "Carries Himself Like A Star, And Always Has.",
       {{&Roster::charisma, "10"}},
       {"Reuben Mottington: \"carries {himself} like a star\" claims what the figures deny",
        "Reuben Mottington: no template makes the sentence \"Carries Himself Like A Star, And Always Has.\""}},
      {"dives by a heavy big man", "Big Oskar Pell", "This big man spends more of a match in the air than on the mat.",
       {{&Roster::ringstyle, "Big Man"}},
       {"Big Oskar Pell: \"spends more of a match in the air than on the mat\" claims what the figures deny: it needs ringstyle High Flyer"}},
      {"a town outside the base country", "Itsuki Fubuki", "A hardcore brawler from Salt Creek, he turns a plain match into a street fight.",
       {{&Roster::codeline, "<BASE=JAP>"}, {&Roster::ringstyle, "Hardcore"}},
       {"Itsuki Fubuki: \"Salt Creek\" names a place outside the base country: it lies in USA, the worker is based in Japan"}},
      {"a sentence no template makes, naming a town outside the base country", "Eiji Tatsunami",
       "Raised in Salt Creek, he is still chasing a first big championship.", {{&Roster::codeline, "<BASE=JAP>"}},
       {"Eiji Tatsunami: no template makes the sentence \"Raised in Salt Creek, he is still chasing a first big championship.\"",
        "Eiji Tatsunami: \"Salt Creek\" names a place outside the base country"}},
      {"somebody else's finisher", "Kaskade", "She trusts the Iron Lariat to end any fight. The faster the match, the happier she is.",
       {{&Roster::ringstyle, "Cruiserweight"}, {&Roster::finisher, "Frostbite Bomb"}},
       {"Kaskade: \"Iron Lariat\" is somebody else's finisher: the worker's is Frostbite Bomb"}},
      {"a strength of a worker whose ability will fall", "Daigo Usugumo", "An all-rounder who rarely has a bad night.",
       {{&Roster::ent, "95"}, {&Roster::retire, "2"}, {&Roster::ringstyle, "Basic Wrestler"}},
       {"Daigo Usugumo: \"rarely has a bad night\" claims what the figures deny: it needs retire at least 9, the worker has retire 2"}},
      {"either line of one figure", "Sorley Jasperford", "He is known for his aerial daring. He can hold a hall spellbound with a speech.",
       {{&Roster::ringstyle, "Cruiserweight"}, {&Roster::micskills, "90"}, {&Roster::ent, "70"}}, {}},
      {"a correct sentence of a retired legend", "Tsumugi Sazanami", "She waited for her a long time and had had enough.", {}, {}},
      {"the pronoun of the other gender", "Vexis", "Known for his granite chin, this high flyer has wrestled in every town on the map.", {},
       {"Vexis: \"his\" in the description of a woman"}},
      {"another style's noun", "Kaelan Wystanley", "A cerebral big man who keeps bees between shows.", {},
       {"Kaelan Wystanley: \"big man\", the noun of a Big Man, in the description of a High Flyer"}},
      {"a style's noun of a non-worker", "Ottilie Ulvane", "A manager who found a first client in a high flyer and has never looked back.", {},
       {"Ottilie Ulvane: \"high flyer\", the noun of a High Flyer, in the description of a Non-Worker"}},
      {"a frame before a fact it does not take", "Barnaby Veskard", "Few can match how he can hold a hall spellbound with a speech.",
       ranked("90", "50"),
       {"Barnaby Veskard: \"Few can match how he can hold a hall spellbound with a speech.\" carries micskills+, which the frame "
        "\"Few can match how {he} {vp}.\" does not take"}},
      {"a frame after a sentence it does not follow", "Golden Marauder",
       "Without a doubt, he can hold a hall spellbound with a speech. And yet he shines brightest under the lights.", ranked("90", "90"),
       {"Golden Marauder: \"And yet he shines brightest under the lights.\" follows a sentence of micskills+, but the frame "
        "\"And yet {he} {vp}.\" follows only one of charisma+"}},
      {"a frame that follows a sentence, opening the text", "Sir Fathom", "And yet he shines brightest under the lights.", ranked("50", "90"),
       {"Sir Fathom: \"And yet he shines brightest under the lights.\" opens the text, but the frame \"And yet {he} {vp}.\" follows only"}},
      {"summing up what the sentence before does not say", "Percival Yarrane",
       "Without a doubt, he can hold a hall spellbound with a speech. In a word, he shines brightest under the lights.", ranked("90", "90"),
       {"Percival Yarrane: \"In a word, he shines brightest under the lights.\" sums up charisma+ after a sentence of micskills+"}},
      {"summing up what the sentence before says, which tells it twice", "Thane Holloow",
       "Without a doubt, he shines brightest under the lights. In a word, he owns every camera in the building.", ranked("50", "90"),
       {"Thane Holloow: \"In a word, he owns every camera in the building.\" tells charisma+ again"}, "told twice"},
      {"a fact told in two sentences", "Fumiya Raimon",
       "He is one of the best talkers in the business. Few in the Circuit can match him on the microphone.", {{&Roster::micskills, "90"}},
       {"Fumiya Raimon: \"Few in the Circuit can match him on the microphone.\" tells micskills+ again"}, "told twice"},
      {"a finish told by its kind, then again by its name", "Hayate Asagiri",
       "He needs only one big move to set up a pin. Once the Cobalt Lariat lands, it is usually over.",
       {{&Roster::ent, "72"}, {&Roster::retire, "12"}, {&Roster::finisher, "Cobalt Lariat"}, {&Roster::FinisherType, "p"}},
       {"Hayate Asagiri: \"Once the Cobalt Lariat lands, it is usually over.\" tells finisher-name again"}, "told twice"},
      {"a finish told by its kind, then its name as more of it", "Grim Lantern",
       "He needs only one big move to set up a pin. He has made the Sable Slam his calling card.",
       {{&Roster::ent, "74"}, {&Roster::retire, "12"}, {&Roster::finisher, "Sable Slam"}, {&Roster::FinisherType, "p"}}, {}},
      {"a hardcore brawler's style, then his Hardcore figure", "Copper Basilisk",
       "A hardcore brawler who knows where every table under the ring is kept. Hand him a kendo stick and stand well back.",
       {{&Roster::ringstyle, "Hardcore"}, {&Roster::hardcore, "90"}, {&Roster::retire, "12"}},
       {"Copper Basilisk: \"Hand him a kendo stick and stand well back.\" tells hardcore+ again"}, "told twice"},
      {"a high flyer's style, then his Hardcore figure", "Tiny Tremaine",
       "A high flyer who dives to the floor whenever the crowd asks. Hand him a kendo stick and stand well back.",
       {{&Roster::ringstyle, "High Flyer"}, {&Roster::hardcore, "90"}, {&Roster::retire, "12"}}, {}},
      {"a finish told twice in one sentence", "Mitsuru Hoshizora",
       "He puts opponents down for the three count with one big move, and he trusts the Frostbite Crusher to end any fight.",
       {{&Roster::ent, "78"}, {&Roster::retire, "19"}, {&Roster::finisher, "Frostbite Crusher"}, {&Roster::FinisherType, "p"}},
       {"Mitsuru Hoshizora: \"He puts opponents down for the three count with one big move, and he trusts the Frostbite Crusher to end any fight.\" "
        "tells finisher-name twice in one sentence"},
       "told twice"},
      {"a finish's kind, and its name as more of it, in one sentence", "Sorley Cassiusson",
       "He needs only one big move to set up a pin, and he has made the Tidal Piledriver his calling card.",
       {{&Roster::ent, "75"}, {&Roster::retire, "12"}, {&Roster::finisher, "Tidal Piledriver"}, {&Roster::FinisherType, "p"}}, {}},
      {"a finish that works under the In-Ring it needs", "Gilded Mammoth", "His Granite Dive is the move every opponent fears.",
       {{&Roster::ent, "32"}, {&Roster::retire, "12"}, {&Roster::finisher, "Granite Dive"}, {&Roster::FinisherType, "t"}},
       {"Gilded Mammoth: \"{His} {finisher} is the move every opponent fears.\" claims what the figures deny: it needs ent at least 60, the worker has ent 32"},
       "claim of ent"},
      {"mass of a light powerhouse", "Cordelia Brackdorf", "She wins the shoving match every time.",
       {{&Roster::ringstyle, "Powerful"}, {&Roster::weight, "Light"}},
       {"Cordelia Brackdorf: \"wins the shoving match every time\" claims what the figures deny: it needs weight Heavy, the worker has weight Light"},
       "claim of weight"},
      {"a high-flying finish of a heavy technician", "Osric Morell", "He is known for his high-flying finish.",
       {{&Roster::ringstyle, "Technical"}, {&Roster::weight, "Heavy"}, {&Roster::FinisherType, "t"}},
       {"Osric Morell: \"high-flying finish\" claims what the figures deny: it needs ringstyle High Flyer or ringstyle Cruiserweight, the worker has "
        "ringstyle Technical"},
       "claim of ringstyle"},
      {"emphasis on a weakness", "Ginga Asagiri", "If there is one thing to know about him, it is that he could walk through a crowd unnoticed.",
       {{&Roster::charisma, "5"}},
       {"Ginga Asagiri: \"If there is one thing to know about him, it is that he could walk through a crowd unnoticed.\" sets charisma-, a weakness, above all"},
       "emphasis of a weakness"},
      {"a pair that JOINED does not list, in a frame that joins", "Brannock Raskmore",
       "Known mostly for his way with a speech, he shines brightest under the lights.", ranked("90", "90"),
       {"Brannock Raskmore: \"Known mostly for his way with a speech, he shines brightest under the lights.\" joins \"way with a speech\" to "
        "\"shines brightest under the lights\""},
       "joined"},
      {"a pair that JOINED lists", "Grim Drifter", "Known mostly for his way with a speech, he can hold a hall spellbound with a speech.",
       ranked("90", "50"), {}},
      {"a town joined to what it does not explain", "Iron Tempest", "He got his start in Salt Creek, and he has packed halls on quiet weeknights.",
       {{&Roster::codeline, "<BASE=USA>"}, {&Roster::pop, "75"}, {&Roster::ent, "60"}},
       {"Iron Tempest: \"He got his start in Salt Creek, and he has packed halls on quiet weeknights.\" joins where the worker comes from to pop+"},
       "town joined"},
      {"a town's frame joined to what it does not explain", "Quinby Ashwick", "Trained in Salt Creek, this powerhouse hits like a runaway truck.",
       {{&Roster::codeline, "<BASE=USA>"}, {&Roster::ringstyle, "Powerful"}, {&Roster::weight, "Heavy"}, {&Roster::ent, "60"}},
       {"Quinby Ashwick: \"Trained in Salt Creek, this powerhouse hits like a runaway truck.\" joins \"{town}\" to \"hits like a runaway truck\""},
       "joined"},
      {"a town joined to what it explains", "Halden Veskgate",
       "Trained in Salt Creek, this all-rounder wrestles the fundamentals the way old coaches taught them. He can hold a hall spellbound with a speech.",
       {{&Roster::codeline, "<BASE=USA>"}, {&Roster::ringstyle, "Basic Wrestler"}, {&Roster::micskills, "90"}, {&Roster::ent, "60"}}, {}},
      {"a text of his style and his town alone", "Osric Halrick", "He is a powerhouse from Salt Creek.",
       {{&Roster::codeline, "<BASE=USA>"}, {&Roster::ringstyle, "Powerful"}, {&Roster::ent, "60"}},
       {"Osric Halrick: the description tells nothing beyond the worker's style and where he comes from"}, "nothing beyond style and town"},
      {"a text of his style alone", "Cobalt Warden", "This big man takes up half the ring just standing in it.",
       {{&Roster::ringstyle, "Big Man"}, {&Roster::weight, "Heavy"}, {&Roster::ent, "60"}},
       {"Cobalt Warden: the description tells nothing beyond the worker's style"}, "nothing beyond style and town"},
      {"a fine worker told nothing of his ring work", "Pike Holloley", "Here is someone who has packed halls on quiet weeknights.",
       {{&Roster::ent, "94"}, {&Roster::pop, "89"}},
       {"Pike Holloley: the description of a worker of In-Ring 94 tells nothing of his ring work"}, "ring work"},
      {"a fine worker near the end, told of the ring work behind him", "Mister Marigold",
       "Here is someone who has put on some of the best matches the Circuit has seen.", {{&Roster::ent, "90"}, {&Roster::retire, "1"}}, {}},
      {"a claim told of the past in a frame of the present", "Calla Brisason",
       "In the ring, she has put on some of the best matches the Circuit has seen.", {{&Roster::ent, "97"}, {&Roster::retire, "14"}},
       {"Calla Brisason: \"In the ring, she has put on some of the best matches the Circuit has seen.\" carries \"has put on some of the best matches "
        "the Circuit has seen\", a claim told of the past"},
       "frame carries"},
      {"a tap-out under the In-Ring it needs", "Genta Ikazuchi", "His matches tend to end with somebody tapping.",
       {{&Roster::ent, "32"}, {&Roster::retire, "23"}, {&Roster::FinisherType, "s"}},
       {"Genta Ikazuchi: \"{His} matches tend to end with somebody tapping.\" claims what the figures deny: it needs ent at least 60, the worker has ent 32"},
       "claim of ent"},
      {"a finisher saved for the moment that counts, under the In-Ring it needs", "Aurelia Larkson",
       "She saves the Midnight Knee for the moment that counts.", {{&Roster::ent, "31"}, {&Roster::retire, "21"}, {&Roster::finisher, "Midnight Knee"}},
       {"Aurelia Larkson: \"saves the {finisher} for the moment that counts\" claims what the figures deny: it needs ent at least 60, the worker has ent 31"},
       "claim of ent"},
      {"a signature move and one who never leans on one trick", "Howling Basilisk",
       "He has made the Comet Crusher his calling card. It is no secret that he never leans on one trick for long.",
       {{&Roster::ringstyle, "Basic Wrestler"}, {&Roster::finisher, "Comet Crusher"}, {&Roster::pop, "72"}, {&Roster::ent, "76"}},
       {"Howling Basilisk: \"never leans on one trick for long\" and \"finisher-name\" cannot stand in one text"}, "denies itself"},
      {"an hour's talk and a sprint", "Jory Brackwood", "He turns every bout into a sprint, and he would rather wrestle an hour than talk for a minute.",
       {{&Roster::ringstyle, "Cruiserweight"}, {&Roster::micskills, "7"}, {&Roster::ent, "70"}},
       {"Jory Brackwood: \"would rather wrestle an hour than talk for a minute\" and \"turns every bout into a sprint\" cannot stand in one text"},
       "denies itself"},
      {"two frames of emphasis", "Ignatius Thraskmore",
       "Above all else, he can hold a hall spellbound with a speech. Above all else, he shines brightest under the lights.", ranked("100", "100"),
       {"Ignatius Thraskmore: 2 frames of emphasis in one text"}},
      {"emphasis on a figure outside his tenth", "Riku Ootori", "Above all else, he shines brightest under the lights.", ranked("50", "80"),
       {"Riku Ootori: \"Above all else, he shines brightest under the lights.\" sets charisma+ above all else, where", "stand beyond the worker, more than a tenth"}},
      {"emphasis on a figure of his tenth that is not his furthest in", "Iron Warden", "Above all else, he shines brightest under the lights.",
       ranked("100", "97"),
       {"Iron Warden: \"Above all else, he shines brightest under the lights.\" sets charisma+ above all else", "but the worker's micskills+ ranks further in, 0 beyond"}},
      {"emphasis on his furthest in", "Tobin Halow", "Above all else, he can hold a hall spellbound with a speech.", ranked("100", "50"), {}},
      {"emphasis on a word", "Barnaby Cadeley", "Above all else, he fills any doorway.", {{&Roster::weight, "Heavy"}},
       {"Barnaby Cadeley: \"Above all else, he fills any doorway.\" sets weight above all else, which ranks nobody"}},
      {"hearsay of a worker who hardly draws", "Lucky Tempest", "Rumour has it that he can hold a hall spellbound with a speech.",
       ranked("90", "50", "20"),
       {"Lucky Tempest: \"Rumour has it that he can hold a hall spellbound with a speech.\" is hearsay of a worker of draw 20, under"}},
      {"hearsay of a worker who draws enough", "Iron Lantern", "Rumour has it that he can hold a hall spellbound with a speech.",
       ranked("90", "50", "40"), {}},
      {"a town as fame", "Quint Stavmont", "Long remembered for his Copperton upbringing.", {{&Roster::codeline, "<BASE=USA>"}},
       {"Quint Stavmont: \"Long remembered for his Copperton upbringing.\" makes a town what the worker is known or remembered for"}},
      {"a finisher's verb of another kind", "Silent Warden", "Without a doubt, he slaps on the Tidal Lariat in a heartbeat.",
       {{&Roster::finisher, "Tidal Lariat"}, {&Roster::FinisherType, "p"}},
       {"Silent Warden: \"Without a doubt, he slaps on the Tidal Lariat in a heartbeat.\" gives the Tidal Lariat, a finisher of kind p, the verb "
        "\"slaps on\", which fits s"}},
      {"a finisher's verb of its kind", "Alaric Lornery", "Without a doubt, he slaps on the Velvet Vice in a heartbeat.",
       {{&Roster::finisher, "Velvet Vice"}, {&Roster::FinisherType, "s"}}, {}},
      {"a claim no text makes, in a manager's text", "Kaelan Brackington", "A manager whose client Has Never Been Pinned.", {},
       {"Kaelan Brackington: \"has never been pinned\", which no text claims"}},
      {"a staff text all in capitals", "Dax Ferncroft", "THE BACKSTAGE INTERVIEWER OF ZENITH PRO GRAPPLING, ALWAYS FIRST.", {},
       {"Dax Ferncroft: the description is written all in capitals"}},
      {"a claim in a commentator's text", "Pike Ashwick", "A commentator who can hold a hall spellbound with a speech.",
       {{&Roster::micskills, "10"}},
       {"Pike Ashwick: \"can hold a hall spellbound with a speech\" claims what the figures deny: it needs micskills at least 80, the worker has micskills 10"}},
      {"a claim in a legend's text", "Silent Jackal", "A legend who can hold a hall spellbound with a speech.", {{&Roster::micskills, "10"}},
       {"Silent Jackal: \"can hold a hall spellbound with a speech\" claims what the figures deny"}},
      {"more than the profile's box holds", "Stellan Dunvale", longest, ranked("90", "50"),
       {"Stellan Dunvale: the description is " + Str(static_cast<long long>(longest.size())) + " characters long"}},
  };
  test::ScratchFolder scratch;
  scratch.CopyAssets();
  const fs::path pack = scratch.path() / "Data Packs" / test::kSamplePack;
  Roster roster;
  ASSERT_EQ(ReadRosterFile(pack / "wrestlers.tb1", "1.5", roster), RosterRead::Ok);
  for (const Plant& p : plants) {
    const auto i = roster.Find(p.worker);
    ASSERT_TRUE(i) << p.what << ": " << p.worker;
    roster.desc[*i] = p.desc;
    for (const auto& [field, value] : p.figures) (roster.*field)[*i] = value;
  }
  ASSERT_TRUE(WriteRosterFile(pack / "wrestlers.tb1", roster));
  DescriptionCheck check(scratch.path(), PlantedSource(scratch, kPlantedTables));
  const auto problems = check.Run();
  auto named = [&](const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& p) { return Contains(p, text); });
  };
  for (const Plant& p : plants) {
    if (p.named.empty()) {
      EXPECT_FALSE(named(problems, "wrestlers.tb1: " + p.worker)) << p.what << " is named:\n" << Joined(problems);
    }
    for (const std::string& finding : p.named)
      EXPECT_TRUE(named(problems, finding)) << p.what << " went unnoticed: " << finding << "\n" << Joined(problems);
    if (!p.kind.empty()) {
      EXPECT_TRUE(named(check.byKind[p.kind], p.named.front())) << p.what << " is not named under " << p.kind;
    }
  }
}

// The active wrestlers' texts are read side by side, each in words that read every pronoun, town and
// finisher alike. Planted on a copy of the shipped pack, a phrase in more than 20 texts or three
// times in ten wrestlers in a row of one roster, and a whole sentence in more than 4 texts or twice in
// ten in a row, are named however their pronouns, towns and finishers differ; four texts of one
// sentence and a phrase of small words alone are not.
TEST(ShippedDescriptions, TheTextsAreReadSideBySide) {
  test::ScratchFolder scratch;
  scratch.CopyAssets();
  const fs::path pack = scratch.path() / "Data Packs" / test::kSamplePack;
  Roster roster;
  ASSERT_EQ(ReadRosterFile(pack / "wrestlers.tb1", "1.5", roster), RosterRead::Ok);
  List venues;
  ASSERT_TRUE(ReadListFile(pack / "venues.txt", venues));
  std::vector<std::string> towns;
  for (const auto& [town, country] : test::TownCountries(venues)) towns.push_back(town);
  std::vector<std::string> freeAgents, vtw;  // the active ones: in the roster's order; VTW's by ring name
  std::map<std::string, std::string> oneOf;  // a promotion -> one of its active wrestlers
  for (std::size_t i = 0; i < roster.size(); ++i) {
    if (!test::IsActiveWrestler(roster, i)) continue;
    if (roster.promotion[i] == "Free Agent") freeAgents.push_back(roster.names[i]);
    if (roster.promotion[i] == "VTW") vtw.push_back(roster.names[i]);
    oneOf.try_emplace(roster.promotion[i], roster.names[i]);
  }
  std::sort(vtw.begin(), vtw.end(), NameLess);
  ASSERT_GE(freeAgents.size(), 93u);
  ASSERT_GE(vtw.size(), 3u);
  auto group = [&](std::size_t from, std::size_t n) { return std::vector<std::string>(freeAgents.begin() + from, freeAgents.begin() + from + n); };
  struct Plant {
    std::string named;  // the words of the finding it raises
    std::vector<std::string> workers;
    std::string desc;  // "{name}" stands for his ring name, "{He}" and "{his}" for his pronouns, "{town}" for a town of the halls
    bool raised = true;  // false: nothing may be named in these words
  };
  const Plant plants[] = {
      {"\"juggles flaming torches\" is in 21 active wrestlers' descriptions", group(0, 21), "{name} juggles flaming torches."},
      {"\"breeds racing pigeons\" (3)", {"Deacon Ashery", "Delphine Lornvale", "Florian Quillington"}, "{name} breeds racing pigeons."},
      {"\"it is the\"", group(21, 21), "It is the {name} way.", false},
      {"\"paints he own\" is in 21 active wrestlers' descriptions", group(42, 21), "{name} paints {his} own boots."},
      {"\"trains in {town}\" is in 21 active wrestlers' descriptions", group(63, 21), "{name} trains in {town} all winter."},
      {"\"{finisher} never fails\" (3)", {vtw[0], vtw[1], vtw[2]}, "{name} swears the {finisher} never fails."},
      {"the sentence \"he collects old clocks\" (2)", {"Brannock Pryery", "Brisa Sorrcroft"}, "{He} collects old clocks."},
      {"the sentence \"he keeps bees in {town}\"", group(84, 5), "{He} keeps bees in {town}."},
      // One in each of four rosters, so that no run holds two.
      {"the sentence \"he keeps goats in {town}\"", {oneOf["DGC"], oneOf["HKP"], oneOf["HLW"], oneOf["IVA"]}, "{He} keeps goats in {town}.", false},
  };
  std::set<std::string> genders, finishers;  // of the plants that read pronouns and finishers alike
  std::size_t town = 0;
  for (const Plant& p : plants)
    for (const std::string& name : p.workers) {
      const auto i = roster.Find(name);
      ASSERT_TRUE(i) << p.named << ": " << name;
      const bool woman = roster.gender[*i] == "Female";
      std::string desc = ReplaceAll(ReplaceAll(p.desc, "{name}", name), "{town}", towns[town++ % towns.size()]);
      desc = ReplaceAll(ReplaceAll(desc, "{He}", woman ? "She" : "He"), "{his}", woman ? "her" : "his");
      roster.desc[*i] = ReplaceAll(desc, "{finisher}", roster.finisher[*i]);
      if (Contains(p.desc, "{his}") || Contains(p.desc, "{He}")) genders.insert(roster.gender[*i]);
      if (Contains(p.desc, "{finisher}")) finishers.insert(roster.finisher[*i]);
    }
  EXPECT_EQ(genders.size(), 2u) << "the pronouns are all of one gender";
  EXPECT_EQ(finishers.size(), 3u) << "the finishers are not three";
  ASSERT_TRUE(WriteRosterFile(pack / "wrestlers.tb1", roster));
  const auto problems = DescriptionCheck(scratch.path()).Run();
  for (const Plant& p : plants)
    EXPECT_EQ(std::any_of(problems.begin(), problems.end(), [&](const std::string& line) { return Contains(line, p.named); }), p.raised)
        << p.named << (p.raised ? " went unnoticed" : " is named") << ":\n" << Joined(problems);
}

// The check's findings of one kind on a copy of the shipped pack whose active wrestlers' texts are
// planted by `text` (the roster, a worker, and how many active wrestlers stand before him).
std::vector<std::string> FindingsWithTexts(const std::string& kind, const std::function<std::string(const Roster&, std::size_t, std::size_t)>& text) {
  test::ScratchFolder scratch;
  scratch.CopyAssets();
  const fs::path pack = scratch.path() / "Data Packs" / test::kSamplePack;
  Roster roster;
  EXPECT_EQ(ReadRosterFile(pack / "wrestlers.tb1", "1.5", roster), RosterRead::Ok);
  std::size_t active = 0;
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (test::IsActiveWrestler(roster, i)) roster.desc[i] = text(roster, i, active++);
  EXPECT_TRUE(WriteRosterFile(pack / "wrestlers.tb1", roster));
  DescriptionCheck check(scratch.path());
  check.Run();
  return check.byKind[kind];
}

// No length in sentences stands in more than one in "length share" (2) of the active wrestlers'
// texts. Planted on a copy of the shipped pack, every text of one sentence is named; a third of them
// of one, two and three sentences each are not.
TEST(ShippedDescriptions, TextsVaryInLength) {
  for (const bool varied : {false, true}) {
    const auto length = FindingsWithTexts("length", [&](const Roster& r, std::size_t i, std::size_t active) {
      const std::string& name = r.names[i];
      const std::size_t sentences = varied ? 1 + active % 3 : 1;
      return name + " keeps bees." + (sentences > 1 ? " " + name + " keeps goats." : "") + (sentences > 2 ? " " + name + " keeps hens." : "");
    });
    EXPECT_EQ(length.size(), varied ? 0u : 1u) << Joined(length);
    if (!varied) {
      EXPECT_TRUE(Contains(Joined(length), "active wrestlers' descriptions are of 1 sentence, more than one in 2")) << Joined(length);
    }
  }
}

// At most "opener share" (50%) of the active wrestlers' texts, and of any ten in a row of one roster,
// open with a sentence that names the worker's style or tells where he comes from. Planted on a copy
// of the shipped pack: texts that all open so are named, in the whole and in a run; ZPG's first ten
// by ring name opening so are named in their run alone; five of them, and none, are not named.
TEST(ShippedDescriptions, FewTextsOpenWithStyleOrTown) {
  struct Case { const char* what; std::size_t zpg; bool all; std::vector<std::string> named; };
  const Case cases[] = {
      {"every text", 0, true, {"active wrestlers' descriptions open with the worker's style or where he comes from, more than 50%",
                               "10 of 10 in a row of ZPG's roster by ring name"}},
      {"ZPG's first ten by ring name", 10, false, {"10 of 10 in a row of ZPG's roster by ring name"}},
      {"ZPG's first five by ring name", 5, false, {}},
      {"none", 0, false, {}},
  };
  for (const Case& c : cases) {
    std::set<std::size_t> opening;  // the workers planted with an opener of style and town
    const auto opener = FindingsWithTexts("opener", [&](const Roster& r, std::size_t i, std::size_t) {
      if (opening.empty() && c.zpg > 0) {
        std::vector<std::size_t> zpg;
        for (std::size_t k = 0; k < r.size(); ++k)
          if (test::IsActiveWrestler(r, k) && r.promotion[k] == "ZPG") zpg.push_back(k);
        std::sort(zpg.begin(), zpg.end(), [&](std::size_t x, std::size_t y) { return NameLess(r.names[x], r.names[y]); });
        opening.insert(zpg.begin(), zpg.begin() + static_cast<std::ptrdiff_t>(c.zpg));
      }
      const bool opens = c.all || opening.count(i);
      return (opens ? std::string(r.gender[i] == "Female" ? "She" : "He") + " is a technician from Salt Creek. " : "") + r.names[i] + " keeps bees.";
    });
    EXPECT_EQ(opener.empty(), c.named.empty()) << c.what << ":\n" << Joined(opener);
    for (const std::string& named : c.named) EXPECT_TRUE(Contains(Joined(opener), named)) << c.what << ": " << named << " not named in\n" << Joined(opener);
    if (!c.all) {
      EXPECT_FALSE(Contains(Joined(opener), "active wrestlers' descriptions open")) << c.what << ":\n" << Joined(opener);
    }
  }
}

// The tables of the rules are read as the generator writes them: each limit the checks read, one
// row of FRAMES to each template, of a kind, facts and a sentence before that the rules know; a
// frame of hearsay carries nothing the profile shows beside it, a frame of emphasis only what ranks
// a worker; each finisher verb fits kinds of finisher. What is missing or wrong is named.
TEST(ShippedDescriptions, TheRulesTablesAreReadAsTheGeneratorWritesThem) {
  const std::vector<std::string> shape = {
      "DESC_OPEN = [\"{He} {vp}.\"]",
      "DESC_BODY = [\"Above all, {he} {vp}.\", \"Word has it that {he} {vp}.\", \"Known for {his} {np}, {he} {vp}.\", \"In the ring, {he} {vp}.\"]",
      "CLAIMS = [(\"vp\", \"can talk a crowd into a frenzy\", \"micskills\", \"at least\", 80),",
      "          (\"vp\", \"has the size to stand up to anybody\", \"weight\", \"is\", \"Heavy\"),",
      "          (\"vp\", \"ends it with one move\", \"FinisherType\", \"is\", \"p\"),",
      "          (\"vp\", \"works the mat\", \"ringstyle\", \"is\", \"Technical\"),",
      "          (\"np\", \"way with words\", \"micskills\", \"at least\", 80),",
      "          (\"vp\", \"swears by the {finisher}\", \"finisher\", \"is\", \"his own\")]",
      "DESC_LIMITS = {",
      "    \"most texts of a phrase\": 20,",
      "    \"run\": 10,",
      "    \"most texts of a phrase in a run\": 2,",
      "    \"most texts of a sentence\": 4,",
      "    \"most texts of a sentence in a run\": 1,",
      "    \"length share\": 2,",
      "    \"longest\": 300,",
      "    \"hearsay draw\": 40,",
      "    \"tenth\": 10,",
      "    \"opener share\": 50,",
      "    \"ring work\": 85,",
      "    \"small words\": \"a the he is\",",
      "    \"pronouns\": \"he she her\",",
      "}",
      "READING_NAMES = {",
      "    \"town\": [\"Port Marrow\", \"Marrow\"],",
      "    \"finisher\": [\"Iron Lariat\"],",
      "}",
      "READING = [",
      "    (\"She hits the Iron Lariat in Port Marrow-side\", \"he hits the {finisher} in {town}-side\"),",
      "]",
      "FRAME_KINDS = [\"plain\", \"emphasis\", \"hearsay\", \"connector\", \"joined\"]",
      "SHOWN_FACTS = [\"weight\", \"retire+\", \"retire-\", \"base\", \"finisher-name\"]",
      "FRAMES = [",
      "    (\"{He} {vp}.\", \"plain\", \"any\", \"any\"),",
      "    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+\", \"any\"),",
      "    (\"Word has it that {he} {vp}.\", \"hearsay\", \"micskills+ style\", \"same\"),",
      "    (\"Known for {his} {np}, {he} {vp}.\", \"joined\", \"micskills+\", \"any\"),",
      "    (\"In the ring, {he} {vp}.\", \"plain\", \"now style\", \"any\"),",
      "]",
      "JOINED = [",
      "    (\"way with words\", \"can talk a crowd into a frenzy\"),",
      "    (\"{town}\", \"works the mat\"),",
      "]",
      "CANNOT_STAND_TOGETHER = [",
      "    (\"works the mat\", \"finisher-name\"),",
      "]",
      "FINISHER_VERBS = [",
      "    (\"hit\", \"p t\"),",
      "    (\"lock in\", \"s\"),",
      "]",
      "NEVER_CLAIMED = [\"wins most nights\"]",
      "SAME_FACT = [",
      "    (\"finisher-name\", \"finisher-kind\"),",
      "    (\"micskills+\", \"style Technical\"),",
      "]",
      "ELABORATIONS = [",
      "    (\"finisher-kind\", \"swears by the {finisher}\"),",
      "]",
  };
  // Each case: lines of the shape replaced (by nothing: dropped; by two: "\n" between), and what is named.
  struct Case { const char* what; std::map<std::string, std::string> replaced; std::vector<std::string> expected; };
  const Case cases[] = {
      {"the generator's shape", {}, {}},
      {"a limit missing, and one that is no whole number",
       {{"    \"run\": 10,", ""}, {"    \"tenth\": 10,", "    \"tenth\": \"ten\","}},
       {"DESC_LIMITS has no whole number \"run\"", "DESC_LIMITS has no whole number \"tenth\""}},
      {"no tables of the rules",
       {{"DESC_LIMITS = {", "LIMITS = {"}, {"FRAMES = [", "FRAME_ROWS = ["}, {"FINISHER_VERBS = [", "VERBS = ["},
        {"NEVER_CLAIMED = [\"wins most nights\"]", ""}, {"SAME_FACT = [", "FACTS = ["}, {"ELABORATIONS = [", "MORE = ["},
        {"READING_NAMES = {", "NAMES = {"}, {"READING = [", "READ = ["}, {"FRAME_KINDS = [\"plain\", \"emphasis\", \"hearsay\", \"connector\", \"joined\"]", ""},
        {"SHOWN_FACTS = [\"weight\", \"retire+\", \"retire-\", \"base\", \"finisher-name\"]", ""}, {"JOINED = [", "PAIRS = ["},
        {"CANNOT_STAND_TOGETHER = [", "APART = ["}},
       {"no DESC_LIMITS read", "no FRAMES read", "no FINISHER_VERBS read", "no NEVER_CLAIMED read", "no SAME_FACT read", "no ELABORATIONS read",
        "no READING_NAMES read", "no READING read", "no FRAME_KINDS read", "no SHOWN_FACTS read", "no JOINED read", "no CANNOT_STAND_TOGETHER read",
        "DESC_LIMITS has no whole number \"opener share\"", "DESC_LIMITS has no whole number \"ring work\"",
        "DESC_LIMITS has no whole number \"most texts of a phrase\"", "DESC_LIMITS has no whole number \"run\"",
        "DESC_LIMITS has no whole number \"most texts of a phrase in a run\"", "DESC_LIMITS has no whole number \"most texts of a sentence\"",
        "DESC_LIMITS has no whole number \"most texts of a sentence in a run\"",
        "DESC_LIMITS has no whole number \"length share\"", "DESC_LIMITS has no whole number \"longest\"",
        "DESC_LIMITS has no whole number \"hearsay draw\"", "DESC_LIMITS has no whole number \"tenth\"", "DESC_LIMITS has no \"small words\"",
        "DESC_LIMITS has no \"pronouns\"",
        "the template \"{He} {vp}.\" has no row of FRAMES", "the template \"Above all, {he} {vp}.\" has no row of FRAMES",
        "the template \"Word has it that {he} {vp}.\" has no row of FRAMES", "the template \"Known for {his} {np}, {he} {vp}.\" has no row of FRAMES",
        "the template \"In the ring, {he} {vp}.\" has no row of FRAMES"}},
      {"a pair of no phrases of their slots, what cannot stand beside no fact, a joining frame without its slots, a share over a hundred, "
       "\"now\" beside \"any\"",
       {{"    (\"way with words\", \"can talk a crowd into a frenzy\"),", "    (\"can talk a crowd into a frenzy\", \"way with words\"),\n    (\"{town}\", \"juggles\"),"},
        {"    (\"works the mat\", \"finisher-name\"),", "    (\"works the mat\", \"charm+\"),"},
        {"    (\"In the ring, {he} {vp}.\", \"plain\", \"now style\", \"any\"),", "    (\"In the ring, {he} {vp}.\", \"joined\", \"style\", \"any\"),"},
        {"    (\"{He} {vp}.\", \"plain\", \"any\", \"any\"),", "    (\"{He} {vp}.\", \"plain\", \"now any\", \"any\"),"},
        {"    \"opener share\": 50,", "    \"opener share\": 150,"}},
       {"JOINED's row of \"can talk a crowd into a frenzy\" is not a phrase of \"np\" or the town", "JOINED's row of \"{town}\" is not",
        "CANNOT_STAND_TOGETHER's row of \"works the mat\" is not a phrase of CLAIMS and a phrase or a fact",
        "FRAMES' row of \"In the ring, {he} {vp}.\", a frame that joins, has no \"{vp}\" to join to one",
        "FRAMES' row of \"{He} {vp}.\" carries \"any\", no fact", "FRAMES' row of \"{He} {vp}.\" carries \"now\", no fact",
        "DESC_LIMITS' \"opener share\" is no percentage"}},
      {"a template without a row, a row without a template, a row twice",
       {{"    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+\", \"any\"),",
         "    (\"Beyond that, {he} {vp}.\", \"connector\", \"any\", \"any\"),\n    (\"{He} {vp}.\", \"plain\", \"any\", \"any\"),"}},
       {"the template \"Above all, {he} {vp}.\" has no row of FRAMES", "FRAMES' row of \"Beyond that, {he} {vp}.\" is of no template",
        "FRAMES' row of \"{He} {vp}.\" stands twice"}},
      {"hearsay of what the profile shows, emphasis of a word",
       {{"    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+\", \"any\"),",
         "    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+ style weight\", \"any\"),"},
        {"    (\"Word has it that {he} {vp}.\", \"hearsay\", \"micskills+ style\", \"same\"),",
         "    (\"Word has it that {he} {vp}.\", \"hearsay\", \"any\", \"same\"),"}},
       {"FRAMES' row of \"Above all, {he} {vp}.\", a frame of emphasis, carries style weight, which rank nobody",
        "FRAMES' row of \"Word has it that {he} {vp}.\", a frame of hearsay, carries base finisher-name weight, which the profile shows beside it"}},
      {"a kind, a fact and a sentence before that the rules do not know, a row short of a column",
       {{"    (\"{He} {vp}.\", \"plain\", \"any\", \"any\"),", "    (\"{He} {vp}.\", \"rumour\", \"charm+\", \"any same\"),"},
        {"    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+\", \"any\"),", "    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+\"),"}},
       {"FRAMES' row of \"{He} {vp}.\" is of the kind \"rumour\"", "FRAMES' row of \"{He} {vp}.\" carries \"charm+\", no fact of a claim",
        "FRAMES' row of \"{He} {vp}.\" after \"any\", no fact of a claim", "FRAMES' row of \"{He} {vp}.\" after \"same\", no fact of a claim",
        "FRAMES' row of \"Above all, {he} {vp}.\" is not (template, kind, carries, after)",
        "the template \"Above all, {he} {vp}.\" has no row of FRAMES"}},
      {"emphasis of a weakness, one fact by a name no claim tells, an elaboration of another fact and of no phrase",
       {{"    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+\", \"any\"),",
         "    (\"Above all, {he} {vp}.\", \"emphasis\", \"micskills+ micskills-\", \"any\"),"},
        {"    (\"finisher-name\", \"finisher-kind\"),", "    (\"finisher-name\", \"charm+\"),"},
        {"    (\"micskills+\", \"style Technical\"),", "    (\"weight\", \"style Juggler\"),"},
        {"    (\"finisher-kind\", \"swears by the {finisher}\"),",
         "    (\"micskills+\", \"has the size to stand up to anybody\"),\n    (\"finisher-kind\", \"juggles\"),"}},
       {"FRAMES' row of \"Above all, {he} {vp}.\", a frame of emphasis, carries micskills-, weaknesses, which are told plainly",
        "SAME_FACT's row of \"finisher-name\" is not two facts of the claims or more",
        "SAME_FACT's row of \"weight\" is not two facts of the claims or more",
        "ELABORATIONS' row of \"has the size to stand up to anybody\" tells weight, not more of micskills+",
        "ELABORATIONS' row of \"juggles\" is not a fact of the claims and a phrase of CLAIMS"}},
      {"a reading row read otherwise, a row short of its words, names of no kind",
       {{"    (\"She hits the Iron Lariat in Port Marrow-side\", \"he hits the {finisher} in {town}-side\"),",
         "    (\"She hits the Iron Lariat in Port Marrow-side\", \"he hits the {finisher} in {town} side\"),\n    (\"Her own\",),"},
        {"    \"finisher\": [\"Iron Lariat\"],", "    \"hall\": [\"Iron Lariat\"],"}},
       {"READING's row \"She hits the Iron Lariat in Port Marrow-side\" reads as \"he hits the iron lariat in {town}-side\", not \"he hits the {finisher} in {town} side\"",
        "READING's row of \"Her own\" is not (text, words)", "READING_NAMES' row of \"hall\" is not \"town\" or \"finisher\" and names"}},
      {"a finisher verb of no kind, one without its kinds", {{"    (\"hit\", \"p t\"),", "    (\"hit\", \"p x\"),"}, {"    (\"lock in\", \"s\"),", "    (\"lock in\",),"}},
       {"FINISHER_VERBS' row of \"hit\" is not a verb", "FINISHER_VERBS' row of \"lock in\" is not a verb"}},
  };
  for (const Case& c : cases) {
    test::ScratchFolder scratch;
    const fs::path source = scratch.path() / "descriptions.py";
    std::vector<std::string> text;
    for (const std::string& line : shape) {
      const auto r = c.replaced.find(line);
      if (r == c.replaced.end()) text.push_back(line);
      else if (!r->second.empty()) text.push_back(r->second);
    }
    std::ofstream(source) << Joined(text);
    const DescriptionSource s = ReadDescriptionSource(source);
    ASSERT_TRUE(s.problems.empty()) << c.what << ":\n" << Joined(s.problems);
    const DescriptionRules read = ReadDescriptionRules(source, s);
    EXPECT_EQ(read.problems.size(), c.expected.size()) << c.what << ":\n" << Joined(read.problems);
    for (const std::string& expected : c.expected)
      EXPECT_TRUE(std::any_of(read.problems.begin(), read.problems.end(), [&](const std::string& p) { return Contains(p, expected); }))
          << c.what << ": " << expected << " not named in\n" << Joined(read.problems);
    if (!c.expected.empty()) continue;
    EXPECT_EQ(read.Limit("run"), 10);
    EXPECT_EQ(read.Limit("tenth"), 10);
    EXPECT_EQ(read.smallWords, (std::set<std::string>{"a", "the", "he", "is"}));
    EXPECT_EQ(read.pronouns, (std::vector<std::string>{"he", "she", "her"}));
    EXPECT_EQ(read.readingTowns, (std::set<std::string>{"Port Marrow", "Marrow"}));
    EXPECT_EQ(read.readings.size(), 1u);
    EXPECT_EQ(read.Limit("most texts of a phrase in a run"), 2);
    ASSERT_EQ(read.frames.size(), 5u);
    EXPECT_TRUE(read.frames.at("In the ring, {he} {vp}.").carries.count("now"));
    EXPECT_EQ(read.joined, (std::set<std::pair<std::string, std::string>>{{"way with words", "can talk a crowd into a frenzy"},
                                                                         {"{town}", "works the mat"}}));
    EXPECT_EQ(read.cannotStandTogether, (std::vector<std::pair<std::string, std::string>>{{"works the mat", "finisher-name"}}));
    EXPECT_EQ(read.Limit("opener share"), 50);
    const Frame& hearsay = read.frames.at("Word has it that {he} {vp}.");
    EXPECT_EQ(hearsay.kind, "hearsay");
    EXPECT_EQ(hearsay.carries, (std::set<std::string>{"micskills+", "style"}));
    EXPECT_EQ(hearsay.after, (std::set<std::string>{"same"}));
    EXPECT_EQ(read.finisherVerbs, (std::vector<std::pair<std::string, std::set<std::string>>>{{"hit", {"p", "t"}}, {"lock in", {"s"}}}));
    EXPECT_EQ(read.neverClaimed, std::vector<std::string>{"wins most nights"});
    EXPECT_EQ(read.FactKey("finisher-kind"), "finisher-name");
    EXPECT_EQ(read.FactKey("micskills+"), "micskills+");
    EXPECT_EQ(read.FactKey("style", "Technical"), "micskills+");  // a technician's style phrases and his mic: one fact here
    EXPECT_EQ(read.FactKey("style", "Big Man"), "style");
    EXPECT_EQ(read.FactKey("style"), "style");
    EXPECT_EQ(read.elaborations, (std::set<std::pair<std::string, std::string>>{{"finisher-kind", "swears by the {finisher}"}}));
  }
}

// A phrase is three words in a row, read across punctuation, each once, where one word at least is
// more than a small word; a word is a run of letters, quotes and dashes, in any case, every pronoun
// reads as "he", and a town of the halls and a finisher (the longest name first) as one word each.
TEST(ShippedDescriptions, APhraseIsThreeWordsThatSaySomething) {
  const std::set<std::string> small = {"a", "an", "the", "he", "is", "of", "in", "it", "for", "known"};
  const TextWords words({"Port Marrow", "Marrow", "Copperton"}, {"Iron Lariat"}, {"he", "she", "him", "his", "her", "hers"});
  struct Case { const char* text; std::set<std::string> phrases; };
  const Case cases[] = {
      {"He is a brash big man.", {"is a brash", "a brash big", "brash big man"}},
      {"Learned the trade. The trade is hard", {"learned the trade", "the trade the", "trade the trade", "the trade is", "trade is hard"}},
      {"A working men's club - sold-out, 'every' night", {"a working men's", "working men's club", "men's club sold-out",
                                                          "club sold-out every", "sold-out every night"}},
      {"Won 3 TITLES in 2019", {"won titles in"}},
      {"Known for his... it is the one", {"is the one"}},
      {"He is a", {}},
      {"Two words", {}},
      {"She paints her own boots, hers alone", {"he paints he", "paints he own", "he own boots", "own boots he", "boots he alone"}},
      {"A Copperton-trained brawler from Port Marrow", {"a {town}-trained brawler", "{town}-trained brawler from", "brawler from {town}"}},
      {"Hits the Iron Lariat in Marrow", {"hits the {finisher}", "the {finisher} in", "{finisher} in {town}"}},
      {"Coppertonian iron lariats", {"coppertonian iron lariats"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextPhrases(words(c.text), small), c.phrases) << c.text;
  // Counted once a text.
  EXPECT_EQ(PhraseCounts(std::vector<std::string>{"A big man, a big man.", "a BIG man who", "no"}, words, small),
            (std::map<std::string, int>{{"a big man", 2}, {"big man a", 1}, {"man a big", 1}, {"big man who", 1}}));
}

// The claims table is read as the generator writes it, one claim to a line, and a sentence is read
// back into the template and the phrases that made it. A line that is not one claim of a slot, a
// figure of the roster and a value it can hold, a placeholder nothing fills and a missing table are
// named.
TEST(ShippedDescriptions, TheClaimsTableIsReadAsTheGeneratorWritesIt) {
  const std::vector<std::string> templates = {"DESC_OPEN = [\"{A} {style} from {town}, {he} {vp}.\",",
                                              "             \"Known for {his} {np}, {he} {vp}.\"]",
                                              "DESC_BODY = [\"{He} {vp}.\"]", "STYLE_NOUN = {\"Technical\": \"technician\"}"};
  const std::vector<std::string> shape = {
      "CLAIMS = [", "    (\"town\", \"{town}\", \"base\", \"is\", \"the town's country\"),",
      "    (\"vp\", \"can talk a crowd into a frenzy\", \"micskills\", \"at least\", 80),",
      "        (\"can talk a crowd into a frenzy\", \"retire\", \"at least\", 9),",
      "    # two lines of one phrase: either holds", "    (\"np\", \"aerial daring\", \"ringstyle\", \"is\", \"High Flyer\"),",
      "    (\"np\", \"aerial daring\", \"ringstyle\", \"is\", \"Cruiserweight\"),",
      "    (\"vp\", \"finishes with the {finisher}\", \"finisher\", \"is\", \"his own\"),", "]", "CLAIMS_AS_WRITTEN = [\"pop\", \"base\"]"};
  // Each case: the tables after the templates, what is named, and the claims module beside them.
  struct Case { const char* what; std::vector<std::string> tables; std::vector<std::string> expected; std::vector<std::string> module = {}; };
  const Case cases[] = {
      {"the generator's shape", shape, {}},
      {"the generator's shape, its claims in a module of their own", {}, {}, shape},
      {"a table in both files, a line of the module that is not one claim", {"CLAIMS_OF_A_RUNNING_CAREER = [\"is charming\"]"},
       {"descriptions.py: CLAIMS_OF_A_RUNNING_CAREER stands in description_claims.py as well",
        "description_claims.py: the CLAIMS line \"vp, is charming, charm, at least, 60\"", "no CLAIMS read"},
       {"CLAIMS = [(\"vp\", \"is charming\", \"charm\", \"at least\", 60)]", "CLAIMS_OF_A_RUNNING_CAREER = [\"is charming\"]"}},
      {"lines that are not one claim",
       {"CLAIMS = [", "    (\"vp\", \"is charming\", \"charm\", \"at least\", 60),", "    (\"vp\", \"is crafty\", \"charisma\", \"at least\", \"lots\"),",
        "    (\"vp\", \"talks\", \"micskills\", \"is\", 60),", "    (\"adj\", \"crafty\", \"charisma\", \"at least\", 60),",
        "    (\"vp\", \"is middling\", \"weight\", \"is\", \"Medium\"),",
        "    (\"vp\", \"wins\", \"ent\", \"at least\", 60), (\"vp\", \"loses\", \"ent\", \"at most\", 40),", "]",
        "CLAIMS_AS_WRITTEN = [\"pop\", \"fame\"]"},
       {"the CLAIMS line \"vp, is charming, charm, at least, 60\" is not one claim", "the CLAIMS line \"vp, is crafty, charisma, at least, lots\"",
        "the CLAIMS line \"vp, talks, micskills, is, 60\"", "the CLAIMS line \"adj, crafty, charisma, at least, 60\"",
        "the CLAIMS line \"vp, is middling, weight, is, Medium\"", "the CLAIMS line \"vp, wins, ent, at least, 60, vp, loses, ent, at most, 40\"",
        "no CLAIMS read", "CLAIMS_AS_WRITTEN names fame, no figure of the roster"}},
      {"a floor of a misspelt phrase, a floor of no figure, a fact told by two figures",
       {"CLAIMS = [(\"vp\", \"rarely has a bad night\", \"ent\", \"at least\", 85),", "    (\"rarely has a bad nigth\", \"retire\", \"at least\", 9),",
        "    (\"rarely has a bad night\", \"years\", \"at least\", 9),", "    (\"vp\", \"rarely has a bad night\", \"retire\", \"at least\", 9)]"},
       {"the CLAIMS floor \"rarely has a bad nigth, retire, at least, 9\" names no phrase of CLAIMS",
        "the CLAIMS line \"rarely has a bad night, years, at least, 9\" is not one claim",
        "\"rarely has a bad night\" tells retire as well as ent"}},
      {"a placeholder nothing fills", {"CLAIMS = [(\"vp\", \"is {adj}\", \"ent\", \"at least\", 60)]"},
       {"the CLAIMS phrase \"is {adj}\" has {adj}, which nothing fills"}},
      {"no claims", {"CLAIMS_NOTHING = [\"crafty\"]"}, {"no CLAIMS read"}},
  };
  for (const Case& c : cases) {
    test::ScratchFolder scratch;
    const fs::path source = scratch.path() / "descriptions.py";
    std::vector<std::string> text = templates;
    text.insert(text.end(), c.tables.begin(), c.tables.end());
    std::ofstream(source) << Joined(text);
    if (!c.module.empty()) std::ofstream(test::ClaimsModule(source)) << Joined(c.module);
    const DescriptionSource read = ReadDescriptionSource(source);
    EXPECT_EQ(read.problems.size(), c.expected.size()) << c.what << ":\n" << Joined(read.problems);
    for (const std::string& expected : c.expected)
      EXPECT_TRUE(std::any_of(read.problems.begin(), read.problems.end(), [&](const std::string& p) { return Contains(p, expected); }))
          << c.what << ": " << expected << " not named in\n" << Joined(read.problems);
    if (!c.expected.empty()) continue;
    ASSERT_EQ(read.claims.size(), 4u) << c.what;
    EXPECT_EQ(read.claims.at("can talk a crowd into a frenzy").front().value, "80");
    EXPECT_EQ(read.claims.at("can talk a crowd into a frenzy").back().figure, "retire");  // its floor, in its slot
    EXPECT_EQ(read.claims.at("can talk a crowd into a frenzy").back().slot, "vp");
    EXPECT_EQ(read.claims.at("aerial daring").size(), 2u);
    EXPECT_EQ(read.slots.at("vp"), (std::vector<std::string>{"can talk a crowd into a frenzy", "finishes with the {finisher}"}));
    EXPECT_EQ(read.openers.size(), 2u);
    EXPECT_EQ(read.asWritten, (std::set<std::string>{"base", "pop"}));
    // A sentence is read back into its parts: the phrases and what the placeholders took.
    const DescriptionReader reader(read, {{"Shiraoka", "Japan"}, {"Salt Creek", "USA"}}, {"Iron Lariat"});
    const auto parts = reader.Sentence("A technician from Shiraoka, she finishes with the Iron Lariat.");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->tmpl, "{A} {style} from {town}, {he} {vp}.");
    std::vector<std::string> read_back;
    for (const Part& p : parts->parts) read_back.push_back(p.slot + ":" + p.phrase + p.took);
    EXPECT_EQ(read_back, (std::vector<std::string>{"town:Shiraoka", "vp:finishes with the {finisher}", "finisher:Iron Lariat"}));
    EXPECT_FALSE(reader.Sentence("A technician from Shiraoka, she can talk a crowd into a frenzy!"));
    EXPECT_FALSE(reader.Sentence("Known for her aerial daring, she is charming."));
  }
}

}  // namespace
}  // namespace tb

#pragma once
// What a description is held to beyond the truth of its claims, read from the generator's own
// tables (tools/descriptions.py) as the claims are: the limits the texts are written to, what each
// template's frame may carry, the verbs a finisher takes and the claims no text makes; and the
// words a text is counted in, side by side with the others.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/description_claims.h"

namespace tb::test {

// Where a phrase stands in a text as whole words.
bool NamesPhrase(const std::string& text, const std::string& phrase);
// The same without regard to letter case.
bool NamesPhraseInAnyCase(const std::string& text, const std::string& phrase);

// The items, space-separated, as the tables list facts ("style weight pop+").
std::string Listed(const std::set<std::string>& items);
// Words space-separated, in their order, as the tables list a text's reading.
std::string Spaced(const std::vector<std::string>& words);

// What a phrase of the claims table tells of its worker, by its first line: "style", "weight",
// "base", "finisher-name" (his finisher by name), "finisher-kind", or a figure that is a number with
// "+" for a claim of at least and "-" for one of at most ("micskills+", "retire-").
std::string FactOf(const Claim& first);
// A fact of a skill or of the draw, which can be ranked among the wrestlers: the only kind a frame
// of emphasis may carry. The years left rank nobody: they are a word of the profile's, as a style is.
bool IsRankedFact(const std::string& fact);

// A row of FRAMES: what a template's frame claims (its kind), the facts its phrase slots may
// carry, and those one of which the sentence before must carry ("same": the fact this one
// carries). "any" stands alone for every fact.
struct Frame {
  std::string kind;
  std::set<std::string> carries, after;
};

// The tables of the descriptions' rules.
struct DescriptionRules {
  std::map<std::string, std::string> limits;                                 // DESC_LIMITS
  std::map<std::string, Frame> frames;                                       // FRAMES, by template
  std::set<std::string> frameKinds;                                          // FRAME_KINDS: the kinds a row may be of
  std::set<std::string> shownFacts;                                          // SHOWN_FACTS: what the profile shows beside a text
  std::vector<std::pair<std::string, std::set<std::string>>> finisherVerbs;  // FINISHER_VERBS: verb, the kinds it fits
  std::vector<std::string> neverClaimed;                                     // NEVER_CLAIMED
  std::map<std::string, std::string> sameFact;                               // SAME_FACT: a fact, or "style <style>" -> its row's first
  std::set<std::pair<std::string, std::string>> elaborations;                // ELABORATIONS: (fact told first, phrase)
  std::set<std::pair<std::string, std::string>> joined;                      // JOINED: (a phrase of "np" or "{town}", a phrase of "vp")
  std::vector<std::pair<std::string, std::string>> cannotStandTogether;      // CANNOT_STAND_TOGETHER: (phrase, phrase or fact)
  std::set<std::string> smallWords;                                          // DESC_LIMITS' "small words"
  std::vector<std::string> pronouns;                                         // DESC_LIMITS' "pronouns", each read as the first
  std::vector<std::pair<std::string, std::string>> readings;                 // READING: a text, and the words it reads as
  std::set<std::string> readingTowns, readingFinishers;                      // READING_NAMES: the names the rows are read with
  std::vector<std::string> problems;  // what is wrong with the tables themselves

  // A limit of DESC_LIMITS that is a whole number; 0 when the table lacks it (named in `problems`).
  long long Limit(const std::string& name) const;
  // A fact as a text tells it once: the facts of a row of SAME_FACT by the row's first (his finisher
  // by name and by kind are one fact); his style, of a worker of the ring style `style`, as the row
  // naming "style <style>" (a hardcore brawler's style and his Hardcore figure are one fact).
  std::string FactKey(const std::string& fact, const std::string& style = "") const;
};

// Reads the rules' tables beside the templates and claims `s` read from the same source. Each
// limit the checks read must stand in DESC_LIMITS, each template of DESC_OPEN and DESC_BODY must
// have one row of FRAMES and each row a template, of a kind of FRAME_KINDS, facts and sentence
// before that the rules know; a row of hearsay carries no figure the profile shows beside it
// (SHOWN_FACTS: weight, years left, a town, a finisher's name) and a row of emphasis only a strength
// that ranks. Each fact of
// SAME_FACT is one the claims tell, or "style" and a ring style they name; each row of ELABORATIONS
// is a phrase of the claims that tells the fact it follows, by one of its names. Each row of JOINED
// is a phrase of "np" or the town before a phrase of "vp" (a frame of the kind "joined" has the
// slots for them), each of CANNOT_STAND_TOGETHER a phrase and a phrase or a fact. A frame's
// "carries" may name "now" besides its facts (it carries no claim told of the past). Each row of
// READING is a text and its words, and TextWords reads it so.
DescriptionRules ReadDescriptionRules(const std::filesystem::path& source, const DescriptionSource& s);

// The words of a text as texts are counted side by side, as READING in tools/descriptions.py
// defines them: lower-cased runs of letters, ' and -, parted by anything else, a quote or dash at a
// word's ends left off; a town or finisher's name, the longest first, read as one word ("{town}",
// "{finisher}") where it starts a word and no letter follows it, the rest of its word kept; each
// pronoun read as the first of `pronouns`.
class TextWords {
 public:
  TextWords(const std::set<std::string>& towns, const std::set<std::string>& finishers, const std::vector<std::string>& pronouns);
  std::vector<std::string> operator()(const std::string& text) const;

 private:
  std::vector<std::pair<std::string, std::string>> names_;  // a name lowered, and the word it reads as; the longest first
  std::set<std::string> pronouns_;
  std::string pronoun_;  // what each of them reads as
};

// The phrases of a text's words: three in a row, each once, but for three small words together.
std::set<std::string> TextPhrases(const std::vector<std::string>& words, const std::set<std::string>& smallWords);

}  // namespace tb::test

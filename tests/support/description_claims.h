#pragma once
// The wrestlers' descriptions read back against the tables the generator writes them from
// (tools/descriptions.py and the claims module beside it, read from there so that the generator and
// the checks cannot drift apart): its sentence templates and its claims table, each claim a phrase
// and what it says of a worker's figures. The description check holds the shipped pack to them; the season harness holds the
// descriptions to the figures five years of play leave.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/listfile.h"
#include "data/roster.h"

namespace tb::test {

// The world generator's source beside the assets it writes, and that of the descriptions beside it.
std::filesystem::path GeneratorSource();
std::filesystem::path DescriptionsSource();
// The module beside a descriptions source that holds what each phrase claims (CLAIMS and its lists).
std::filesystem::path ClaimsModule(const std::filesystem::path& source);

// The tables of a generator's source: each `NAME = [` or `NAME = {` at the start of a line to the
// line that closes its bracket, a line as its items (the quoted strings and the bare whole numbers,
// in order). One entry to a line, as the claims table is written, reads as one line of items.
// Brackets inside quotes ("{adj}") are text.
std::map<std::string, std::vector<std::vector<std::string>>> SourceTables(const std::filesystem::path& source);
// The tables of a descriptions source and of its claims module, where there is one, as one; a table
// that stands in both files is named in `problems`, and `files` gives each table's file by name.
std::map<std::string, std::vector<std::vector<std::string>>> DescriptionTables(const std::filesystem::path& source,
                                                                               std::vector<std::string>* problems = nullptr,
                                                                               std::map<std::string, std::string>* files = nullptr);

// A line of the generator's claims table (CLAIMS): where its phrase stands in a template (its slot),
// the phrase, the figure it claims, how ("at least" or "at most" a number, or "is" a word) and the
// value. A phrase's fact is told by its first lines; a floor under them, written without the slot,
// only keeps it true, and is read in the slot of its phrase. Two lines claim for a placeholder: the
// town a text names lies in its worker's base country, and the finisher it names is his own.
struct Claim {
  std::string slot, phrase, figure, relation, value;
};
inline constexpr const char* kTownsCountry = "the town's country";
inline constexpr const char* kHisOwn = "his own";

// What a description may say of its worker, as the generator's source has it.
struct DescriptionSource {
  std::vector<std::string> openers, bodies;                // DESC_OPEN, DESC_BODY
  std::map<std::string, std::vector<Claim>> claims;         // phrase -> its claims, in the table's order
  std::map<std::string, std::vector<std::string>> slots;    // slot -> its phrases, in the table's order
  std::map<std::string, std::string> styleNouns;            // ring style -> its noun (STYLE_NOUN)
  std::set<std::string> asWritten;                          // CLAIMS_AS_WRITTEN: figures read as they stood
  std::set<std::string> toldOfPast;                         // CLAIMS_TOLD_OF_PAST: draw and In-Ring claims read as they stood
  std::vector<std::string> runningCareer;                   // CLAIMS_OF_A_RUNNING_CAREER: false of a retired worker
  std::vector<std::string> problems;                        // what is wrong with the tables themselves
};

// Reads the templates, the claims table and the style nouns, from the source and its claims module.
// Each claim names a slot (a floor its phrase, which a line before tells), a figure of the roster, a
// relation it can have and a value it can hold; a phrase's fact is of one figure; each template and
// phrase names only placeholders the generator fills.
DescriptionSource ReadDescriptionSource(const std::filesystem::path& source);

// The placeholders of a template or a phrase, in order ("he", "vp", ...), without braces.
std::vector<std::string> Placeholders(const std::string& text);
// The placeholders a phrase of the claims table fills: "vp", "vp2", "np".
bool IsPhraseSlot(const std::string& placeholder);

// The sentences of a text: each ends at ".", "!" or "?" before a blank or the end of the text
// ("New Year's Reckoning." ends one, "9.5" does not).
std::vector<std::string> Sentences(const std::string& text);

// The base country a code line names ("USA", "UK", "Japan", "Other"), "Other" when none.
std::string BaseRegion(const std::string& codeline);

// The towns of a halls file (venues.txt) and the country each lies in.
std::map<std::string, std::string> TownCountries(const List& venues);
// The workers' finishers a text may name ("None" and an empty field are none).
std::set<std::string> Finishers(const Roster& r);

// One piece of a description read back: the phrase of the claims table it came from, or what a
// placeholder took ({town}, {finisher}).
struct Part {
  std::string slot, phrase, took;
};
// A sentence read back: the template that made it ("" for a sentence phrase of the claims table,
// which stands alone) and its parts, in order.
struct SentenceParts {
  std::string tmpl;
  std::vector<Part> parts;
};

// Reads descriptions back into the templates and phrases the generator makes them of. The pronoun
// and article placeholders take either form (a pronoun against the gender and a wrong article are
// named by checks of their own), {style} any style's noun, {town} any town of the halls
// (`townCountries`' towns) and {finisher} any worker's finisher: what they took is then held to the
// worker.
class DescriptionReader {
 public:
  DescriptionReader(const DescriptionSource& s, const std::map<std::string, std::string>& townCountries,
                    const std::set<std::string>& finishers);

  // The template and parts of a whole sentence that a template makes; nothing when none makes it.
  std::optional<SentenceParts> Sentence(const std::string& sentence) const;

  // Every phrase of the claims table that stands in a text, whatever its letter case, each with
  // what its placeholders took there (a claim is named wherever it stands, in a sentence no
  // template makes too).
  std::vector<Part> ClaimsIn(const std::string& text) const;

 private:
  bool Match(const std::string& text, std::size_t at, const std::string& tmpl, std::size_t t, bool low, std::vector<Part>& parts,
             const std::function<bool(std::size_t)>& next) const;

  const DescriptionSource& s_;
  std::map<std::string, std::vector<std::string>> values_, lowValues_;  // placeholder -> what it may take
  std::map<std::string, std::vector<std::string>> lowSlots_;            // the slots' phrases, lowered
  std::vector<std::pair<std::string, std::string>> lowClaims_;          // each claim's phrase, and lowered
};

// A worker's figure by the claims table's name for it ("micskills", "base", "retire", ...).
using Figures = std::function<std::string(const std::string& figure)>;
// Worker `i` of a roster, as the claims read him: an announced retirement is no years left.
Figures FiguresOf(const Roster& r, std::size_t i);

// Whether one line of the claims table holds of a worker's figures (a placeholder's own claim
// aside: what the placeholder took is held to the worker where it stands).
bool ClaimHolds(const Claim& c, const Figures& figure);
// The figures that a phrase's lines name and that none of their lines holds of the worker, in the
// order the lines name them; none when the phrase is true of him.
std::vector<std::string> FiguresDenied(const std::vector<Claim>& claims, const Figures& figure);

// What a worker's figures deny of his description, matched without regard to letter case: a skill
// beyond the claim's bound, a style, weight or finisher he lacks, a town outside his base country
// (`townCountries`: the halls' towns and their countries), somebody else's finisher; a line each,
// with the figure it denies first ("ent": a claim of skill under the In-Ring it needs; "base" for
// a town, "finisher" for somebody else's finisher).
std::map<std::string, std::string> DeniedClaims(const DescriptionSource& s, const DescriptionReader& reader, const std::string& text,
                                      const Figures& figure, const std::map<std::string, std::string>& townCountries);

// A wrestler's description as it was written, with the figures it may be read by as they stood
// then: the draw, the code line (the base country), the years left and In-Ring.
struct Written {
  std::string desc, pop, codeline, retire, ent;
};

// The figures a claim of a description is read by after play: the base and the years left
// (CLAIMS_AS_WRITTEN) as they stood when it was written (`w`); the draw and In-Ring so in a claim
// told of the past (`toldOfPast`: its phrase is one of CLAIMS_TOLD_OF_PAST), and as play left them
// (`now`) in every other; the rest as play left them. `s` must outlive the figures.
Figures AsWrittenFigures(const DescriptionSource& s, const Figures& now, const Written& w, bool toldOfPast);
// What keeps the source from being read so, a line each: a figure of CLAIMS_AS_WRITTEN that is not
// read as written (the draw among them: only the claims told of the past read it so), a phrase of
// CLAIMS_TOLD_OF_PAST that is no claim of the draw or In-Ring in CLAIMS, a phrase of
// CLAIMS_OF_A_RUNNING_CAREER that is no phrase of CLAIMS.
std::vector<std::string> AsWrittenProblems(const DescriptionSource& s);

// The descriptions of a world after play, each worker of `written` whose text is unchanged read
// against the figures `now` holds for him (AsWrittenFigures); a worker who has retired ("R") is
// held besides to no phrase of CLAIMS_OF_A_RUNNING_CAREER. Nothing is read when the source has a
// problem (its own, or AsWrittenProblems).
struct DescriptionsAfterPlay {
  int descriptions = 0, claims = 0;   // the texts read, and the claims' phrases found in them
  std::vector<std::string> denied;    // "<name>: <what>"
  std::vector<std::string> problems;  // the source's

  // What fails the descriptions: the problems, no claim read, and each claim denied.
  std::vector<std::string> Faults() const;
};
DescriptionsAfterPlay ReadDescriptionsAfterPlay(const DescriptionSource& s, const std::map<std::string, Written>& written, const Roster& now,
                                                const std::map<std::string, std::string>& townCountries);

}  // namespace tb::test

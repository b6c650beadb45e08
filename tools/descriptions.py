"""The wrestlers' descriptions: short profiles drawn from each active wrestler's own lasting figures.

world.py calls `Describer` once the world is built. The description check
(tests/data/description_test.cpp) and the season harness read the tables below from this file, and
what each phrase claims from description_claims.py beside it.
"""
import bisect
import re

import description_claims
from description_claims import CLAIMS, CLAIMS_AS_WRITTEN, CLAIMS_OF_A_RUNNING_CAREER, CLAIMS_TOLD_OF_PAST

# A wrestler's description is a short profile of one to three sentences. It says two or three
# things his own lasting figures bear out, chosen from what sets him apart: his strongest or weakest
# skill, his ring style and weight, his finisher, where he learned the trade, how long a career he
# has left, how well he has drawn. It claims nothing of what play changes quickly (his contract, his
# titles, his alignment, his wins and losses), and every other claim keeps a margin, so that it
# still holds after years of play: mic skills and charisma never move in play, ability and hardcore
# drift a point every few months at either end of a career, and the draw is told of the past.
#
# The sentences are made from templates. A template's placeholders:
#   {He} {he} {His} {his} {him} {himself}  the worker's pronoun
#   {A} {a}        the article of the word after it
#   {style}        the noun of his ring style (STYLE_NOUN)
#   {town}         a town of his base country
#   {finisher}     his finisher, by name
#   {vp} {vp2}     a phrase of CLAIMS whose slot is "vp": what he does, after "he" ("can talk a
#                  crowd into a frenzy")
#   {np}           a phrase of CLAIMS whose slot is "np": what he is known for, after "his"
# A phrase of CLAIMS whose slot is "sentence" is a whole sentence of its own. What each template may
# say, and after what, is its row of FRAMES.


# The first sentence of a description. A town is told as a fact of its own, or where it explains
# what he does (a frame of the kind "joined", JOINED); at most DESC_LIMITS' "opener share" of the texts
# open by naming his style or telling where he comes from.
DESC_OPEN = [
    "{He} is {a} {style} from {town}.",
    "Trained in {town}, this {style} {vp}.",
    "{A} {town}-trained {style} who {vp}.",
    "A product of {town}, {he} {vp}.",
    "{He} learned the trade in {town}, and it shows: {he} {vp}.",
    "{He} is {a} {style} who {vp}.",
    "{A} {style} who {vp}.",
    "This {style} {vp}.",
    "{A} {style} by trade, {he} {vp}.",
    "{A} {style} through and through, {he} {vp}.",
    "{A} {style} at heart, {he} {vp}.",
    "As {a} {style}, {he} {vp}.",
    "{He} wrestles as {a} {style}, and {he} {vp}.",
    "Meet {a} {style} who {vp}.",
    "Few who have faced this {style} forget that {he} {vp}.",
    "Every promoter who books this {style} learns that {he} {vp}.",
    "Known for {his} {np}, this {style} {vp}.",
    "Anyone who has shared a ring with {him} knows that {he} {vp}.",
    "Known for {his} {np}, {he} {vp}.",
    "{He} {vp}.",
    "{He} {vp}, and {he} {vp2}.",
    "Word around the business is that {he} {vp}.",
    "If there is one thing to know about {him}, it is that {he} {vp}.",
    "What sets {him} apart is that {he} {vp}.",
    "{He} is the sort of wrestler who {vp}.",
    "Here is someone who {vp}.",
    "Ask around and you will hear that {he} {vp}.",
    "There are few like {him}: {he} {vp}.",
    "In the ring, {he} {vp}.",
    "When the bell rings, {he} {vp}.",
    "With a microphone in hand, {he} {vp}.",
]
# The sentences after the first.
DESC_BODY = [
    "{He} {vp}.",
    "{He} {vp}, and {he} {vp2}.",
    "Those who know {him} say {he} {vp}.",
    "Ask anyone who has faced {him}: {he} {vp}.",
    "Above all, {he} {vp}.",
    "More than anything, {he} {vp}.",
    "It is no secret that {he} {vp}.",
    "Fans know {him} as someone who {vp}.",
    "By all accounts, {he} {vp}.",
    "Opponents learn quickly that {he} {vp}.",
    "{His} opponents will tell you that {he} {vp}.",
    "Crowds have learned that {he} {vp}.",
    "Known for {his} {np}, {he} {vp}.",
    "{He} is known for {his} {np}.",
    "Even so, {he} {vp}.",
    "For all that, {he} {vp}.",
    "In the ring, {he} {vp}.",
    "When the bell rings, {he} {vp}.",
    "With a microphone in hand, {he} {vp}.",
]

# The noun a description names a worker of each ring style by, and only him: the description check holds
# every text to it.
STYLE_NOUN = {"Basic Wrestler": "all-rounder", "Big Man": "big man", "Cruiserweight": "cruiserweight",
              "Hardcore": "hardcore brawler", "High Flyer": "high flyer",
              "Old Heavyweight": "old-school heavyweight", "Powerful": "powerhouse",
              "Technical": "technician"}

# The verbs a text may give a finisher, and the finisher kinds each fits (FinisherType: p an impact
# move for the pin, s a submission, t from the top rope): one hits or lands an impact move and locks
# in a hold. The description check names a verb of this table in a sentence naming a finisher of another
# kind.
FINISHER_VERBS = [
    ("hit", "p t"),
    ("hits", "p t"),
    ("land", "p t"),
    ("lands", "p t"),
    ("lock in", "s"),
    ("locks in", "s"),
    ("locked in", "s"),
    ("tap", "s"),
    ("taps", "s"),
]

# What no text of the world claims, whatever its wording around it: a record of wins and losses,
# which the profile prints beside it and the player's bookings decide.
NEVER_CLAIMED = [
    "wins most nights",
    "wins most of",
    "wins most matches",
    "wins more than",
    "rarely loses",
    "seldom loses",
    "never loses",
    "rarely wins",
    "seldom wins",
    "never wins",
    "loses most",
    "unbeaten",
    "undefeated",
    "winning streak",
    "losing streak",
]

# A text tells each fact in one sentence: two phrases tell one fact when their first lines of CLAIMS
# read one figure in one direction (two strengths of the mic, two of the draw), and the facts of
# each row here are one fact by two names (his finisher by name and by kind). "style X" names the
# phrases of the ring style X of a worker of that style: a hardcore brawler's tables and weapons
# are his taste for a hardcore match, which his Hardcore figure's phrases tell too. Two phrases of
# one fact joined in one sentence ("he A, and he B") tell it twice as well. The description check
# reads this table and the next.
SAME_FACT = [
    ("finisher-name", "finisher-kind"),
    ("hardcore+", "style Hardcore"),
]

# The phrases that may tell more of a fact in a second sentence, after a sentence that told it, as
# something new rather than the same again: (the fact told first, the phrase). His finisher's name
# after its kind, by a phrase that names it and claims no more of it.
ELABORATIONS = [
    ("finisher-kind", "{finisher}"),
    ("finisher-kind", "has made the {finisher} {his} calling card"),
    ("finisher-kind", "saves the {finisher} for the moment that counts"),
]

# What a frame of the kind "joined" may join, as a cause and its effect or a strength and how it shows
# ("Known for his raw strength, he tosses opponents across the ring with one arm"; "Trained in Umibe,
# this technician works the mat with the patience of a scholar"): (what is told first, a phrase of
# the slot "np" or the town, "{town}", and the phrase of the slot "vp" it explains). No frame joins
# two phrases that are not a row here. The description check reads this table.
JOINED = [
    ("grasp of the basics", "keeps {his} offence simple and {his} timing sharp"),
    ("grasp of the basics", "wrestles the fundamentals the way old coaches taught them"),
    ("grasp of the basics", "has a plan for every kind of opponent"),
    ("all-round game", "can fill any spot on a card and make it work"),
    ("all-round game", "rarely looks out of place, whatever the match"),
    ("all-round game", "switches from brawling to mat work without missing a beat"),
    ("all-round game", "is as comfortable on the mat as on {his} feet"),
    ("all-round game", "adapts to whoever stands across from {him}"),
    ("sheer size", "takes up half the ring just standing in it"),
    ("sheer size", "makes a regulation ring look small"),
    ("sheer size", "can end a contest by falling on somebody"),
    ("sheer size", "settles most arguments just by standing up"),
    ("quickness", "never stays still long enough to be caught"),
    ("quickness", "darts in and out before an opponent can set {his} feet"),
    ("quickness", "stays out of reach of anyone heavier"),
    ("quickness", "makes bigger opponents chase {him} around"),
    ("aerial daring", "uses every rope and post as a launch pad"),
    ("aerial daring", "will leap from anything tall enough to climb"),
    ("aerial daring", "takes risks off the top that make the referees wince"),
    ("aerial daring", "makes the front row duck whenever {he} goes airborne"),
    ("street-fighting instinct", "throws punches first and asks questions later"),
    ("street-fighting instinct", "treats the rule book as a list of suggestions"),
    ("old-school grit", "plods forward and lets the other one tire first"),
    ("old-school grit", "grinds opponents down with headlocks and elbows"),
    ("old-school grit", "takes {his} time and makes every hold count"),
    ("raw strength", "lifts opponents as if they weighed nothing"),
    ("raw strength", "tosses opponents across the ring with one arm"),
    ("raw strength", "can press a grown opponent over {his} head"),
    ("raw strength", "slams people who should be too big to lift"),
    ("raw strength", "muscles out of holds that would trap anyone else"),
    ("mat wrestling", "knows a reversal for nearly every hold"),
    ("mat wrestling", "picks an opponent apart one joint at a time"),
    ("mat wrestling", "can turn almost any hold into a counter"),
    ("mat wrestling", "chains holds together like a chess player builds an attack"),
    ("heavy frame", "uses {his} bulk well in the corners"),
    ("heavy frame", "leans {his} full weight on tired opponents"),
    ("heavy frame", "is hard to move once {he} plants {his} feet"),
    ("heavy frame", "puts {his} whole weight behind every move"),
    ("sharp tongue", "has a comeback ready for every heckler"),
    ("sharp tongue", "turns a microphone into a weapon"),
    ("gift for a promo", "can sell a match on words alone"),
    ("gift for a promo", "can talk a crowd into a frenzy"),
    ("gift for a promo", "never needs a script to hold a hall"),
    ("quick wit", "has a comeback ready for every heckler"),
    ("quick wit", "never runs short of something to say"),
    ("star presence", "draws every eye the moment {he} walks out"),
    ("star presence", "could hold an audience by simply standing still"),
    ("star presence", "lights up a room without trying"),
    ("flair for an entrance", "gets a reaction before the bell rings"),
    ("flair for an entrance", "draws every eye the moment {he} walks out"),
    ("natural charm", "lights up a room without trying"),
    ("natural charm", "carries {himself} like a star"),
    ("smooth ring work", "rarely has a bad night"),
    ("smooth ring work", "makes every opponent look better"),
    ("sense of timing", "knows exactly where a match should go"),
    ("sense of timing", "can build a match that keeps a crowd on its feet"),
    ("ring craft", "can carry almost anyone to a good match"),
    ("ring craft", "has a feel for a match that few possess"),
    ("body of work in the ring", "has put on some of the best matches the Circuit has seen"),
    ("body of work in the ring", "has stolen the show on more cards than most can remember"),
    ("record of fine matches", "has turned plenty of ordinary cards into nights to remember"),
    ("record of fine matches", "has stolen the show on more cards than most can remember"),
    ("appetite for punishment", "takes bumps through tables without a second thought"),
    ("appetite for punishment", "seems to enjoy the pain of a weapons match"),
    ("love of weapons", "is at home with a chair in {his} hands"),
    ("love of weapons", "brings {his} own chair to the ring"),
    ("box-office record", "has sold tickets on {his} name alone"),
    ("box-office record", "has headlined more than a few sold-out shows"),
    ("long run of full houses", "has brought {his} own crowd to hall after hall"),
    ("long run of full houses", "has packed halls on quiet weeknights"),
    ("long experience", "knows every shortcut because {he} has taken them all"),
    ("long experience", "has seen most of what the business can throw at a body"),
    ("long experience", "has taught a generation of younger wrestlers a trick or two"),
    ("{town}", "wrestles the fundamentals the way old coaches taught them"),
    ("{town}", "keeps {his} offence simple and {his} timing sharp"),
    ("{town}", "gets through a match on sound basics rather than flash"),
    ("{town}", "works the mat with the patience of a scholar"),
    ("{town}", "wrestles a clean, precise style that purists love"),
    ("{town}", "knows a reversal for nearly every hold"),
    ("{town}", "wrestles the slow, heavy style of an older era"),
    ("{town}", "fights as if the territories never closed"),
    ("{town}", "brings an old-fashioned toughness to a modern card"),
    ("{town}", "grinds opponents down with headlocks and elbows"),
]

# What cannot stand in one text, as one part of it would deny the other: (a phrase, and a phrase or a
# fact by the names of FRAMES). A signature move and "never leans on one trick"; a drawing name and
# one nobody notices; whatever the match, and a match he avoids. The description check reads this
# table.
CANNOT_STAND_TOGETHER = [
    ("never leans on one trick for long", "finisher-name"),
    ("never leans on one trick for long", "needs only one big move to set up a pin"),
    ("never leans on one trick for long", "puts opponents down for the three count with one big move"),
    ("never leans on one trick for long", "ends matches with a single crushing impact move"),
    ("never leans on one trick for long", "Nine times out of ten, {his} finisher is followed by a three count."),
    ("never leans on one trick for long", "{His} matches tend to end with one big impact and a three count."),
    ("rarely looks out of place, whatever the match", "hardcore-"),
    ("There is hardly a style {he} cannot work.", "hardcore-"),
    ("would rather wrestle an hour than talk for a minute", "turns every bout into a sprint"),
    ("could walk through a crowd unnoticed", "pop+"),
    ("is easy to overlook until the bell rings", "pop+"),
    ("does not turn many heads on the way to the ring", "pop+"),
    ("The spotlight has never quite found {him}.", "pop+"),
]

# What each template's frame claims, and so what it may carry: one row to a template of DESC_OPEN and
# DESC_BODY, (template, kind, carries, after). The description check reads this table.
#   kind     "plain"      a frame that claims nothing beyond its facts
#            "emphasis"   rarity or emphasis ("There are few like him:", "Above all,"): only before a
#                         strength in the worker's tenth, the one of his ranked furthest in, and once a
#                         text; a weakness is told plainly
#            "hearsay"    hearsay or reputation ("Word around the business", "Fans know him as"): only
#                         of a worker with a draw of DESC_LIMITS' "hearsay draw" or more at the start,
#                         and never of his weight, his years left, his town or his finisher's name
#            "summing"    sums up ("In short,"): only after a sentence that carries its fact
#            "connector"  joins its sentence to the one before as a contrast ("Even so")
#            "joined"     tells the first of its parts (a phrase of the slot "np", or his town) as what
#                         explains the other (the phrase of "vp"): only a pair of JOINED
#   carries  the facts its phrase slots may carry, "any" for every one: "style", "weight", "base",
#            "finisher-name" (a phrase naming {finisher}), "finisher-kind" (a claim of FinisherType),
#            and a skill, "pop" or "retire" with "+" for a claim of at least, "-" for at most
#            (and "now" for a frame of the present, which carries no claim told of the past)
#   after    the facts one of which the sentence before must carry, "any" for no sentence in
#            particular, "same" for the fact this one carries
# A frame that names the town carries no other claim of the town, and another fact only as what the
# town explains (JOINED). One that speaks for others (hearsay) carries only what those others see:
# his opponents speak of his work, not of his style. "Even so" sets a strength of the show against a
# weakness; "For all that" a weakness of the show against a strength of the show. "Known for" carries
# no finish: its kind told twice reads as the same again, and no worker is known for a move's name
# alone. No frame of emphasis or hearsay carries his weight, his years left, his town or his
# finisher's name, and a frame of emphasis only a strength ranked among the active wrestlers. A
# frame of the ring ("In the ring", "When the bell rings") carries what he does there, and no
# weakness of the hardcore match, which is told of the match spilling out of it; what he does before
# the bell or outside the ring is a sentence of its own.
# The kinds of FRAMES' rows (what each claims is said above), and the facts the profile shows beside a
# text, which no frame of hearsay carries: the description check reads these tables with FRAMES.
FRAME_KINDS = ["plain", "emphasis", "hearsay", "summing", "connector", "joined"]
SHOWN_FACTS = ["weight", "retire+", "retire-", "base", "finisher-name"]
FRAMES = [
    ("{He} is {a} {style} from {town}.", "plain", "any", "any"),
    ("Trained in {town}, this {style} {vp}.", "joined", "style", "any"),
    ("{A} {town}-trained {style} who {vp}.", "joined", "style", "any"),
    ("A product of {town}, {he} {vp}.", "joined", "style", "any"),
    ("{He} learned the trade in {town}, and it shows: {he} {vp}.", "joined", "style", "any"),
    ("{He} is {a} {style} who {vp}.", "plain", "any", "any"),
    ("{A} {style} who {vp}.", "plain", "any", "any"),
    ("This {style} {vp}.", "plain", "any", "any"),
    ("{A} {style} by trade, {he} {vp}.", "plain", "any", "any"),
    ("{A} {style} through and through, {he} {vp}.", "plain", "style", "any"),
    ("{A} {style} at heart, {he} {vp}.", "plain", "style", "any"),
    ("As {a} {style}, {he} {vp}.", "plain", "style", "any"),
    ("{He} wrestles as {a} {style}, and {he} {vp}.", "plain", "style weight", "any"),
    ("Meet {a} {style} who {vp}.", "plain", "style weight base finisher-name finisher-kind ent+ micskills+ charisma+ hardcore+ pop+ retire+ retire-", "any"),
    ("Few who have faced this {style} forget that {he} {vp}.", "hearsay", "finisher-kind ent+ hardcore+", "any"),
    ("Every promoter who books this {style} learns that {he} {vp}.", "hearsay", "style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ pop+", "any"),
    ("Known for {his} {np}, this {style} {vp}.", "joined", "style weight ent+ micskills+ charisma+ hardcore+ pop+ retire-", "any"),
    ("Anyone who has shared a ring with {him} knows that {he} {vp}.", "hearsay", "finisher-kind ent+ ent- hardcore+ hardcore-", "any"),
    ("Known for {his} {np}, {he} {vp}.", "joined", "style weight ent+ micskills+ charisma+ hardcore+ pop+ retire-", "any"),
    ("{He} {vp}.", "plain", "any", "any"),
    ("{He} {vp}, and {he} {vp2}.", "plain", "any", "any"),
    ("Word around the business is that {he} {vp}.", "hearsay", "style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ hardcore- pop+", "any"),
    ("If there is one thing to know about {him}, it is that {he} {vp}.", "emphasis", "ent+ micskills+ charisma+ hardcore+ pop+", "any"),
    ("What sets {him} apart is that {he} {vp}.", "emphasis", "ent+ micskills+ charisma+ hardcore+ pop+", "any"),
    ("{He} is the sort of wrestler who {vp}.", "plain", "now style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ hardcore- pop+", "any"),
    ("Here is someone who {vp}.", "plain", "style weight base finisher-name finisher-kind ent+ micskills+ charisma+ hardcore+ pop+ retire+ retire-", "any"),
    ("Ask around and you will hear that {he} {vp}.", "hearsay", "style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ hardcore- pop+", "any"),
    ("There are few like {him}: {he} {vp}.", "emphasis", "ent+ micskills+ charisma+ hardcore+ pop+", "any"),
    ("In the ring, {he} {vp}.", "plain", "now style weight finisher-kind ent+ ent- hardcore+", "any"),
    ("When the bell rings, {he} {vp}.", "plain", "now style finisher-kind ent+ ent- hardcore+", "any"),
    ("With a microphone in hand, {he} {vp}.", "plain", "micskills+", "any"),
    ("Those who know {him} say {he} {vp}.", "hearsay", "style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ hardcore- pop+", "any"),
    ("Ask anyone who has faced {him}: {he} {vp}.", "hearsay", "finisher-kind ent+ ent- hardcore+ hardcore-", "any"),
    ("Above all, {he} {vp}.", "emphasis", "ent+ micskills+ charisma+ hardcore+ pop+", "any"),
    ("More than anything, {he} {vp}.", "emphasis", "ent+ micskills+ charisma+ hardcore+ pop+", "any"),
    ("It is no secret that {he} {vp}.", "hearsay", "style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ hardcore- pop+", "any"),
    ("Fans know {him} as someone who {vp}.", "hearsay", "now style finisher-kind ent+ micskills+ micskills- charisma+ charisma- hardcore+", "any"),
    ("By all accounts, {he} {vp}.", "hearsay", "style finisher-kind ent+ ent- micskills+ micskills- charisma+ charisma- hardcore+ hardcore- pop+", "any"),
    ("Opponents learn quickly that {he} {vp}.", "hearsay", "now finisher-kind ent+ hardcore+", "any"),
    ("{His} opponents will tell you that {he} {vp}.", "hearsay", "finisher-kind ent+ ent- hardcore+ hardcore-", "any"),
    ("Crowds have learned that {he} {vp}.", "hearsay", "style finisher-kind micskills+ charisma+ hardcore+", "any"),
    ("{He} is known for {his} {np}.", "plain", "style finisher-kind ent+ micskills+ charisma+ hardcore+ pop+ retire-", "any"),
    ("Even so, {he} {vp}.", "connector", "micskills+ charisma+ pop+", "ent- micskills- charisma-"),
    ("For all that, {he} {vp}.", "connector", "micskills- charisma-", "micskills+ charisma+ pop+"),
]


PRONOUNS = {"Male": dict(He="He", he="he", His="His", his="his", him="him", himself="himself"),
            "Female": dict(He="She", he="she", His="Her", his="her", him="her", himself="herself")}

# The limits the descriptions are written to, each stated once: the description check reads this table.
#   most texts of a phrase  a phrase of three words stands in at most this many active wrestlers' texts
#   run                     ... and in at most "most texts of a phrase in a run" of any this many
#                           wrestlers in a row of a roster
#   most texts of a sentence  a whole sentence stands in at most this many texts
#   most texts of a sentence in a run  ... and in at most this many of any "run" wrestlers in a row
#                           of a roster
#   length share            a length in sentences stands in at most one in this many texts
#   longest                 characters: a description fits the profile's box in four lines or so
#   hearsay draw            a frame of hearsay or reputation speaks only of a worker of this draw or
#                           more at the start
#   tenth                   a frame of emphasis carries only a fact of the worker's within the best
#                           (or worst) one in this many active wrestlers
#   opener share            a whole-number percentage: at most this share of the texts, and of any
#                           "run" wrestlers in a row of a roster, open with a sentence that names the
#                           worker's style or tells where he comes from (a town or a country)
#   ring work               a worker of this In-Ring or more is told something of his ring work (a
#                           claim of In-Ring at least), true after years (CLAIMS_TOLD_OF_PAST keeps
#                           that of a worker whose ability will fall)
#   small words             the words a phrase of three may hold without counting
#   pronouns                the pronouns of both genders, each read as the first (READING)
DESC_LIMITS = {
    "most texts of a phrase": 20,
    "run": 10,
    "most texts of a phrase in a run": 2,
    "most texts of a sentence": 4,
    "most texts of a sentence in a run": 1,
    "length share": 2,
    "longest": 300,
    "hearsay draw": 40,
    "tenth": 10,
    "opener share": 50,
    "ring work": 85,
    "small words": "a an the he she is who his her their of in and to at this with for on known it as by from every",
    "pronouns": "he she him his her hers himself herself",
}
SMALL_WORDS = frozenset(DESC_LIMITS["small words"].split())
DESC_MOST_TEXTS = DESC_LIMITS["most texts of a phrase"]
DESC_MOST_SENTENCE = DESC_LIMITS["most texts of a sentence"]
DESC_RUN = DESC_LIMITS["run"]
DESC_MOST_IN_RUN = DESC_LIMITS["most texts of a phrase in a run"]
DESC_MOST_SENTENCE_IN_RUN = DESC_LIMITS["most texts of a sentence in a run"]
DESC_LENGTH_SHARE = DESC_LIMITS["length share"]
DESC_LONGEST = DESC_LIMITS["longest"]

# The figures of CLAIMS that are numbers; the others are words, each of the values the roster gives
# it or a placeholder's own claim. Where a phrase stands (CLAIMS' slots), and what the templates and
# phrases may hold in braces besides.
NUMBER_FIGURES = ("ent", "micskills", "charisma", "hardcore", "pop", "retire")
WORD_FIGURES = {"weight": ("Light", "Heavy"), "ringstyle": tuple(STYLE_NOUN), "FinisherType": ("p", "s", "t"),
                "base": ("USA", "UK", "Japan", "Other", "the town's country"), "finisher": ("his own",)}
CLAIM_SLOTS = ("vp", "np", "sentence", "town", "finisher")
PLACEHOLDERS = ("He", "he", "His", "his", "him", "himself", "A", "a", "style", "town", "finisher", "vp", "vp2", "np")
# The limits of DESC_LIMITS that are words; every other is a whole number.
WORD_LIMITS = ("small words", "pronouns")
# Each pronoun as a text's words read it: as the first of DESC_LIMITS' "pronouns", "he".
PRONOUN_WORDS = dict.fromkeys(DESC_LIMITS["pronouns"].split(), DESC_LIMITS["pronouns"].split()[0])
# How a text is read as words wherever texts are counted side by side (phrases, sentences, runs), by
# the generator and the description check alike: lower-cased runs of letters, ' and -, parted by
# anything else; a quote or dash at a word's ends is left off, and one standing alone is no word. A
# town of the halls or a finisher's name, the longest first, reads as one word, "{town}" or
# "{finisher}", where it starts a word and no letter follows it, the rest of its word kept
# ("{town}-trained"); each of DESC_LIMITS' "pronouns" reads as the first, so that two texts that
# differ only there read alike. Each row: a text, and its words read with READING_NAMES' towns and
# finishers. Generating the world and the description check both read every row, and fail on one
# that reads otherwise.
READING_NAMES = {
    "town": ["Umibe", "Port Elwyn", "Elwyn"],
    "finisher": ["Iron Lariat", "Elwyn Driver"],
}
READING = [
    ("An Umibe-trained brawler", "an {town}-trained brawler"),
    ("Port Elwyn's own", "{town}'s own"),
    ("From Port Elwyn to Elwyn with the Elwyn Driver", "from {town} to {town} with the {finisher}"),
    ("He hits the IRON LARIAT.", "he hits the {finisher}"),
    ("Umibean ex-Umibe Elwyns", "umibean ex-umibe elwyns"),
    ("A working men's club - sold-out, 'every' night", "a working men's club sold-out every night"),
    ("'Umibe' -Iron Lariat- -- '", "{town} {finisher}"),
    ("Won 3 titles in 2019:the best", "won titles in the best"),
    ("She carries herself like a star; her fans are hers.", "he carries he like a star he fans are he"),
    ("He carries himself like a star; his fans are his, and him", "he carries he like a star he fans are he and he"),
]

# The words a text may hold twice without an echo a reader hears: the small words but "known" and
# "every", and these.
ECHO_SMALL = SMALL_WORDS - {"known", "every"}
ECHO_FREE = frozenset(("has", "can", "not", "you", "are", "was", "one", "all", "any", "out", "how", "there",
                       "their", "about", "which", "where", "other", "would", "could", "than", "that",
                       "have", "been", "what", "into", "like", "over", "ever", "them", "they",
                       "will", "just", "only", "much", "many", "some", "more", "even", "once", "does",
                       "with", "from", "this", "were", "your", "each", "then"))


def claim_rows():
    """CLAIMS by phrase: {phrase: (its slots, [(figure, relation, value)])}, the lines of its fact
    first and its floors after them. A floor of no phrase is left out: table_faults() names it."""
    out = {}
    for row in CLAIMS:
        if len(row) == 5:
            slots, lines = out.setdefault(row[1], ([], []))
            if row[0] not in slots:
                slots.append(row[0])
            if row[2:] not in lines:
                lines.append(row[2:])
    for row in CLAIMS:
        if len(row) == 4 and row[0] in out:
            out[row[0]][1].append(row[1:])
    return out


def claim_lines():
    """The claims of each phrase, by its slot: {slot: {phrase: [(figure, relation, value)]}}."""
    out = {}
    for phrase, (slots, lines) in claim_rows().items():
        for slot in slots:
            out.setdefault(slot, {})[phrase] = lines
    return out


def figure_of(w, figure):
    if figure == "base":
        return w["base"]
    v = w[figure]
    if figure == "retire" and not v.isdigit():
        return 0  # an announced retirement: no years left
    return int(v) if figure in NUMBER_FIGURES else v


def claim_holds(w, figure, relation, value):
    """One line of CLAIMS read against a worker; the placeholders' own claims (his finisher, the
    town of his base country) hold by the way the generator fills them."""
    if value in ("his own", "the town's country"):
        return True
    v = figure_of(w, figure)
    return {"at least": lambda: v >= value, "at most": lambda: v <= value,
            "is": lambda: v == value}[relation]()


def phrase_holds(w, lines):
    """A phrase's claims read against a worker: for each figure they name, one of its lines holds."""
    return all(any(claim_holds(w, *line) for line in lines if line[0] == figure) for figure, _, _ in lines)


def fact_of(figure, relation):
    """What a claim line tells of the worker, by the names of FRAMES: the fact a phrase carries is
    its first line's."""
    if figure in NUMBER_FIGURES:
        return figure + ("+" if relation == "at least" else "-")
    return {"ringstyle": "style", "finisher": "finisher-name", "FinisherType": "finisher-kind"}.get(figure, figure)


def fact_key(fact, style=None):
    """A fact as it is told once: the facts of a row of SAME_FACT by the row's first; his style, of a
    worker of the ring style `style`, as "style <style>"."""
    named = f"style {style}" if fact == "style" and style else fact
    return next((row[0] for row in SAME_FACT if named in row), fact)


def names_phrase(text, phrase):
    """Whether a phrase stands in a text as whole words, in any letter case."""
    return re.search(r"(?<![a-z0-9])" + re.escape(phrase.lower()) + r"(?![a-z0-9])", text.lower()) is not None


def claims_faults():
    """The lines of CLAIMS that are not one claim (a slot, a figure of the roster, a relation it can
    have and a value it can hold, for a fact's line; the same without the slot for a floor), a floor
    of no phrase, a phrase whose fact's lines tell two facts, a placeholder nothing fills; and a
    figure of CLAIMS_AS_WRITTEN that is not read as written."""
    faults, facts = [], {}
    for row in CLAIMS:
        fact = len(row) == 5
        slot, phrase, figure, relation, value = row if fact else ((None,) + tuple(row) if len(row) == 4 else (None,) * 5)
        number = figure in NUMBER_FIGURES and relation in ("at least", "at most") and type(value) is int
        word = relation == "is" and value in WORD_FIGURES.get(figure, ())
        if (fact and slot not in CLAIM_SLOTS) or not phrase or not isinstance(phrase, str) or not (number or word):
            faults.append(f'the CLAIMS line "{", ".join(str(x) for x in row)}" is not one claim of a slot, a figure '
                          f'of the roster, and a value it can hold')
        elif fact and facts.setdefault(phrase, figure) != figure:
            faults.append(f'"{phrase}" tells {figure} as well as {facts[phrase]}: a phrase tells one fact, and '
                          f'what keeps it true is a floor of its own')
    rows = claim_rows()
    faults += [f'the CLAIMS floor "{", ".join(str(x) for x in row)}" names no phrase of CLAIMS'
               for row in CLAIMS if len(row) == 4 and row[0] not in rows]
    faults += [f'the CLAIMS phrase "{phrase}" has {{{p}}}, which nothing fills'
               for phrase in rows for p in re.findall(r"\{(\w+)\}", phrase) if p not in PLACEHOLDERS]
    faults += [f'the template "{t}" has {{{p}}}, which nothing fills'
               for t in DESC_OPEN + DESC_BODY for p in re.findall(r"\{(\w+)\}", t) if p not in PLACEHOLDERS]
    faults += [f'CLAIMS_AS_WRITTEN names {f}, which is not read as written: only base and retire are'
               for f in CLAIMS_AS_WRITTEN if f not in ("base", "retire")]
    return faults


def known_facts():
    """The facts a table may name: those the claims' lines tell, each figure that is a number at
    least and at most."""
    facts = {"style", "weight", "base", "finisher-name", "finisher-kind"}
    for _, lines in claim_rows().values():
        facts |= {figure + sign for figure, relation, _ in lines if relation != "is" for sign in "+-"}
    return facts


def frames_faults():
    """The rows of FRAMES the description check refuses: a row short of a column, of a kind the rules
    do not know, naming a fact no claim tells, of hearsay carrying what the profile shows beside it,
    of emphasis carrying what ranks nobody or a weakness, of no template, twice; and a template
    without a row."""
    faults, seen, facts = [], set(), known_facts()
    templates = set(DESC_OPEN + DESC_BODY)
    for row in FRAMES:
        name = f'FRAMES\' row of "{row[0] if row else ""}"'
        if len(row) != 4:
            faults.append(f"{name} is not (template, kind, carries, after)")
            continue
        template, kind, carries, after = row
        if kind not in FRAME_KINDS:
            faults.append(f'{name} is of the kind "{kind}", which the rules do not know')
        for column, named in (("carries", carries.split()), ("after", after.split())):
            faults += [f'{name} {column} "{f}", no fact of a claim' for f in named if f not in facts and not (
                f == "now" and column == "carries" and "any" not in named) and not (
                f == "any" and len(named) == 1) and not (f == "same" and column == "after" and len(named) == 1)]
        carried = facts if carries == "any" else set(carries.split()) & facts
        wrong = sorted(carried & set(SHOWN_FACTS)) if kind == "hearsay" else sorted(
            f for f in carried if not ranked_fact(f)) if kind == "emphasis" else []
        if wrong:
            faults.append(f"{name}, a frame of {kind}, carries {' '.join(wrong)}, " + (
                "which the profile shows beside it" if kind == "hearsay" else "which rank nobody among the wrestlers"))
        weak = sorted(f for f in carried if ranked_fact(f) and f.endswith("-")) if kind == "emphasis" else []
        if weak:
            faults.append(f"{name}, a frame of emphasis, carries {' '.join(weak)}, weaknesses, which are told plainly")
        if template not in templates:
            faults.append(f"{name} is of no template of DESC_OPEN or DESC_BODY")
        if template in seen:
            faults.append(f"{name} stands twice")
        if kind == "joined" and not ("{vp}" in template and ("{np}" in template) != ("{town}" in template)):
            faults.append(f'{name}, a frame that joins, has no "{{vp}}" to join to one "{{np}}" or "{{town}}"')
        seen.add(template)
    faults += [f'the template "{t}" has no row of FRAMES' for t in sorted(templates - seen)]
    return faults


def rules_faults():
    """The rows of the rules' other tables the description check refuses: a limit of DESC_LIMITS that
    is no whole number or no words, a finisher verb of no kind, a row of SAME_FACT naming what no
    claim tells, a row of ELABORATIONS of no phrase or of another fact, a row of READING_NAMES of no
    kind, a row of READING short of its words."""
    faults = [f'DESC_LIMITS has no whole number "{k}"' for k, v in DESC_LIMITS.items()
              if k not in WORD_LIMITS and not (type(v) is int and v > 0)]
    faults += [f'DESC_LIMITS has no "{k}"' for k in WORD_LIMITS if not str(DESC_LIMITS.get(k, "")).split()]
    faults += [f'FINISHER_VERBS\' row of "{row[0] if row else ""}" is not a verb and the finisher kinds (p, s, t) it fits'
               for row in FINISHER_VERBS
               if len(row) != 2 or not row[1].split() or not set(row[1].split()) <= {"p", "s", "t"}]
    facts = known_facts()
    styles = {f"style {value}" for _, lines in claim_rows().values() for figure, _, value in lines if figure == "ringstyle"}
    faults += [f'SAME_FACT\'s row of "{row[0] if row else ""}" is not two facts of the claims or more'
               for row in SAME_FACT if len(row) < 2 or any(f not in facts | styles for f in row)]
    rows = claim_rows()
    for row in ELABORATIONS:
        name = f'ELABORATIONS\' row of "{row[1] if len(row) == 2 else ""}"'
        if len(row) != 2 or row[1] not in rows or row[0] not in facts:
            faults.append(f"{name} is not a fact of the claims and a phrase of CLAIMS")
        elif fact_key(fact_of(*rows[row[1]][1][0][:2])) != fact_key(row[0]):
            faults.append(f"{name} tells {fact_of(*rows[row[1]][1][0][:2])}, not more of {row[0]}")
    faults += [f'READING_NAMES\' row of "{kind}" is not "town" or "finisher" and names'
               for kind in READING_NAMES if kind not in ("town", "finisher")]
    slots = {slot: {p for p, (ss, _) in rows.items() if slot in ss} for slot in ("np", "vp")}
    faults += [f'JOINED\'s row of "{row[0] if row else ""}" is not a phrase of "np" or the town, and a phrase of "vp"'
               for row in JOINED if len(row) != 2 or row[0] not in slots["np"] | {"{town}"} or row[1] not in slots["vp"]]
    faults += [f'CANNOT_STAND_TOGETHER\'s row of "{row[0] if row else ""}" is not a phrase of CLAIMS and a phrase or a fact'
               for row in CANNOT_STAND_TOGETHER if len(row) != 2 or row[0] not in rows or row[1] not in set(rows) | facts]
    if not 0 < DESC_LIMITS.get("opener share", 0) <= 100:
        faults.append('DESC_LIMITS\' "opener share" is no percentage')
    faults += [f'READING\'s row of "{row[0] if row else ""}" is not (text, words)' for row in READING if len(row) != 2]
    return faults


def table_faults():
    """What in the tables would write a text the description check refuses, or what the check refuses
    in the tables themselves, a line each naming the phrase or the row: a fault of CLAIMS, FRAMES or
    the rules' other tables (claims_faults, frames_faults, rules_faults); a claim of NEVER_CLAIMED, a
    verb of FINISHER_VERBS beside {finisher} that does not fit every kind of finisher the phrase is
    said of, a claim of the draw missing from CLAIMS_TOLD_OF_PAST, one of a long road ahead missing
    from CLAIMS_OF_A_RUNNING_CAREER; a line of those lists that is no phrase of CLAIMS; a table that
    stands in both files."""
    faults = claims_faults()
    if faults:
        return faults  # the rest reads the claims as whole
    faults = frames_faults() + rules_faults() + tables_in_both()
    phrases = {phrase: lines for phrase, (_, lines) in claim_rows().items()}
    faults += [f'"{text}" claims "{never}", which NEVER_CLAIMED refuses'
               for text in DESC_OPEN + DESC_BODY + list(phrases) for never in NEVER_CLAIMED if names_phrase(text, never)]
    for phrase, lines in phrases.items():
        kinds = {value for figure, _, value in lines if figure == "FinisherType"} or {"p", "s", "t"}
        for verb, fits in FINISHER_VERBS:
            if "{finisher}" in phrase and names_phrase(phrase.replace("{finisher}", "|"), verb) and not kinds <= set(fits.split()):
                faults.append(f'"{phrase}" gives a finisher of kind {" ".join(sorted(kinds))} the verb "{verb}", '
                              f'which FINISHER_VERBS fits to {fits} only')
        if any(figure == "pop" for figure, _, _ in lines) and phrase not in CLAIMS_TOLD_OF_PAST:
            faults.append(f'"{phrase}" claims the draw, but CLAIMS_TOLD_OF_PAST does not list it')
        if fact_of(*lines[0][:2]) == "retire+" and phrase not in CLAIMS_OF_A_RUNNING_CAREER:
            faults.append(f'"{phrase}" claims a long road ahead, but CLAIMS_OF_A_RUNNING_CAREER does not list it')
    for name, listed in (("CLAIMS_TOLD_OF_PAST", CLAIMS_TOLD_OF_PAST),
                         ("CLAIMS_OF_A_RUNNING_CAREER", CLAIMS_OF_A_RUNNING_CAREER)):
        faults += [f'{name} lists "{phrase}", no phrase of CLAIMS' for phrase in listed if phrase not in phrases]
    faults += [f'CLAIMS_TOLD_OF_PAST lists "{phrase}", no claim of the draw or of In-Ring in CLAIMS'
               for phrase in CLAIMS_TOLD_OF_PAST
               if phrase in phrases and not any(figure in ("pop", "ent") for figure, _, _ in phrases[phrase])]
    return faults


def tables_in_both():
    """A table that stands in this file and in the claims module both, which the check reads as one."""
    def tables(path):
        with open(path) as f:
            return set(re.findall(r"^([A-Z_]+) = [\[{]", f.read(), re.M))
    return [f"descriptions.py: {name} stands in description_claims.py as well"
            for name in sorted(tables(__file__) & tables(description_claims.__file__))]


def ranked_fact(fact):
    """A fact of a skill or of the draw, which ranks a worker among the wrestlers: the only kind a
    frame of emphasis may carry. The years left rank nobody."""
    return fact[-1] in "+-" and not fact.startswith("retire")


def polarity(fact):
    """+1 for a strength, -1 for a weakness, 0 for what is neither (his style, weight, years left...)."""
    if fact.startswith("retire") or fact[-1] not in "+-":
        return 0
    return 1 if fact[-1] == "+" else -1


def fact_group(fact):
    """What a fact is about: the ring, the show around it, the career behind him, or the one ahead;
    two facts joined in one sentence ("he A, and he B") are about one of these."""
    if fact.startswith(("micskills", "charisma", "pop")):
        return "show"
    if fact == "retire+":
        return "ahead"
    if fact == "base":
        return "where"  # where he comes from is told on its own, or as what it explains (JOINED)
    return "behind" if fact == "retire-" else "ring"


def fact_weight(w, fact):
    """How much a fact sets the worker apart: a skill far from the middle more than his weight."""
    def val(f):
        return figure_of(w, f)
    table = {
        "style": 3.0, "weight": 0.8, "finisher-name": 1.2, "finisher-kind": 1.0, "base": 2.0,
        "retire-": 2.5, "retire+": 1.2,
        "micskills+": 1 + (val("micskills") - 65) / 10, "micskills-": 1 + (25 - val("micskills")) / 10,
        "charisma+": 1 + (val("charisma") - 75) / 10, "charisma-": 1 + (25 - val("charisma")) / 10,
        "ent+": 1 + (val("ent") - 85) / 5, "ent-": 1 + (45 - val("ent")) / 5,
        "hardcore+": 1 + (val("hardcore") - 75) / 10, "hardcore-": 1 + (20 - val("hardcore")) / 10,
        "pop+": 1 + (val("pop") - 65) / 8,
    }
    return max(0.3, table[fact])


def frame_rows():
    """FRAMES by template: (kind, the facts it may carry or None for any, the facts the sentence
    before must carry or None for any, or "same")."""
    def facts(column):
        return None if column == "any" else column if column == "same" else frozenset(column.split())
    return {t: (kind, facts(carries), facts(after)) for t, kind, carries, after in FRAMES}


def phrase_slots(template):
    """The phrase slots of a template, in order: "vp", "vp2", "np"."""
    return re.findall(r"\{(vp2?|np)\}", template)


def slot_kind(slot):
    return "np" if slot == "np" else "vp"


def sentences(text):
    """A text's sentences: each ends at a full stop, a question or an exclamation mark followed by a
    space or the end, as the description check reads them."""
    return [s.strip() for s in re.findall(r".*?[.!?](?= |$)|.+$", text) if s.strip()]


def word_stem(word):
    """A word's stem as an echo is heard: its first four letters ("opponents" and "opponent",
    "wrestles" and "wrestling", "known" and "knows")."""
    return word[:4]


class TextWords:
    """A text's words as READING defines them, for the generator and the description check alike."""

    def __init__(self, towns, finishers):
        self.towns = {t.lower() for t in towns}
        names = sorted(self.towns | {f.lower() for f in finishers}, key=len, reverse=True)

        # A word starts where no letter, quote or dash stands before it. A name, the longest first,
        # is read where it starts the word (past a quote or dash) and no letter follows it.
        def word(names):
            return re.compile(r"(?<![a-z'-])(?=[a-z'-])['-]*(?:(" + ("|".join(re.escape(n) for n in names) or "(?!)") +
                              r")(?![a-z]))?([a-z'-]*)")
        self.read = word(names)
        self.plain = word([])

    def words(self, text, as_written=False):
        """The words of a text; `as_written` leaves each pronoun, town and finisher as its own words."""
        out = []
        for m in (self.plain if as_written else self.read).finditer(text.lower()):
            name, rest = m.group(1), m.group(2).rstrip("'-")
            word = ("{town}" if name in self.towns else "{finisher}") + rest if name else rest
            if word:
                out.append(word if as_written else PRONOUN_WORDS.get(word, word))
        return out

    def phrase_list(self, text, as_written=False):
        """The phrases of three words of a text, in order, a phrase as often as it stands; a phrase of
        small words alone does not count."""
        ws = self.words(text, as_written)
        return [" ".join(ws[i:i + 3]) for i in range(len(ws) - 2) if not all(x in SMALL_WORDS for x in ws[i:i + 3])]

    def phrases(self, text):
        """The phrases a text is held to: as the check reads them, and as its words are written (a
        town of three words is a phrase), so that neither reading finds a phrase too often."""
        return set(self.phrase_list(text)) | {"=" + p for p in self.phrase_list(text, True)}

    def sentence_keys(self, text):
        """Each whole sentence of a text, as its words so read, joined."""
        return [" ".join(self.words(s)) for s in sentences(text)]


def reading_faults():
    """The rows of READING that TextWords reads otherwise, a line each (a row short of its words is
    rules_faults()')."""
    reader = TextWords(READING_NAMES.get("town", []), READING_NAMES.get("finisher", []))
    read = [(text, words, " ".join(reader.words(text))) for text, words in (row for row in READING if len(row) == 2)]
    return [f'READING\'s row "{text}" reads as "{got}", not "{words}"' for text, words, got in read if got != words]


class Describer:
    """Writes the active wrestlers' descriptions one by one. Each text is drawn again from the
    writer's own stream until it holds to FRAMES and DESC_LIMITS: no phrase in more than "most texts
    of a phrase" texts, nor in more than "most texts of a phrase in a run" of any "run" wrestlers in a
    row of a roster (by long name and by ring name), no whole sentence in more than "most texts of a
    sentence" texts nor in more than "most texts of a sentence in a run" of a run, no length in
    sentences in more than one in "length share" texts."""

    def __init__(self, rng, wrestlers, towns):
        faults = table_faults() + reading_faults()
        if faults:
            raise ValueError("descriptions.py: the tables would write what the description check refuses:\n  "
                             + "\n  ".join(faults))
        self.rng = rng
        self.towns = towns       # base country -> its towns, each (town, region)
        self.claims = claim_lines()
        self.frames = frame_rows()
        self.now = {t for t, (_, carries, _) in self.frames.items() if carries and "now" in carries}
        self.elaborations = {}   # phrase -> the facts it may tell more of
        for fact, phrase in ELABORATIONS:
            self.elaborations.setdefault(phrase, set()).add(fact)
        self.reader = TextWords([t for ts in towns.values() for t, _ in ts], [w["finisher"] for w in wrestlers])
        self.facts_of = {(slot, phrase): fact_of(*lines[0][:2])
                         for slot, phrases in self.claims.items() if slot in ("vp", "np", "sentence")
                         for phrase, lines in phrases.items()}
        self.phrase_facts = {phrase: fact for (_, phrase), fact in self.facts_of.items()}
        # Each number figure of the active wrestlers, sorted: a fact's rank among them.
        self.values = {f: sorted(figure_of(w, f) for w in wrestlers) for f in NUMBER_FIGURES}
        self.tenth = len(wrestlers) / DESC_LIMITS["tenth"]
        self.count = len(wrestlers)
        self.lengths = {}        # sentences in a text -> texts of that many
        self.phrase_count = {}   # phrase of three words -> texts holding it
        self.sentence_count = {}  # whole sentence, as read -> texts holding it
        self.shape_count = {}    # ... and with his style's noun as "{style}"
        self.used = {}           # template or phrase -> texts using it
        self.town_used = {}
        self.phrases_of = {}     # worker name -> his text's phrases
        self.sentences_of = {}   # worker name -> his text's sentences, as read
        self.texts = set()
        self.opened = 0          # texts that open with his style or where he comes from
        self.opens_of = {}       # worker name -> whether his text opens so
        # The rows a run is read in: each promotion's roster and the free agents, in two orders,
        # sorted as the description check sorts: without regard to case.
        self.rows = {}
        groups = {}
        for w in wrestlers:
            groups.setdefault(w["promotion"], []).append(w)
        for members in groups.values():
            for key in ("longname", "names"):
                row = [m["names"] for m in sorted(members, key=lambda m: m[key].lower())]
                for i, name in enumerate(row):
                    self.rows.setdefault(name, []).append((row, i))

    def truths(self, w):
        """The phrases true of a worker: {(fact, slot): [phrase]}."""
        out = {}
        for (slot, phrase), fact in self.facts_of.items():
            if phrase_holds(w, self.claims[slot][phrase]):
                out.setdefault((fact, slot), []).append(phrase)
        return out

    @staticmethod
    def choices(truths, fact, slot):
        return truths.get((fact, slot), [])

    def phrases_for(self, template, truths, fact, slot):
        """The phrases true of him that a template may carry for a fact: a frame of the present
        ("now") none told of the past ("In the ring, he built his name ..." reads wrong)."""
        return [p for p in self.choices(truths, fact, slot) if template not in self.now or p not in CLAIMS_TOLD_OF_PAST]

    def rank(self, w, fact):
        """How many active wrestlers stand strictly beyond the worker in a fact's direction."""
        values, v = self.values[fact[:-1]], figure_of(w, fact[:-1])
        return len(values) - bisect.bisect_right(values, v) if fact[-1] == "+" else bisect.bisect_left(values, v)

    def emphasis(self, w, truths):
        """The facts a frame of emphasis may carry for him: of his number facts (his years left aside),
        those in the tenth ranked furthest in; none when no fact of his is in the tenth."""
        ranks = {f: self.rank(w, f) for f, _ in truths
                 if f[-1] in "+-" and f[:-1] in NUMBER_FIGURES and f[:-1] != "retire"}
        inside = {f: r for f, r in ranks.items() if r < self.tenth}
        return {f for f, r in inside.items() if r == min(inside.values())}

    def elaborating(self, truths, f, slot, said):
        """The phrases that may tell more of a fact told already (`said`: the facts told so far by
        a phrase or a town) in this slot: those ELABORATIONS lists after one of them."""
        return [p for p in self.choices(truths, f, slot) if self.elaborations.get(p, set()) & set(said)]

    def may_tell(self, f, told, said, prev, kind, truths, slot, style):
        """Whether a sentence of this kind of frame may tell a fact here, of a worker of the ring style
        `style`. `told` counts the sentences that told or named each fact so far, `said` those that
        told it by a phrase or a town, `prev` is what the sentence before carries."""
        if polarity(f) < 0 and any(polarity(g) < 0 and g != f for g in told):
            return False  # one weakness a text at most
        if f.startswith("finisher") and kind != "plain" and prev & {"finisher-name", "finisher-kind"}:
            return False  # his finisher by name and by kind are one thing: no "Beyond that" between them
        key = fact_key(f, style)
        if any(fact_key(g, style) == key for g in said):
            # told in a sentence before: a second sentence only tells more of it, plainly, and no third
            return (kind == "plain" and sum(n for g, n in said.items() if fact_key(g, style) == key) < 2
                    and bool(self.elaborating(truths, f, slot, said)))
        if f in told:
            # his style named by the frame before: only the sentence right after says more of it
            return f in prev and told[f] < 2 and kind == "plain" and polarity(f) >= 0
        return True

    def slot_facts(self, template, truths, told, said, prev, emphasis, style):
        """The facts each phrase slot of a template may carry here, or None when one has none; for a
        frame of the kind "joined", the pairs of JOINED it may join instead, each (what is told first,
        the phrase of "vp"), or None."""
        kind, carries, after = self.frames[template]
        named = {"style"} if "{style}" in template else set()
        named |= {"base"} if "{town}" in template else set()

        def allowed(f, slot):
            if not self.phrases_for(template, truths, f, slot_kind(slot)) or (carries is not None and f not in carries):
                return False
            if (kind == "emphasis" and f not in emphasis) or (after == "same" and f not in prev):
                return False
            if f in named and f == "base":
                return False  # the frame names his town already
            return self.may_tell(f, told, said, prev, kind, truths, slot_kind(slot), style)

        if kind == "joined":
            def holds(phrase, slot):
                fact = self.facts_of.get((slot, phrase))
                return fact is not None and phrase in self.choices(truths, fact, slot) and allowed(fact, slot)
            first = "town" if "{town}" in template else "np"
            pairs = [(a, b) for a, b in JOINED if holds(b, "vp")
                     and (a == "{town}" if first == "town" else a != "{town}" and holds(a, "np"))]
            return pairs or None
        facts = {f for f, _ in truths}
        out = []
        for slot in phrase_slots(template):
            options = sorted(f for f in facts if allowed(f, slot))
            if not options:
                return None
            out.append(options)
        return out

    def compose(self, w, truths, emphasis, length):
        """One candidate text of `length` sentences, or None. The first sentence is an opener; a
        sentence of CLAIMS' own stands once a text at most, and never alone. A text tells something
        beyond his style and where he comes from, and a worker of DESC_LIMITS' "ring work" In-Ring
        something of his ring work."""
        rng = self.rng
        style = w["ringstyle"]  # whose facts are told once (fact_key)
        hearsay = figure_of(w, "pop") >= DESC_LIMITS["hearsay draw"]
        weights = {f: (fact_weight(w, f) * (3.0 if f in emphasis else 1.0)) ** 2 for f, _ in truths}
        plan, told, said, prev, emphasised = [], {}, {}, set(), False
        for i in range(length):
            options = []
            for t in DESC_OPEN if i == 0 else DESC_BODY:
                kind, _, after = self.frames[t]
                if (kind == "emphasis" and (emphasised or not emphasis)) or (kind == "hearsay" and not hearsay):
                    continue
                if kind in ("hearsay", "connector") and any(self.frames.get(u, ("",))[0] == kind for u, _, _, _ in plan):
                    continue  # one voice of others a text, and one contrast
                if after is not None and after != "same" and not prev & after:
                    continue
                if (("{town}" in t and "base" in told) or ("{style}" in t and "style" in told)
                        or (length == 1 and not phrase_slots(t))):
                    continue
                slots = self.slot_facts(t, truths, told, said, prev, emphasis, style)
                if slots is not None:
                    options.append((t, slots))
            alone = sorted(f for f, slot in truths
                           if slot == "sentence" and self.may_tell(f, told, said, prev, "plain", truths, slot, style))
            if alone and length > 1 and all(t != "sentence" for t, _, _, _ in plan):
                options.append(("sentence", [alone]))
            if not options:
                return None
            t, slots = self.pick_template(options)
            facts, chosen = [], None
            if t != "sentence" and self.frames[t][0] == "joined":
                a, b = rng.choices(slots, [weights[self.facts_of[("vp", b)]] / (
                    (1 + self.used.get(a, 0)) * (1 + self.used.get(b, 0))) ** 2 for a, b in slots])[0]
                chosen = {"vp": b} if a == "{town}" else {"np": a, "vp": b}
                facts = [self.facts_of[(slot, p)] for slot, p in chosen.items()]
            for options in slots if chosen is None else []:
                if facts:
                    # "he A, and he B": two facts of one kind, neither a weakness nor the other again;
                    # his weight only beside his style ("saves the X ..., and he carries real weight")
                    options = [f for f in options if fact_key(f, style) != fact_key(facts[0], style)
                               and fact_group(f) == fact_group(facts[0])
                               and ("weight" not in (f, facts[0]) or {f, facts[0]} == {"weight", "style"})
                               and polarity(f) >= 0 and polarity(facts[0]) >= 0]
                if not options:
                    return None
                facts.append(rng.choices(options, [weights[f] * (0.6 if f in prev else 1.0) for f in options])[0])
            kind = "plain" if t == "sentence" else self.frames[t][0]
            emphasised = emphasised or kind == "emphasis"
            named = ({"style"} if "{style}" in t else set()) | ({"base"} if "{town}" in t else set())
            for f in set(facts) | named:
                told[f] = told.get(f, 0) + 1
            plan.append((t, facts, dict(said), chosen))
            for f in set(facts) | (named & {"base"}):  # his town is a claim of his base; his style's noun a name
                said[f] = said.get(f, 0) + 1
            prev = set(facts)
        told_facts = {f for _, facts, _, _ in plan for f in facts}
        if not {fact_key(f, style) for f in told_facts} - {fact_key("style", style), "base"}:
            return None  # something beyond his style and where he comes from
        if figure_of(w, "ent") >= DESC_LIMITS["ring work"] and "ent+" not in told_facts:
            return None  # a fine worker is told his ring work
        if all(polarity(f) < 0 for f in told_facts):
            return None  # not his weakness alone
        if any(polarity(f) > 0 and fact_weight(w, f) >= 2 for f, _ in truths) and \
                not any(polarity(f) > 0 for f in told_facts):
            return None  # a worker with a real strength is told by one
        return self.write(w, truths, plan)

    def pick_template(self, options):
        """The least used first."""
        def weight(t):
            return 1.5 if t == "sentence" else 1.0 / (1 + self.used.get(t, 0)) ** 2
        return self.rng.choices(options, [weight(t) for t, _ in options])[0]

    def strongest(self, phrases, slot):
        """The phrases of the furthest figure among them: the highest "at least", the lowest "at most"."""
        def reach(phrase):
            _, relation, value = self.claims[slot][phrase][0]
            return value if relation == "at least" else -value
        return [p for p in phrases if phrases and reach(p) == max(reach(q) for q in phrases)]

    def pick(self, options, slot):
        """The least used first: a part's weight falls with each text that uses it. Of the phrases of
        a skill, the stronger claim before the milder one: a worker far above a phrase's figure earns
        the phrase of a higher one."""
        def strength(phrase):
            figure, relation, value = self.claims[slot][phrase][0]
            if figure not in NUMBER_FIGURES or figure == "retire":
                return 1.0
            return 2 ** ((value - 65) / 5 if relation == "at least" else (25 - value) / 5)
        weights = [strength(o) / (1 + self.used.get(o, 0)) ** 2 for o in options]
        return self.rng.choices(options, weights)[0]

    def write(self, w, truths, plan):
        """The text of a plan: each template with its facts' phrases (a pair of JOINED as the plan
        chose it), the worker's pronouns, his style's noun, one town of his base country and his
        finisher. With it, its parts, the town it names, and whether its first sentence names his
        style or tells where he comes from."""
        towns = [t for t, _ in self.towns[w["base"]]]
        town = min(towns, key=lambda t: (self.town_used.get(t, 0), self.rng.random()))
        parts, out = [], []
        for template, facts, said, chosen in plan:
            text = "{sentence}" if template == "sentence" else template
            parts.append(template)
            for slot, fact in zip(phrase_slots(template) or ["sentence"], facts):
                if chosen:
                    parts.append(chosen[slot])
                    text = text.replace("{" + slot + "}", chosen[slot], 1)
                    continue
                before = text[:text.find("{" + slot + "}")]
                kind = slot_kind(slot) if slot != "sentence" else slot
                options = [p for p in self.phrases_for(template, truths, fact, kind)
                           if p not in parts and not (p.startswith("is ") and re.search(r"\bis\b", before))]
                if any(fact_key(g, w["ringstyle"]) == fact_key(fact, w["ringstyle"]) for g in said):
                    more = self.elaborating(truths, fact, kind, said)
                    options = [p for p in options if p in more]
                if template in self.frames and self.frames[template][0] == "emphasis":
                    options = self.strongest(options, slot_kind(slot))  # "There are few like him:" earns it
                if not options:
                    return None  # "he is a big man who is ...", or no phrase left
                phrase = self.pick(options, slot if slot == "sentence" else slot_kind(slot))
                parts.append(phrase)
                text = text.replace("{" + slot + "}", phrase, 1)
            out.append(text)
        text = " ".join(out)
        values = dict(PRONOUNS[w["gender"]], style=STYLE_NOUN[w["ringstyle"]], town=town, finisher=w["finisher"])
        text = re.sub(r"\{(?!a\})(?!A\})(\w+)\}", lambda m: values[m.group(1)], text)

        # An article as the word after it sounds ("an Umibe-trained", "a high flyer").
        def article(m):
            a = "an" if m.group(2).lower() in "aeiou" else "a"
            return (a.capitalize() if m.group(1) == "A" else a) + " " + m.group(2)
        text = re.sub(r"\{(a|A)\} (\w)", article, text)
        first = plan[0][0]
        opens = "{style}" in first or "{town}" in first or "base" in plan[0][1]
        return text, parts, town if "{town}" in " ".join(parts) else None, opens

    def echoes(self, w, parts):
        """Whether a text says a word twice where a reader hears it, in two of its parts (a frame, a
        phrase, his style's noun, his finisher's name): a word of a frame in another frame ("Ask around
        ... Ask anyone", "knows that he ... no secret that he"), or a word of three letters or more in
        any two parts ("Once the Sable Lock is locked in"), ECHO_FREE's words aside. A word is read by
        its stem ("opponent", "opponents")."""
        def stems(words, shortest, free=ECHO_FREE):
            return {word_stem(x) for x in words if len(x) >= shortest and x not in ECHO_SMALL and x not in free}
        pieces = []
        for part in parts:
            if part == "sentence":
                continue
            text = re.sub(r"\{\w+\}", " ", part.replace("{style}", STYLE_NOUN[w["ringstyle"]]))
            pieces.append((part in self.frames, self.reader.words(text)))
            if "{finisher}" in part:
                pieces.append((False, w["finisher"].lower().split()))
        read = [(frame, stems(words, 1, ()), stems(words, 3)) for frame, words in pieces]
        for i, (frame, every, words) in enumerate(read):
            for other_frame, other_every, other_words in read[:i]:
                if (frame and other_frame and every & other_every) or words & other_words:
                    return True
        return False

    def shapes(self, w, text):
        """Each sentence of a text as read, his style's noun as "{style}"."""
        noun = STYLE_NOUN[w["ringstyle"]]
        return [k.replace(noun, "{style}") for k in self.reader.sentence_keys(text)]

    def fits(self, w, text, parts, opens):
        name = w["names"]
        if text in self.texts or len(text) > DESC_LONGEST:
            return False
        if DESC_LENGTH_SHARE * (self.lengths.get(len(sentences(text)), 0) + 1) > self.count:
            return False  # no length in sentences stands in more than one in "length share" texts
        if opens and 100 * (self.opened + 1) > DESC_LIMITS["opener share"] * self.count:
            return False  # no more than "opener share" of the texts open with his style or his town
        told = set(parts) | {self.phrase_facts[p] for p in parts if p in self.phrase_facts}
        if any(a in told and b in told for a, b in CANNOT_STAND_TOGETHER):
            return False  # a text that denies itself
        listed = self.reader.phrase_list(text)
        if len(set(listed)) < len(listed):
            return False  # a phrase twice in one text ("more often than not", twice)
        if self.echoes(w, parts):
            return False
        finisher = w["finisher"].lower()
        for sentence in sentences(text) if finisher not in ("", "none") else []:
            around = sentence.lower().replace(finisher, "|")  # a verb of its name is no verb of it
            if around != sentence.lower() and any(names_phrase(around, verb) and w["FinisherType"] not in fits.split()
                                                  for verb, fits in FINISHER_VERBS):
                return False  # "he hits like a runaway truck" beside a submission's name
        phrases = self.reader.phrases(text)
        if any(self.phrase_count.get(p, 0) >= DESC_MOST_TEXTS for p in phrases):
            return False
        keys = self.reader.sentence_keys(text)
        if len(set(keys)) < len(keys) or any(self.sentence_count.get(k, 0) >= DESC_MOST_SENTENCE for k in keys):
            return False
        if any(self.shape_count.get(k, 0) >= DESC_MOST_SENTENCE for k in self.shapes(w, text)):
            return False  # the same sentence with another style's noun
        starts = [s.split()[:2] for s in sentences(text)]
        if any(a == b for a, b in zip(starts, starts[1:])) or \
                any(sum(x[0] == y[0] for y in starts) > 2 for x in starts):
            return False  # "He is ... He is ...", or three sentences that start alike
        for row, i in self.rows.get(name, []):
            run = min(DESC_RUN, len(row))  # a smaller roster is one run
            for start in range(max(0, i - run + 1), min(i, len(row) - run) + 1):
                others = [self.phrases_of[n] for n in row[start:start + run]
                          if n != name and n in self.phrases_of]
                if any(sum(p in o for o in others) >= DESC_MOST_IN_RUN for p in phrases):
                    return False
                if any(sum(k in self.sentences_of[n] for n in row[start:start + run]
                           if n != name and n in self.sentences_of) >= DESC_MOST_SENTENCE_IN_RUN for k in keys):
                    return False  # a whole sentence met again within a run of one roster
                opened = sum(self.opens_of.get(n, False) for n in row[start:start + run] if n != name) + opens
                if 100 * opened > DESC_LIMITS["opener share"] * run:
                    return False  # ... nor more than that share of a run of one roster
        return True

    def describe(self, w):
        truths = self.truths(w)
        emphasis = self.emphasis(w, truths)
        length = self.rng.choices((1, 2, 3), (0.25, 0.4, 0.35))[0]
        for attempt in range(5000):
            if attempt >= 2500:
                length = self.rng.choice((1, 2, 3))  # the length drawn first leaves no text that fits
            made = self.compose(w, truths, emphasis, length)
            if made is None:
                continue
            text, parts, town, opens = made
            if not self.fits(w, text, parts, opens):
                continue
            self.opened += opens
            self.opens_of[w["names"]] = opens
            for part in parts:
                self.used[part] = self.used.get(part, 0) + 1
            if town:
                self.town_used[town] = self.town_used.get(town, 0) + 1
            phrases = self.reader.phrases(text)
            for p in phrases:
                self.phrase_count[p] = self.phrase_count.get(p, 0) + 1
            for k in self.reader.sentence_keys(text):
                self.sentence_count[k] = self.sentence_count.get(k, 0) + 1
            for k in self.shapes(w, text):
                self.shape_count[k] = self.shape_count.get(k, 0) + 1
            self.phrases_of[w["names"]] = phrases
            self.sentences_of[w["names"]] = set(self.reader.sentence_keys(text))
            self.lengths[len(sentences(text))] = self.lengths.get(len(sentences(text)), 0) + 1
            self.texts.add(text)
            return text
        raise RuntimeError(f"no description left for {w['names']}")

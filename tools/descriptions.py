"""The wrestlers' descriptions: short profiles drawn from each active wrestler's own lasting figures.

world.py calls `Describer` once the world is built. The content check
(tests/data/description_test.cpp) and the season harness read the tables below from this file.
"""
import re

# A wrestler's description is a short profile of two or three sentences. It says two or three
# things his own lasting figures bear out, chosen from what sets him apart: his strongest or weakest
# skill, his ring style and weight, his finisher, where he is based, how long a career he has left,
# how well he draws. It claims nothing of what play changes quickly (his contract, his titles, his
# alignment), and every other claim keeps a margin, so that it still holds after years of play: mic
# skills and charisma never move in play, ability and hardcore drift a point every few months at
# either end of a career, the draw mostly rises.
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
# A phrase of CLAIMS whose slot is "sentence" is a whole sentence of its own.
# The content check (tests/data/content_test.cpp) reads these tables from here and holds every
# description to them: each sentence is one that a template makes, and each phrase in it holds.


# The first sentence of a description.
DESC_OPEN = [
    "{A} {style} from {town}, {he} {vp}.",
    "{He} is {a} {style} from {town}.",
    "Out of {town} comes {a} {style} who {vp}.",
    "Raised in {town}, {he} {vp}.",
    "Born and raised in {town}, this {style} {vp}.",
    "A product of {town}, {he} {vp}.",
    "{He} came up in {town}, and {he} {vp}.",
    "Trained in {town}, this {style} {vp}.",
    "{A} {town}-trained {style} who {vp}.",
    "{He} is {a} {style} who {vp}.",
    "{A} {style} who {vp}.",
    "This {style} {vp}.",
    "{A} {style} by trade, {he} {vp}.",
    "{A} {style} through and through, {he} {vp}.",
    "{He} works as {a} {style}, and {he} {vp}.",
    "Meet {a} {style} who {vp}.",
    "Few who have faced this {style} forget that {he} {vp}.",
    "Every promoter who books this {style} learns that {he} {vp}.",
    "Anyone who has shared a ring with {him} knows that {he} {vp}.",
    "Known for {his} {np}, this {style} {vp}.",
    "Known for {his} {np}, {he} {vp}.",
    "{He} {vp}, and {he} {vp2}.",
    "Word around the business is that {he} {vp}.",
    "If there is one thing to know about {him}, it is that {he} {vp}.",
    "{He} is the sort of wrestler who {vp}.",
    "Here is someone who {vp}.",
    "Ask around and you will hear that {he} {vp}.",
    "There are few like {him}: {he} {vp}.",
]
# The sentences after the first.
DESC_BODY = [
    "{He} {vp}.",
    "{He} {vp}, and {he} {vp2}.",
    "Those who know {him} say {he} {vp}.",
    "Ask anyone who has faced {him}: {he} {vp}.",
    "What is more, {he} {vp}.",
    "Above all, {he} {vp}.",
    "More than anything, {he} {vp}.",
    "It is no secret that {he} {vp}.",
    "Fans know {him} as someone who {vp}.",
    "By all accounts, {he} {vp}.",
    "Opponents learn quickly that {he} {vp}.",
    "Beyond that, {he} {vp}.",
    "{His} opponents will tell you that {he} {vp}.",
    "Just as important, {he} {vp}.",
    "On top of that, {he} {vp}.",
    "Crowds have learned that {he} {vp}.",
    "Known for {his} {np}, {he} {vp}.",
    "{He} is known for {his} {np}.",
    "People remember {him} for {his} {np}.",
    "{He} also {vp}.",
    "In short, {he} {vp}.",
]

# The noun a description names a worker of each ring style by, and only him: the content check holds
# every text to it.
STYLE_NOUN = {"Basic Wrestler": "all-rounder", "Big Man": "big man", "Cruiserweight": "cruiserweight",
              "Hardcore": "hardcore brawler", "High Flyer": "high flyer",
              "Old Heavyweight": "old-school heavyweight", "Powerful": "powerhouse",
              "Technical": "technician"}

# What each phrase of the descriptions claims of its worker, one claim to a line: (slot, phrase,
# figure, relation, value). The slot is where the phrase stands (see the templates above); the
# relation is "at least" or "at most" for a figure that is a number (the skills, "pop" the draw,
# "retire" the years left in the ring, where an announced retirement counts as none), "is" for one
# that is a word (weight, ring style, finisher type, base country). A phrase of several lines is true
# when, for each figure its lines name, one of that figure's lines holds ("aerial daring": a high
# flyer or a cruiserweight; "rarely has a bad night": ability 85 or more and 9 years or more left).
# Two lines claim for a placeholder: the town lies in the worker's base country, and the finisher is
# his own.
CLAIMS = [
    ("town", "{town}", "base", "is", "the town's country"),
    ("finisher", "{finisher}", "finisher", "is", "his own"),
    # -- the ring style
    ("vp", "does a little of everything and most of it well", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "can fill any spot on a card and make it work", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "keeps {his} offence simple and {his} timing sharp", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "has a plan for every kind of opponent", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "wrestles the fundamentals the way old coaches taught them", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "rarely looks out of place, whatever the match", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "adapts to whoever stands across from {him}", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "gets through a match on sound basics rather than flash", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "never leans on one trick for long", "ringstyle", "is", "Basic Wrestler"),
    ("sentence", "There is hardly a style {he} cannot work.", "ringstyle", "is", "Basic Wrestler"),
    ("sentence", "Give {him} any kind of opponent and {he} will find the match.", "ringstyle", "is", "Basic Wrestler"),
    ("np", "sound fundamentals", "ringstyle", "is", "Basic Wrestler"),
    ("vp", "takes up half the ring just standing in it", "ringstyle", "is", "Big Man"),
    ("vp", "moves opponents around like furniture", "ringstyle", "is", "Big Man"),
    ("vp", "shakes the canvas with every step", "ringstyle", "is", "Big Man"),
    ("vp", "leans on sheer bulk more than any plan", "ringstyle", "is", "Big Man"),
    ("vp", "can end a contest by falling on somebody", "ringstyle", "is", "Big Man"),
    ("vp", "makes a regulation ring look small", "ringstyle", "is", "Big Man"),
    ("vp", "steps over the top rope on the way in", "ringstyle", "is", "Big Man"),
    ("vp", "wins most arguments just by standing up", "ringstyle", "is", "Big Man"),
    ("vp", "throws people rather than holding them", "ringstyle", "is", "Big Man"),
    ("sentence", "Few rings were built with {him} in mind.", "ringstyle", "is", "Big Man"),
    ("sentence", "The ring crew checks the ropes twice before {his} matches.", "ringstyle", "is", "Big Man"),
    ("np", "sheer size", "ringstyle", "is", "Big Man"),
    ("vp", "works at a pace the heavier workers cannot follow", "ringstyle", "is", "Cruiserweight"),
    ("vp", "strings moves together faster than commentators can name them", "ringstyle", "is", "Cruiserweight"),
    ("vp", "never stays still long enough to be caught", "ringstyle", "is", "Cruiserweight"),
    ("vp", "turns every bout into a sprint", "ringstyle", "is", "Cruiserweight"),
    ("vp", "bounces off the ropes like they owe {him} money", "ringstyle", "is", "Cruiserweight"),
    ("vp", "lives on speed and sharp angles", "ringstyle", "is", "Cruiserweight"),
    ("vp", "makes bigger opponents chase {him} around", "ringstyle", "is", "Cruiserweight"),
    ("vp", "fits three moves into the time most need for one", "ringstyle", "is", "Cruiserweight"),
    ("vp", "counters in mid-air as easily as on the canvas", "ringstyle", "is", "Cruiserweight"),
    ("sentence", "The faster the match, the happier {he} is.", "ringstyle", "is", "Cruiserweight"),
    ("sentence", "Camera crews struggle to keep {him} in the frame.", "ringstyle", "is", "Cruiserweight"),
    ("np", "blinding speed", "ringstyle", "is", "Cruiserweight"),
    ("vp", "spends more of a match in the air than on the mat", "ringstyle", "is", "High Flyer"),
    ("vp", "treats the top rope as a second floor", "ringstyle", "is", "High Flyer"),
    ("vp", "dives to the floor whenever the crowd asks", "ringstyle", "is", "High Flyer"),
    ("vp", "flies from any height a building offers", "ringstyle", "is", "High Flyer"),
    ("vp", "climbs the turnbuckles at the first chance", "ringstyle", "is", "High Flyer"),
    ("vp", "lands moves that look impossible from the cheap seats", "ringstyle", "is", "High Flyer"),
    ("vp", "uses every rope and post as a launch pad", "ringstyle", "is", "High Flyer"),
    ("vp", "makes the front row duck whenever {he} goes airborne", "ringstyle", "is", "High Flyer"),
    ("vp", "takes risks off the top that make the referees wince", "ringstyle", "is", "High Flyer"),
    ("sentence", "Gravity seems to be optional for {him}.", "ringstyle", "is", "High Flyer"),
    ("sentence", "Nobody in the building looks away when {he} climbs.", "ringstyle", "is", "High Flyer"),
    ("np", "aerial daring", "ringstyle", "is", "High Flyer"),
    ("np", "aerial daring", "ringstyle", "is", "Cruiserweight"),
    ("vp", "fights all over the building, never only between the ropes", "ringstyle", "is", "Hardcore"),
    ("vp", "brings {his} own chair to the ring", "ringstyle", "is", "Hardcore"),
    ("vp", "would rather brawl in the crowd than lock up in the middle", "ringstyle", "is", "Hardcore"),
    ("vp", "carries scars from every kind of weapon", "ringstyle", "is", "Hardcore"),
    ("vp", "turns a plain match into a street fight", "ringstyle", "is", "Hardcore"),
    ("vp", "knows where every table under the ring is kept", "ringstyle", "is", "Hardcore"),
    ("vp", "has gone through more tables than {he} can remember", "ringstyle", "is", "Hardcore"),
    ("vp", "throws punches first and asks questions later", "ringstyle", "is", "Hardcore"),
    ("sentence", "Tables, ladders and trash cans are all part of {his} toolkit.", "ringstyle", "is", "Hardcore"),
    ("sentence", "The ring is only where {his} fights start.", "ringstyle", "is", "Hardcore"),
    ("np", "taste for brawling", "ringstyle", "is", "Hardcore"),
    ("vp", "wrestles the slow, heavy style of an older era", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "grinds opponents down with headlocks and elbows", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "takes {his} time and makes every hold count", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "fights as if the territories never closed", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "favours the long, slow build over quick flurries", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "plods forward and lets the other one tire first", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "wears people down with {his} weight before {he} strikes", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "brings an old-fashioned toughness to a modern card", "ringstyle", "is", "Old Heavyweight"),
    ("sentence", "{His} style belongs to another era, and {he} likes it that way.", "ringstyle", "is", "Old Heavyweight"),
    ("sentence", "Old hands say {he} wrestles like the champions of their youth.", "ringstyle", "is", "Old Heavyweight"),
    ("np", "old-school grit", "ringstyle", "is", "Old Heavyweight"),
    ("vp", "lifts opponents as if they weighed nothing", "ringstyle", "is", "Powerful"),
    ("vp", "hits like a runaway truck", "ringstyle", "is", "Powerful"),
    ("vp", "wins the shoving match every time", "ringstyle", "is", "Powerful"),
    ("vp", "tosses opponents across the ring with one arm", "ringstyle", "is", "Powerful"),
    ("vp", "leans on raw strength from the opening bell", "ringstyle", "is", "Powerful"),
    ("vp", "can press a grown opponent over {his} head", "ringstyle", "is", "Powerful"),
    ("vp", "turns every lock-up into a test of strength", "ringstyle", "is", "Powerful"),
    ("vp", "drives through opponents rather than around them", "ringstyle", "is", "Powerful"),
    ("vp", "muscles out of holds that would trap anyone else", "ringstyle", "is", "Powerful"),
    ("sentence", "Nobody enjoys being picked up by {him}.", "ringstyle", "is", "Powerful"),
    ("sentence", "{His} slams rattle the ring posts.", "ringstyle", "is", "Powerful"),
    ("np", "raw strength", "ringstyle", "is", "Powerful"),
    ("vp", "chains holds together like a chess player builds an attack", "ringstyle", "is", "Technical"),
    ("vp", "can turn almost any hold into a counter", "ringstyle", "is", "Technical"),
    ("vp", "works the mat with the patience of a scholar", "ringstyle", "is", "Technical"),
    ("vp", "knows a reversal for nearly every hold", "ringstyle", "is", "Technical"),
    ("vp", "picks an opponent apart one joint at a time", "ringstyle", "is", "Technical"),
    ("vp", "wins the exchanges on the canvas more often than not", "ringstyle", "is", "Technical"),
    ("vp", "wrestles a clean, precise style that purists love", "ringstyle", "is", "Technical"),
    ("vp", "makes a simple wristlock look like an art", "ringstyle", "is", "Technical"),
    ("vp", "out-wrestles bigger people with leverage and timing", "ringstyle", "is", "Technical"),
    ("sentence", "Every hold in the book seems to be in {his} repertoire.", "ringstyle", "is", "Technical"),
    ("sentence", "Students of the game watch {his} matches twice.", "ringstyle", "is", "Technical"),
    ("np", "mat skills", "ringstyle", "is", "Technical"),
    # -- the weight
    ("vp", "gives away size to almost everyone {he} faces", "weight", "is", "Light"),
    ("vp", "makes up for a light frame with quickness", "weight", "is", "Light"),
    ("vp", "has learned to fight bigger people and win", "weight", "is", "Light"),
    ("vp", "stays out of reach of anyone heavier", "weight", "is", "Light"),
    ("vp", "rarely outweighs an opponent", "weight", "is", "Light"),
    ("sentence", "What {he} lacks in size {he} makes up for in speed.", "weight", "is", "Light"),
    ("np", "quick feet", "weight", "is", "Light"),
    ("vp", "carries real weight into every match", "weight", "is", "Heavy"),
    ("vp", "has the size to stand up to anybody", "weight", "is", "Heavy"),
    ("vp", "rarely gives away size to an opponent", "weight", "is", "Heavy"),
    ("vp", "uses {his} bulk well in the corners", "weight", "is", "Heavy"),
    ("vp", "leans {his} full weight on tired opponents", "weight", "is", "Heavy"),
    ("sentence", "{His} size alone wins some of {his} matches.", "weight", "is", "Heavy"),
    ("np", "heavy frame", "weight", "is", "Heavy"),
    # -- talking: mic skills never move in play
    ("vp", "is one of the best talkers in the business", "micskills", "at least", 80),
    ("vp", "can talk a crowd into a frenzy", "micskills", "at least", 80),
    ("vp", "cuts promos that fans quote for weeks", "micskills", "at least", 80),
    ("vp", "never needs a script to hold a hall", "micskills", "at least", 80),
    ("vp", "has a way with words that few can match", "micskills", "at least", 80),
    ("vp", "turns a microphone into a weapon", "micskills", "at least", 75),
    ("vp", "can sell a match on words alone", "micskills", "at least", 75),
    ("vp", "talks a better fight than most can wrestle", "micskills", "at least", 75),
    ("vp", "handles an interview with ease", "micskills", "at least", 65),
    ("vp", "knows how to hold a crowd with a few words", "micskills", "at least", 65),
    ("sentence", "Put a microphone in {his} hand and the hall goes quiet.", "micskills", "at least", 80),
    ("sentence", "{His} promos are what people talk about on the way home.", "micskills", "at least", 80),
    ("np", "sharp tongue", "micskills", "at least", 70),
    ("np", "gift for a promo", "micskills", "at least", 75),
    ("vp", "lets {his} wrestling do the talking", "micskills", "at most", 25),
    ("vp", "has little to say when handed a microphone", "micskills", "at most", 20),
    ("vp", "would rather wrestle an hour than talk for a minute", "micskills", "at most", 20),
    ("vp", "freezes when a camera is pointed at {him}", "micskills", "at most", 15),
    ("vp", "keeps interviews short and {his} answers shorter", "micskills", "at most", 25),
    ("vp", "leaves the talking to others", "micskills", "at most", 25),
    ("sentence", "A microphone has never been {his} friend.", "micskills", "at most", 20),
    ("sentence", "Interviews are not {his} strong suit.", "micskills", "at most", 25),
    # -- presence: charisma never moves in play
    ("vp", "draws every eye the moment {he} walks out", "charisma", "at least", 80),
    ("vp", "has the kind of presence no school can give", "charisma", "at least", 85),
    ("vp", "owns the entrance ramp", "charisma", "at least", 75),
    ("vp", "gets a reaction before the bell rings", "charisma", "at least", 75),
    ("vp", "could hold an audience by simply standing still", "charisma", "at least", 85),
    ("vp", "carries {himself} like a star", "charisma", "at least", 80),
    ("vp", "lights up a room without trying", "charisma", "at least", 80),
    ("sentence", "The crowd notices the moment {he} steps through the curtain.", "charisma", "at least", 75),
    ("sentence", "Cameras love {him}.", "charisma", "at least", 80),
    ("np", "star presence", "charisma", "at least", 80),
    ("np", "magnetic entrances", "charisma", "at least", 75),
    ("vp", "could walk through a crowd unnoticed", "charisma", "at most", 20),
    ("vp", "has never had much stage presence", "charisma", "at most", 25),
    ("vp", "makes no fuss of an entrance", "charisma", "at most", 25),
    ("vp", "is easy to overlook until the bell rings", "charisma", "at most", 20),
    ("sentence", "{His} entrances come and go without much fuss.", "charisma", "at most", 25),
    # -- ring work and hardcore: each drifts a point every few months for a worker with 15 years or
    # more left (up) or under 4 (down), and never between: a strength is claimed only of a worker who
    # keeps 4 years or more through five years of play (9 or more now), a weakness only of one who
    # will not rise (14 or fewer)
    ("vp", "is one of the finest workers in the Circuit", "ent", "at least", 90),
    ("vp", "is one of the finest workers in the Circuit", "retire", "at least", 9),
    ("vp", "rarely has a bad night", "ent", "at least", 85),
    ("vp", "rarely has a bad night", "retire", "at least", 9),
    ("vp", "can carry almost anyone to a good match", "ent", "at least", 88),
    ("vp", "can carry almost anyone to a good match", "retire", "at least", 9),
    ("vp", "makes every opponent look better", "ent", "at least", 85),
    ("vp", "makes every opponent look better", "retire", "at least", 9),
    ("vp", "has a feel for a match that few possess", "ent", "at least", 88),
    ("vp", "has a feel for a match that few possess", "retire", "at least", 9),
    ("vp", "knows exactly where a match should go", "ent", "at least", 85),
    ("vp", "knows exactly where a match should go", "retire", "at least", 9),
    ("vp", "puts on a clinic almost every night", "ent", "at least", 88),
    ("vp", "puts on a clinic almost every night", "retire", "at least", 9),
    ("sentence", "Few in the Circuit are better between the ropes.", "ent", "at least", 90),
    ("sentence", "Few in the Circuit are better between the ropes.", "retire", "at least", 9),
    ("sentence", "Match after match, {he} delivers.", "ent", "at least", 85),
    ("sentence", "Match after match, {he} delivers.", "retire", "at least", 9),
    ("np", "smooth ring work", "ent", "at least", 85),
    ("np", "smooth ring work", "retire", "at least", 9),
    ("np", "sense of timing", "ent", "at least", 85),
    ("np", "sense of timing", "retire", "at least", 9),
    ("vp", "is not the smoothest worker around", "ent", "at most", 45),
    ("vp", "is not the smoothest worker around", "retire", "at most", 14),
    ("vp", "gets by on effort more than polish", "ent", "at most", 45),
    ("vp", "gets by on effort more than polish", "retire", "at most", 14),
    ("vp", "tends to lose the thread of a long match", "ent", "at most", 40),
    ("vp", "tends to lose the thread of a long match", "retire", "at most", 14),
    ("vp", "works a rough, untidy style", "ent", "at most", 45),
    ("vp", "works a rough, untidy style", "retire", "at most", 14),
    ("vp", "is at home with a chair in {his} hands", "hardcore", "at least", 75),
    ("vp", "is at home with a chair in {his} hands", "retire", "at least", 9),
    ("vp", "welcomes any match without rules", "hardcore", "at least", 80),
    ("vp", "welcomes any match without rules", "retire", "at least", 9),
    ("vp", "seems to enjoy the pain of a weapons match", "hardcore", "at least", 80),
    ("vp", "seems to enjoy the pain of a weapons match", "retire", "at least", 9),
    ("vp", "has bled in plenty of no-disqualification bouts", "hardcore", "at least", 75),
    ("vp", "has bled in plenty of no-disqualification bouts", "retire", "at least", 9),
    ("vp", "takes bumps through tables without a second thought", "hardcore", "at least", 80),
    ("vp", "takes bumps through tables without a second thought", "retire", "at least", 9),
    ("vp", "thrives when the rules are thrown out", "hardcore", "at least", 80),
    ("vp", "thrives when the rules are thrown out", "retire", "at least", 9),
    ("sentence", "Hand {him} a kendo stick and stand well back.", "hardcore", "at least", 80),
    ("sentence", "Hand {him} a kendo stick and stand well back.", "retire", "at least", 9),
    ("np", "appetite for punishment", "hardcore", "at least", 75),
    ("np", "appetite for punishment", "retire", "at least", 9),
    ("np", "love of weapons", "hardcore", "at least", 80),
    ("np", "love of weapons", "retire", "at least", 9),
    ("vp", "wants nothing to do with tables and chairs", "hardcore", "at most", 15),
    ("vp", "wants nothing to do with tables and chairs", "retire", "at most", 14),
    ("vp", "keeps well clear of weapons", "hardcore", "at most", 20),
    ("vp", "keeps well clear of weapons", "retire", "at most", 14),
    ("vp", "has no taste for a hardcore match", "hardcore", "at most", 15),
    ("vp", "has no taste for a hardcore match", "retire", "at most", 14),
    ("vp", "looks lost when a match spills into the crowd", "hardcore", "at most", 15),
    ("vp", "looks lost when a match spills into the crowd", "retire", "at most", 14),
    ("sentence", "Weapons matches are the one thing {he} avoids.", "hardcore", "at most", 20),
    ("sentence", "Weapons matches are the one thing {he} avoids.", "retire", "at most", 14),
    # -- the draw: it rises in play and falls for an unhappy worker, so a description tells only what
    # his draw has done so far, which no later fall makes false
    ("vp", "has filled seats wherever {he} has been booked", "pop", "at least", 70),
    ("vp", "has been one of the surest draws in the Circuit", "pop", "at least", 80),
    ("vp", "has sold tickets on {his} name alone", "pop", "at least", 75),
    ("vp", "has brought {his} own crowd to hall after hall", "pop", "at least", 70),
    ("vp", "has built a following that travels", "pop", "at least", 65),
    ("vp", "has packed halls on quiet weeknights", "pop", "at least", 70),
    ("vp", "has become a name the fans pay to see", "pop", "at least", 65),
    ("sentence", "{His} name on a poster has sold a great many tickets.", "pop", "at least", 70),
    ("sentence", "Box offices have been busier whenever {he} was advertised.", "pop", "at least", 75),
    ("np", "box-office record", "pop", "at least", 70),
    ("np", "long run of full houses", "pop", "at least", 70),
    # -- the years left: a veteran at five or fewer, a long road ahead at sixteen or more
    ("vp", "has seen most of what the business can throw at a body", "retire", "at most", 5),
    ("vp", "is a veteran with more miles behind {him} than ahead", "retire", "at most", 5),
    ("vp", "has been around long enough to know every trick", "retire", "at most", 5),
    ("vp", "wrestles with the craft of someone who has seen it all", "retire", "at most", 5),
    ("vp", "is nearer the end of the road than the start", "retire", "at most", 5),
    ("vp", "has been wrestling longer than many fans have been watching", "retire", "at most", 5),
    ("sentence", "{His} knees have carried {him} through more matches than {he} can count.", "retire", "at most", 5),
    ("np", "long experience", "retire", "at most", 5),
    ("vp", "has forgotten more about wrestling than most will ever learn", "retire", "at most", 5),
    ("vp", "knows every shortcut because {he} has taken them all", "retire", "at most", 5),
    ("sentence", "The end of {his} career is in sight, and {he} knows it.", "retire", "at most", 5),
    ("vp", "has plenty of years left in the ring", "retire", "at least", 16),
    ("vp", "is nowhere near the end of {his} career", "retire", "at least", 16),
    ("vp", "has a long road ahead as a wrestler", "retire", "at least", 16),
    ("vp", "has many more years of wrestling in {him}", "retire", "at least", 16),
    ("sentence", "There are years of matches left in {his} legs.", "retire", "at least", 16),
    ("sentence", "Retirement is a long way off for {him}.", "retire", "at least", 16),
    ("vp", "should be wrestling for a long time yet", "retire", "at least", 16),
    ("vp", "has a long career still in front of {him}", "retire", "at least", 16),
    # -- the finisher, by name or by kind (p a pin, s a submission, t from the top rope)
    ("vp", "finishes most matches with the {finisher}", "finisher", "is", "his own"),
    ("vp", "has put away a long list of opponents with the {finisher}", "finisher", "is", "his own"),
    ("vp", "trusts the {finisher} to end any fight", "finisher", "is", "his own"),
    ("vp", "wins most nights with the {finisher}", "finisher", "is", "his own"),
    ("vp", "can hit the {finisher} from almost anywhere", "finisher", "is", "his own"),
    ("vp", "needs only one clean {finisher} to win", "finisher", "is", "his own"),
    ("sentence", "The {finisher} has finished off more opponents than anyone cares to count.", "finisher", "is", "his own"),
    ("sentence", "Once the {finisher} lands, it is usually over.", "finisher", "is", "his own"),
    ("sentence", "{His} {finisher} is the move every opponent fears.", "finisher", "is", "his own"),
    ("np", "{finisher}", "finisher", "is", "his own"),
    ("vp", "makes opponents tap out more often than {he} pins them", "FinisherType", "is", "s"),
    ("vp", "ends matches with a hold nobody escapes", "FinisherType", "is", "s"),
    ("vp", "wins by submission more often than not", "FinisherType", "is", "s"),
    ("sentence", "{His} matches tend to end with somebody tapping.", "FinisherType", "is", "s"),
    ("np", "ruthless submissions", "FinisherType", "is", "s"),
    ("vp", "finishes matches from the top turnbuckle", "FinisherType", "is", "t"),
    ("vp", "wins from the highest point of the ring", "FinisherType", "is", "t"),
    ("sentence", "{His} matches end with a leap from the top rope.", "FinisherType", "is", "t"),
    ("np", "high-risk finishes", "FinisherType", "is", "t"),
    ("vp", "puts opponents down for the three count with one big move", "FinisherType", "is", "p"),
    ("vp", "wins with a single crushing impact move", "FinisherType", "is", "p"),
    ("sentence", "Nine times out of ten, {his} finisher is followed by a three count.", "FinisherType", "is", "p"),
    # -- where he comes from: a signing abroad moves a worker's base, so a description tells where he
    # learned the trade, never where he lives now
    ("vp", "learned the trade in {town}", "base", "is", "the town's country"),
    ("vp", "grew up wrestling in the halls of {town}", "base", "is", "the town's country"),
    ("vp", "came up through the independents around {town}", "base", "is", "the town's country"),
    ("vp", "first laced up {his} boots in {town}", "base", "is", "the town's country"),
    ("vp", "had {his} first match in a tent outside {town}", "base", "is", "the town's country"),
    ("vp", "was trained in a back-room gym in {town}", "base", "is", "the town's country"),
    ("sentence", "{town} still claims {him} as one of its own.", "base", "is", "the town's country"),
    ("sentence", "The halls of {town} taught {him} the trade.", "base", "is", "the town's country"),
    ("sentence", "{His} first match was in {town}.", "base", "is", "the town's country"),
    ("np", "{town} roots", "base", "is", "the town's country"),
    ("vp", "has toured every corner of Japan", "base", "is", "Japan"),
    ("vp", "came up through the Japanese dojo system", "base", "is", "Japan"),
    ("vp", "built a name on the Japanese provincial tours", "base", "is", "Japan"),
    ("vp", "came up through the British club circuit", "base", "is", "UK"),
    ("vp", "has wrestled in town halls across Britain", "base", "is", "UK"),
    ("vp", "cut {his} teeth in the working men's clubs of Britain", "base", "is", "UK"),
    ("vp", "came up through the American independents", "base", "is", "USA"),
    ("vp", "has wrestled in armories and fairgrounds across America", "base", "is", "USA"),
    ("vp", "made a name far from the big American and Japanese companies", "base", "is", "Other"),
]

# The figures every claim of a description is read by as they stood when it was written (the season
# harness reads every other as five years of play leave it, and refuses any figure here but these
# two): the country is where a worker came from or learned the trade, which a move abroad does not
# make false, and the years left count down one a year by design, so "plenty of years left" from
# sixteen is eleven after five years. The draw is not among them: it can fall for years, so only the
# claims of CLAIMS_TOLD_OF_PAST read it as it stood.
CLAIMS_AS_WRITTEN = ["base", "retire"]


# The claims of the draw told of the past ("has built a following"), which no later fall of the draw
# makes false: the season harness reads their draw as it stood when the text was written, and every
# other claim of the draw as five years of play leave it.
CLAIMS_TOLD_OF_PAST = [
    "has filled seats wherever {he} has been booked",
    "has been one of the surest draws in the Circuit",
    "has sold tickets on {his} name alone",
    "has brought {his} own crowd to hall after hall",
    "has built a following that travels",
    "has packed halls on quiet weeknights",
    "has become a name the fans pay to see",
    "{His} name on a poster has sold a great many tickets.",
    "Box offices have been busier whenever {he} was advertised.",
    "box-office record",
    "long run of full houses",
]

# The phrases that speak of a career still running: none may stand in the text of a worker who has
# retired, which the season harness reads at the end of each run.
CLAIMS_OF_A_RUNNING_CAREER = [
    "is nearer the end of the road than the start",
    "The end of {his} career is in sight, and {he} knows it.",
    "has plenty of years left in the ring",
    "is nowhere near the end of {his} career",
    "has a long road ahead as a wrestler",
    "has many more years of wrestling in {him}",
    "There are years of matches left in {his} legs.",
    "Retirement is a long way off for {him}.",
    "should be wrestling for a long time yet",
    "has a long career still in front of {him}",
]

# The verbs a text may give a finisher, and the finisher kinds each fits (FinisherType: p an impact
# move for the pin, s a submission, t from the top rope): one hits an impact move and locks in a hold.
# The content check names a verb of this table in a sentence naming a finisher of another kind.
FINISHER_VERBS = [
    ("hit", "p t"),
    ("hits", "p t"),
    ("lock in", "s"),
    ("locks in", "s"),
    ("tap", "s"),
    ("taps", "s"),
]

# What no text of the world claims, whatever its wording around it: a record of wins and losses,
# which the profile prints beside it and the player's bookings decide.
NEVER_CLAIMED = [
    "wins most nights",
    "wins most of",
    "rarely loses",
    "seldom loses",
    "never loses",
    "unbeaten",
    "undefeated",
    "winning streak",
    "losing streak",
]

# What each template's frame claims, and so what it may carry: one row to a template of DESC_OPEN and
# DESC_BODY, (template, kind, carries, after). The content check reads this table.
#   kind     "plain"      a frame that claims nothing beyond its facts
#            "emphasis"   rarity or emphasis ("There are few like him:", "Above all,"): only before a
#                         fact in the worker's tenth, the one of his ranked furthest in, and once a text
#            "hearsay"    hearsay or reputation ("Word around the business", "Fans know him as"): only
#                         of a worker with a draw of DESC_LIMITS' "hearsay draw" or more at the start
#            "summing"    sums up ("In short,"): only after a sentence that carries its fact
#            "connector"  joins its sentence to the one before ("What is more", "also")
#            "one fact"   its slots are two halves of one fact ("Known for his A, he B")
#   carries  the facts its phrase slots may carry, "any" for every one: "style", "weight", "base",
#            "finisher-name" (a phrase naming {finisher}), "finisher-kind" (a claim of FinisherType),
#            and a skill, "pop" or "retire" with "+" for a claim of at least, "-" for at most
#   after    the facts one of which the sentence before must carry, "any" for no sentence in
#            particular, "same" for the fact this one carries
FRAMES = [
    ("{A} {style} from {town}, {he} {vp}.", "plain", "any", "any"),
    ("{He} is {a} {style} from {town}.", "plain", "any", "any"),
    ("Out of {town} comes {a} {style} who {vp}.", "plain", "any", "any"),
    ("Raised in {town}, {he} {vp}.", "plain", "any", "any"),
    ("Born and raised in {town}, this {style} {vp}.", "plain", "any", "any"),
    ("A product of {town}, {he} {vp}.", "plain", "any", "any"),
    ("{He} came up in {town}, and {he} {vp}.", "plain", "any", "any"),
    ("Trained in {town}, this {style} {vp}.", "plain", "any", "any"),
    ("{A} {town}-trained {style} who {vp}.", "plain", "any", "any"),
    ("{He} is {a} {style} who {vp}.", "plain", "any", "any"),
    ("{A} {style} who {vp}.", "plain", "any", "any"),
    ("This {style} {vp}.", "plain", "any", "any"),
    ("{A} {style} by trade, {he} {vp}.", "plain", "any", "any"),
    ("{A} {style} through and through, {he} {vp}.", "plain", "any", "any"),
    ("{He} works as {a} {style}, and {he} {vp}.", "plain", "any", "any"),
    ("Meet {a} {style} who {vp}.", "plain", "any", "any"),
    ("Few who have faced this {style} forget that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind", "any"),
    ("Every promoter who books this {style} learns that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("Anyone who has shared a ring with {him} knows that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind", "any"),
    ("Known for {his} {np}, this {style} {vp}.", "one fact", "any", "any"),
    ("Known for {his} {np}, {he} {vp}.", "one fact", "any", "any"),
    ("{He} {vp}, and {he} {vp2}.", "plain", "any", "any"),
    ("Word around the business is that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("If there is one thing to know about {him}, it is that {he} {vp}.", "emphasis", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("{He} is the sort of wrestler who {vp}.", "plain", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("Here is someone who {vp}.", "plain", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("Ask around and you will hear that {he} {vp}.", "hearsay", "any", "any"),
    ("There are few like {him}: {he} {vp}.", "emphasis", "style weight ent+ hardcore+ finisher-name finisher-kind micskills+ charisma+ pop+ retire- retire+", "any"),
    ("{He} {vp}.", "plain", "any", "any"),
    ("Those who know {him} say {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("Ask anyone who has faced {him}: {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind", "any"),
    ("What is more, {he} {vp}.", "connector", "any", "any"),
    ("Above all, {he} {vp}.", "emphasis", "style weight ent+ hardcore+ finisher-name finisher-kind micskills+ charisma+ pop+ retire- retire+", "any"),
    ("More than anything, {he} {vp}.", "emphasis", "style weight ent+ hardcore+ finisher-name finisher-kind micskills+ charisma+ pop+ retire- retire+", "any"),
    ("It is no secret that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("Fans know {him} as someone who {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("By all accounts, {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "any"),
    ("Opponents learn quickly that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind", "any"),
    ("Beyond that, {he} {vp}.", "connector", "any", "any"),
    ("{His} opponents will tell you that {he} {vp}.", "hearsay", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind", "any"),
    ("Just as important, {he} {vp}.", "emphasis", "style weight ent+ hardcore+ finisher-name finisher-kind micskills+ charisma+ pop+ retire- retire+", "any"),
    ("On top of that, {he} {vp}.", "connector", "any", "any"),
    ("Crowds have learned that {he} {vp}.", "hearsay", "style weight ent+ hardcore+ finisher-name finisher-kind micskills+ charisma+ pop+ retire- retire+", "any"),
    ("{He} is known for {his} {np}.", "plain", "any", "any"),
    ("People remember {him} for {his} {np}.", "plain", "any", "any"),
    ("{He} also {vp}.", "connector", "any", "any"),
    ("In short, {he} {vp}.", "summing", "style weight ent+ ent- hardcore+ hardcore- finisher-name finisher-kind micskills+ micskills- charisma+ charisma- pop+", "same"),
]


PRONOUNS = {"Male": dict(He="He", he="he", His="His", his="his", him="him", himself="himself"),
            "Female": dict(He="She", he="she", His="Her", his="her", him="her", himself="herself")}

# The limits the descriptions are written to, each stated once: the content check reads this table.
#   most texts of a phrase  a phrase of three words stands in at most this many active wrestlers' texts
#   run                     ... and in at most two of any this many wrestlers in a row of a roster
#   most texts of a sentence  a whole sentence stands in at most this many texts
#   longest                 characters: a description fits the profile's box in four lines or so
#   hearsay draw            a frame of hearsay or reputation speaks only of a worker of this draw or
#                           more at the start
#   tenth                   a frame of emphasis carries only a fact of the worker's within the best
#                           (or worst) one in this many active wrestlers
#   small words             the words a phrase of three may hold without counting
DESC_LIMITS = {
    "most texts of a phrase": 20,
    "run": 10,
    "most texts of a sentence": 4,
    "longest": 300,
    "hearsay draw": 40,
    "tenth": 10,
    "small words": "a an the he she is who his her their of in and to at this with for on known it as by from every",
}
PHRASE_STOPWORDS = set(DESC_LIMITS["small words"].split())
DESC_MOST_TEXTS = DESC_LIMITS["most texts of a phrase"]
DESC_RUN = DESC_LIMITS["run"]
DESC_LONGEST = DESC_LIMITS["longest"]

# The openers and sentences whose frame speaks of opponents or promoters, or sets a thing above the
# rest: they take only a claim of what happens in the ring, of what a promoter sees, or of a
# strength, so that no frame reads oddly with a town or a weakness.
FRAME_TAKES = {
    "Few who have faced this {style} forget that {he} {vp}.": "ring",
    "Anyone who has shared a ring with {him} knows that {he} {vp}.": "ring",
    "Every promoter who books this {style} learns that {he} {vp}.": "show",
    "Ask anyone who has faced {him}: {he} {vp}.": "ring",
    "{His} opponents will tell you that {he} {vp}.": "ring",
    "Opponents learn quickly that {he} {vp}.": "ring",
    "Crowds have learned that {he} {vp}.": "strength",
    "Fans know {him} as someone who {vp}.": "show",
    "Those who know {him} say {he} {vp}.": "show",
    "By all accounts, {he} {vp}.": "show",
    "Just as important, {he} {vp}.": "strength",
    "Above all, {he} {vp}.": "strength",
    "More than anything, {he} {vp}.": "strength",
    "{He} is the sort of wrestler who {vp}.": "show",
    "Here is someone who {vp}.": "show",
    "It is no secret that {he} {vp}.": "show",
    "Word around the business is that {he} {vp}.": "show",
    "If there is one thing to know about {him}, it is that {he} {vp}.": "show",
    "There are few like {him}: {he} {vp}.": "strength",
    "In short, {he} {vp}.": "show",
}
# The templates that read wrongly before a phrase that starts so ("he also is", "he also can").
FRAME_AVOIDS = {"{He} also {vp}.": ("is ", "can ", "has a ")}
FRAME_FACTS = {
    "ring": {"style", "weight", "ent+", "ent-", "hardcore+", "hardcore-", "finisher"},
    "show": {"style", "weight", "ent+", "ent-", "hardcore+", "hardcore-", "finisher", "micskills+",
             "micskills-", "charisma+", "charisma-", "pop+"},
    "strength": {"style", "weight", "ent+", "hardcore+", "finisher", "micskills+", "charisma+", "pop+", "retire-",
                 "retire+"},
}


def claim_lines():
    """The claims of each phrase, by its slot: {slot: {phrase: [(figure, relation, value)]}}."""
    out = {}
    for slot, phrase, figure, relation, value in CLAIMS:
        out.setdefault(slot, {}).setdefault(phrase, []).append((figure, relation, value))
    return out


def figure_of(w, figure):
    if figure == "base":
        return w["base"]
    v = w[figure]
    if figure == "retire" and not v.isdigit():
        return 0  # an announced retirement: no years left
    return int(v) if figure not in ("weight", "ringstyle", "FinisherType", "finisher") else v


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
    """What a claim tells of the worker: the thing a description says once at most."""
    if figure in ("finisher", "FinisherType"):
        return "finisher"
    if figure in ("base", "ringstyle", "weight"):
        return {"ringstyle": "style"}.get(figure, figure)
    return figure + ("+" if relation == "at least" else "-")


def fact_weight(w, fact):
    """How much a fact sets the worker apart: a skill far from the middle more than his weight."""
    def val(f):
        return figure_of(w, f)
    table = {
        "style": 3.0, "weight": 0.8, "finisher": 1.5, "base": 2.0, "retire-": 2.5, "retire+": 1.2,
        "micskills+": 1 + (val("micskills") - 65) / 10, "micskills-": 1 + (25 - val("micskills")) / 10,
        "charisma+": 1 + (val("charisma") - 75) / 10, "charisma-": 1 + (25 - val("charisma")) / 10,
        "ent+": 1 + (val("ent") - 85) / 5, "ent-": 1 + (45 - val("ent")) / 5,
        "hardcore+": 1 + (val("hardcore") - 75) / 10, "hardcore-": 1 + (20 - val("hardcore")) / 10,
        "pop+": 1 + (val("pop") - 65) / 8,
    }
    return max(0.3, table[fact])


def desc_phrase_list(text):
    """The phrases of three words of a text, in order, a phrase as often as it stands: a word is a
    lower-cased run of letters, ' and - (read across punctuation, a quote or dash at its ends left
    off), and a phrase of stop words alone does not count. The content check reads them so."""
    ws = [w.strip("'-") for w in re.findall(r"[a-z'-]+", text.lower())]
    ws = [w for w in ws if w]
    return [" ".join(ws[i:i + 3]) for i in range(len(ws) - 2) if not all(x in PHRASE_STOPWORDS for x in ws[i:i + 3])]


def desc_phrases(text):
    """The phrases of three words a text holds, each once."""
    return set(desc_phrase_list(text))


def phrase_slots(template):
    """The phrase slots of a template, in order: "vp", "vp2", "np"."""
    return re.findall(r"\{(vp2?|np)\}", template)


class Describer:
    """Writes the active wrestlers' descriptions one by one, counting the phrases each text uses, so
    that no phrase stands in more than DESC_MOST_TEXTS texts, nor in three of any DESC_RUN wrestlers in
    a row of a roster (by long name and by ring name), and drawing again from its own stream where a
    text would."""

    def __init__(self, rng, wrestlers, towns):
        self.rng = rng
        self.towns = towns       # base country -> its towns, each (town, region)
        self.claims = claim_lines()
        self.phrase_count = {}   # phrase of three words -> texts holding it
        self.used = {}           # part of the tables -> texts using it
        self.town_used = {}
        self.phrases_of = {}     # worker name -> his text's phrases
        self.texts = set()
        # The rows a run is read in: each promotion's roster and the free agents, in two orders.
        self.rows = {}
        groups = {}  # sorted as the content check sorts: without regard to case
        for w in wrestlers:
            groups.setdefault(w["promotion"], []).append(w)
        for members in groups.values():
            for key in ("longname", "names"):
                row = [m["names"] for m in sorted(members, key=lambda m: m[key].lower())]
                for i, name in enumerate(row):
                    self.rows.setdefault(name, []).append((row, i))
        self.facts_of = {}
        for slot, phrases in self.claims.items():
            for phrase, lines in phrases.items():
                if slot in ("town", "finisher"):
                    continue  # a placeholder's own claim
                self.facts_of[(slot, phrase)] = fact_of(lines[0][0], lines[0][1])

    def true_of(self, w, slot, phrase):
        return phrase_holds(w, self.claims[slot][phrase])

    def choices(self, w, fact, slot):
        return self.true.get((fact, slot), [])

    def pick(self, options):
        """The least used first: a part's weight falls with each text that uses it."""
        weights = [1.0 / (1 + self.used.get(o, 0)) ** 2 for o in options]
        return self.rng.choices(options, weights)[0]

    def facts(self, w):
        return {fact: fact_weight(w, fact) for fact, _ in self.true}

    def compose(self, w):
        """One candidate text: two or three facts, an opener and the sentences after it."""
        rng = self.rng
        available = self.facts(w)
        k = 3 if rng.random() < 0.6 else 2
        facts = []
        pool = dict(available)
        while len(facts) < k and pool:
            f = rng.choices(list(pool), list(pool.values()))[0]
            facts.append(f)
            del pool[f]
        left = list(facts)
        rng.shuffle(left)

        def frame_ok(template, fact):
            frame = FRAME_TAKES.get(template)
            return frame is None or fact in FRAME_FACTS[frame]

        def assign(template, facts_left):
            """The facts the template's slots say, in order, or None."""
            taken = []
            for slot in phrase_slots(template):
                kind = "np" if slot == "np" else "vp"
                options = [f for f in facts_left if f not in taken and self.choices(w, f, kind)
                           and frame_ok(template, f)]
                if not options:
                    return None
                taken.append(rng.choice(options))
            return taken

        openers = []
        for t in DESC_OPEN:
            rest = list(left)
            if "{style}" in t:
                if "style" not in rest:
                    continue
                rest.remove("style")
            if "{town}" in t:
                if "base" not in rest:
                    continue
                rest.remove("base")
            if not phrase_slots(t) and not rest:
                continue  # an opener alone says too little
            openers.append((t, rest))
        if not openers:
            return None
        t, rest = self.pick_template(openers)
        taken = assign(t, rest)
        if taken is None:
            return None
        plan = [(t, taken)]
        rest = [f for f in rest if f not in taken]
        while rest:
            f = rest[0]
            forms = []
            if self.choices(w, f, "sentence"):
                forms.append(("sentence", [f]))
            for b in DESC_BODY:
                n = len(phrase_slots(b))
                if n == 1 and frame_ok(b, f):
                    forms.append((b, [f]))
                elif n == 2 and len(rest) > 1:
                    forms.append((b, [f, rest[1]]))
            forms = [(b, fs) for b, fs in forms
                     if b == "sentence" or all(self.choices(w, x, "np" if s == "np" else "vp")
                                               for x, s in zip(fs, phrase_slots(b)))]
            if not forms:
                return None
            b, fs = self.pick_template(forms)
            plan.append((b, fs))
            rest = rest[len(fs):]
        if len(plan) < 2 and len(facts) < 3:
            return None  # one sentence says three things, or there is a second
        return self.write(w, plan)

    def pick_template(self, options):
        """The least used first, and an opener that names the style or the town before one that
        names neither."""
        weights = [(3.0 if "{style}" in t or "{town}" in t else 1.0) / (1 + self.used.get(t, 0)) ** 2
                   for t, _ in options]
        return self.rng.choices(options, weights)[0]

    def write(self, w, plan):
        """The text of a plan: each template with its facts' phrases, the worker's pronouns, his
        style's noun, one town of his base country and his finisher."""
        towns = [t for t, _ in self.towns[w["base"]]]
        town = min(towns, key=lambda t: (self.town_used.get(t, 0), self.rng.random()))
        noun = STYLE_NOUN[w["ringstyle"]]
        parts = []
        sentences = []
        for template, facts in plan:
            if template == "sentence":
                phrase = self.pick(self.choices(w, facts[0], "sentence"))
                parts.append(phrase)
                text = phrase
            else:
                parts.append(template)
                text = template
                for slot, fact in zip(phrase_slots(template), facts):
                    kind = "np" if slot == "np" else "vp"
                    avoid = FRAME_AVOIDS.get(template, ())
                    options = [p for p in self.choices(w, fact, kind) if p not in parts and not p.startswith(avoid)]
                    if not options:
                        return None
                    phrase = self.pick(options)
                    parts.append(phrase)
                    text = text.replace("{" + slot + "}", phrase, 1)
            sentences.append(text)
        text = " ".join(sentences)
        values = dict(PRONOUNS[w["gender"]], style=noun, town=town, finisher=w["finisher"])
        text = re.sub(r"\{(?!a\})(?!A\})(\w+)\}", lambda m: values[m.group(1)], text)
        # An article as the word after it sounds ("an Umibe-trained", "a high flyer").
        def article(m):
            a = "an" if m.group(2).lower() in "aeiou" else "a"
            return (a.capitalize() if m.group(1) == "A" else a) + " " + m.group(2)
        text = re.sub(r"\{(a|A)\} (\w)", article, text)
        return text, parts, town if "{town}" in " ".join(parts) else None

    def fits(self, name, text):
        listed = desc_phrase_list(text)
        phrases = set(listed)
        if len(phrases) < len(listed):
            return False  # a phrase twice in one text ("more often than not", twice)
        if text in self.texts or len(text) > DESC_LONGEST:
            return False
        if any(self.phrase_count.get(p, 0) >= DESC_MOST_TEXTS for p in phrases):
            return False
        for row, i in self.rows.get(name, []):
            run = min(DESC_RUN, len(row))  # a smaller roster is one run
            for start in range(max(0, i - run + 1), min(i, len(row) - run) + 1):
                others = [self.phrases_of[n] for n in row[start:start + run]
                          if n != name and n in self.phrases_of]
                if any(sum(p in o for o in others) >= 2 for p in phrases):
                    return False
        return True

    def describe(self, w):
        self.true = {}  # (fact, slot) -> the phrases true of him
        for (slot, phrase), fact in self.facts_of.items():
            if self.true_of(w, slot, phrase):
                self.true.setdefault((fact, slot), []).append(phrase)
        for _ in range(5000):
            made = self.compose(w)
            if made is None:
                continue
            text, parts, town = made
            if not self.fits(w["names"], text):
                continue
            for part in parts:
                self.used[part] = self.used.get(part, 0) + 1
            if town:
                self.town_used[town] = self.town_used.get(town, 0) + 1
            phrases = desc_phrases(text)
            for p in phrases:
                self.phrase_count[p] = self.phrase_count.get(p, 0) + 1
            self.phrases_of[w["names"]] = phrases
            self.texts.add(text)
            return text
        raise RuntimeError(f"no description left for {w['names']}")

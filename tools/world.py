"""The shipped world of the sample data pack, built deterministically.

Everything here is invented for this game: promotions, people, towns, venues, shows and titles.
`build_world()` returns plain Python data that make_content.py writes as list files and
make_pictures.py turns into pictures, so both always agree on every file name.
"""
import datetime
import random
import re

import descriptions as D

SEED = 20250106
PACK = "Zenthar Circuit"
PACK_TITLE = "The Zenthar Circuit"
PACK_AUTHOR = "Turnbrawl Team"
PACK_DESCRIPTION = ("Seven promotions, from a seaside indie to a two-brand national giant, "
                    "at the start of a new year of rivalries.")
START = datetime.date(2025, 1, 6)  # a Monday

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
RING_STYLES = ["Basic Wrestler", "Big Man", "Cruiserweight", "Hardcore", "High Flyer",
               "Non-Worker", "Old Heavyweight", "Powerful", "Technical"]
# How the promotions stand towards each other (promrel.tb1): A, B, A towards B, B towards A.
# "DEV" alone from one side reads, from that side, as a developmental link it does not own and,
# from the other side, as being the developmental territory of the first.
PROMREL_PAIRS = [
    ("ZPG", "DGC", "DEV", "UMB"), ("ZPG", "VTW", "OWN", "UMB"), ("IVA", "ARC", "2", "2"),
    ("HKP", "IVA", "3", "3"), ("ARC", "HLW", "1", "1"), ("HLW", "HKP", "1", "-"),
    ("IVA", "HLW", "DEV", "-"),
]
BASES = {"USA": "<BASE=USA>", "UK": "<BASE=UK>", "Japan": "<BASE=JAP>", "Other": "<BASE=OTH>"}


def suffix(day):
    if day in (1, 21, 31):
        return "st"
    if day in (2, 22):
        return "nd"
    if day in (3, 23):
        return "rd"
    return "th"


def full_date(d):
    return f"{WEEKDAYS[d.weekday()]} {d.day}{suffix(d.day)} {MONTHS[d.month - 1]} {d.year}"


def return_period(d):
    part = "early " if d.day <= 10 else ("mid-" if d.day <= 19 else "late ")
    return part + MONTHS[d.month - 1]


def slug(name):
    """File name stem under which the automatic picture search finds a person."""
    return name.replace("\u00e9", "e").replace(".", "").strip().replace(" ", "_").lower()


# ----------------------------------------------------------------------------- names

GIVEN_M = ["Dax", "Orrin", "Cassius", "Brannock", "Teague", "Lysander", "Corvin", "Ezren",
           "Halden", "Jory", "Kaelan", "Ludo", "Maddox", "Nico", "Osric", "Pax", "Quint",
           "Roarke", "Silas", "Thane", "Ulric", "Vance", "Wystan", "Yorick", "Zev", "Bram",
           "Cade", "Dorian", "Fenwick", "Gideon", "Ignatius", "Jethro", "Knox", "Leif",
           "Merritt", "Oberon", "Percival", "Rafferty", "Stellan", "Tobin", "Alaric",
           "Barnaby", "Caspian", "Deacon", "Emrys", "Florian", "Gunnar", "Hector", "Isidore",
           "Jasper", "Lucan", "Marek", "Nestor", "Otto", "Pike", "Reuben", "Sorley", "Torin"]
GIVEN_F = ["Aurelia", "Brisa", "Calla", "Delphine", "Elowen", "Fable", "Greer", "Isolde",
           "Juniper", "Kestrel", "Lark", "Marisol", "Nyx", "Odessa", "Perpetua", "Quinby",
           "Rowena", "Saffron", "Tamsin", "Ula", "Vesper", "Wren", "Xiomara", "Yara",
           "Zinnia", "Briar", "Cordelia", "Dagny", "Esme", "Freya", "Gwyneth", "Ingrid",
           "Jessamy", "Kit", "Liora", "Maeve", "Nell", "Ottilie", "Posy", "Rhiannon",
           "Sable", "Tove", "Verity", "Winnow"]
GIVEN_JM = ["Haruki", "Sota", "Renji", "Tsubasa", "Itsuki", "Minato", "Riku", "Daigo",
            "Ginga", "Hayate", "Jinpachi", "Mitsuru", "Naoto", "Shoma", "Takumi", "Yusei",
            "Kojiro", "Raiden", "Seiji", "Tetsu", "Eiji", "Fumiya", "Genta", "Isamu"]
GIVEN_JF = ["Kaede", "Shion", "Yuzuki", "Akane", "Hinata", "Kotone", "Mio", "Sayaka",
            "Tsumugi", "Rin", "Hotaru", "Chise"]
SUR_JP = ["Amakaze", "Kurogane", "Shirasagi", "Tatsunami", "Hoshizora", "Mikazuki",
          "Tsukikage", "Raimon", "Asagiri", "Fuyutsuki", "Kumoide", "Hibikino", "Seiryu",
          "Kazahana", "Mizuchi", "Ootori", "Yamikawa", "Kaminari", "Hagane", "Shiranui",
          "Kurenai", "Tokiwa", "Nagisa", "Sazanami", "Hisame", "Kogarashi", "Akatsuki",
          "Fubuki", "Ikazuchi", "Usugumo"]
SUR_PRE = ["Vant", "Hal", "Mor", "Quill", "Thrask", "Brenn", "Cald", "Dros", "Ember", "Fal",
           "Garr", "Hollo", "Ivers", "Jask", "Kell", "Lorn", "Marr", "Nov", "Orm", "Pell",
           "Rask", "Sorr", "Tarn", "Ulv", "Vesk", "Wend", "Yarr", "Zell", "Ash", "Brack",
           "Crow", "Dun", "Fern", "Grey", "Hask", "Kirr", "Lisk", "Mott", "Pry", "Stav"]
SUR_SUF = ["ane", "ell", "ington", "ow", "rick", "mont", "vale", "ski", "dorf", "wood", "by",
           "gate", "more", "ton", "ley", "ard", "holm", "wick", "croft", "shaw", "ery", "ford"]
NICK_ADJ = ["Copper", "Iron", "Velvet", "Cobalt", "Midnight", "Granite", "Hollow", "Crimson",
            "Silent", "Rusted", "Golden", "Howling", "Frozen", "Burning", "Tidal", "Gilded",
            "Wild", "Grim", "Lucky", "Electric"]
NICK_NOUN = ["Wraith", "Comet", "Jackal", "Sentinel", "Tempest", "Warden", "Falcon", "Anvil",
             "Harbinger", "Mammoth", "Viper", "Lantern", "Riptide", "Monarch", "Drifter",
             "Gargoyle", "Spectre", "Outlaw", "Basilisk", "Marauder"]
MONONYMS = {"Male": ["Grimhollow", "Thundermoor", "Brickwall Boone", "Havokk", "Ravenmark",
                     "Hexadrome", "Sir Fathom", "Dread Tully", "Big Oskar Pell",
                     "Tiny Tremaine", "Mister Marigold", "Glacier Gus"],
            "Female": ["Vexis", "Obsidianne", "Kaskade", "Solstix", "Mothwing", "Quasar Quinn",
                       "Lady Lumen", "Duchess Vane"]}
FIN_ADJ = ["Zenith", "Cobalt", "Thunder", "Midnight", "Harbour", "Granite", "Velvet", "Ember",
           "Frostbite", "Crescent", "Tidal", "Iron", "Comet", "Lantern", "Sable", "Storm"]
FIN_NOUN = {"p": ["Driver", "Bomb", "Slam", "Cutter", "Piledriver", "Suplex", "Lariat",
                  "Knee", "Crusher", "Breaker"],
            "s": ["Lock", "Clutch", "Stretch", "Crossface", "Sleeper", "Twist", "Vice"],
            "t": ["Splash", "Dive", "Moonsault", "Elbow", "Senton", "Leap", "Meteor"]}

TOWNS = {
    "USA": [("Harrowfield", "Ohio"), ("Port Calder", "Oregon"), ("Dunmore Flats", "Texas"),
            ("Ridgeline", "Colorado"), ("Cedar Hollow", "Georgia"), ("Marlow Springs", "Nevada"),
            ("Bexley Point", "Florida"), ("Granite Falls", "Minnesota"),
            ("Salt Creek", "Utah"), ("New Ashby", "New York"), ("Lowell Ridge", "Illinois"),
            ("Ferrisburg", "Pennsylvania"), ("Copperton", "Arizona"),
            ("Bayard Harbor", "California"), ("Westmarch", "Tennessee")],
    "UK": [("Thornbury Cross", "England"), ("Kilbrannan", "Scotland"),
           ("Aberwen", "Wales"), ("Ashcombe", "England"), ("Carrick Moor", "Northern Ireland"),
           ("Hollingsby", "England"), ("Stanmere", "England"), ("Dunlach", "Scotland"),
           ("Port Elwyn", "Wales"), ("Greywater", "England")],
    "Japan": [("Kaminoseki", "Japan"), ("Shiraoka", "Japan"), ("Minamizaki", "Japan"),
              ("Tsukinohara", "Japan"), ("Hoshimachi", "Japan"), ("Asahigawa", "Japan"),
              ("Kitakaze", "Japan"), ("Umibe", "Japan")],
    "Other": [("Port Marrow", "Australia"), ("Vellmar", "Canada"), ("Santa Brisa", "Mexico"),
              ("Kingsreach", "New Zealand"), ("Lake Orlane", "Canada"),
              ("Coral Bay Heads", "Australia"), ("Puerto Salina", "Mexico"),
              ("Durnford", "South Africa")],
}


def joined(stem, ending):
    """Two syllables run together. Where the stem ends in a doubled letter that the ending begins
    with, the letter is written twice, not three times (Sorr + rick is Sorrick)."""
    return re.sub(r"(\w)\1{2,}", r"\1\1", stem + ending)


class Names:
    """Hands out unique ring names and unique long names."""

    def __init__(self, rng):
        self.rng = rng
        self.ring = set()
        self.long = set()
        self.ends = set()  # (first word, last word) of every name given out, ring or long
        self.mono = {g: list(v) for g, v in MONONYMS.items()}

    def surname(self):
        return joined(self.rng.choice(SUR_PRE), self.rng.choice(SUR_SUF))

    @staticmethod
    def _ends(name):
        words = name.split(" ")
        return words[0], words[-1]

    def _unique(self, pool, make, own=None):
        """A name new to the pool whose first and last words name nobody else: a long name
        never reads as another worker's ring name, nor a ring name as another's long name."""
        for _ in range(2000):
            n = make()
            ends = self._ends(n)
            if n not in pool and len(n) <= 50 and (ends == own or ends not in self.ends):
                pool.add(n)
                self.ends.add(ends)
                return n
        raise RuntimeError("ran out of names")

    def _pools(self, gender, base):
        """The given names and the surname maker of a person's home country."""
        if base == "Japan":
            return (GIVEN_JM if gender == "Male" else GIVEN_JF), (lambda: self.rng.choice(SUR_JP))
        return (GIVEN_M if gender == "Male" else GIVEN_F), self.surname

    def person(self, gender, base):
        """(ring name, short name, long name)."""
        r = self.rng
        given, sur = self._pools(gender, base)

        style = r.random()

        def make_ring():
            if style < 0.55:
                return f"{r.choice(given)} {sur()}"
            if style < 0.75:
                return f"{r.choice(NICK_ADJ)} {r.choice(NICK_NOUN)}"
            if style < 0.85 and self.mono[gender]:
                return r.choice(self.mono[gender])
            if base == "Japan":
                return f"{r.choice(given)} {sur()}"
            return f"{r.choice(given)} {joined(r.choice(given), r.choice(['son', 'ley', 'ford']))}"

        ring = self._unique(self.ring, make_ring)
        if ring in self.mono[gender]:
            self.mono[gender].remove(ring)
        short = ring.split(" ")[-1].strip("'") if " " in ring else ring
        if ring.startswith(("The ", "Sir ", "Lady ", "Mister ", "Duchess ")):
            short = ring.split(" ", 1)[1]
        short = short[:15]
        first, last = self._ends(ring)
        if ring.count(" ") == 1 and first in given:
            # A ring name that is a person's name is the wrestler's own: the long name adds a
            # middle name in the West and is the name itself in Japan.
            if base == "Japan":
                long_name = ring
                self.long.add(ring)
            else:
                long_name = self._unique(
                    self.long, lambda: f"{first} {r.choice([g for g in given if g != first])} {last}",
                    own=(first, last))
        else:
            # A gimmick's long name is the gimmick itself: the game reads the long name as the
            # ring name's full form (the show's intro names the main event by it). The civilian
            # name once drawn here is still drawn, so that every later draw stays as it was.
            self._unique(self.long, lambda: f"{r.choice(given)} {r.choice(given)} {sur()}"[:70])
            long_name = ring
        return ring, short, long_name

    def plain(self, gender, base):
        """A non-wrestler: ring name and long name are the person's own name."""
        r = self.rng
        given, sur = self._pools(gender, base)
        ring = self._unique(self.ring, lambda: f"{r.choice(given)} {sur()}")
        self.long.add(ring)
        return ring, ring.split(" ")[-1][:15], ring


# ----------------------------------------------------------------------------- invented workers

# The lists from which the game itself names the workers it invents during play. They are
# written into the program as a source table (make_content.py), not into any data pack. The
# first entry of each list is never drawn.
# Given names of the men the game invents (prospects, new free agents).
NEW_GIVEN_M = [
    "Abner", "Ansel", "Augustin", "Barrett", "Basil", "Beckett", "Benedict", "Bertram", "Boone",
    "Brantley", "Cormac", "Cyrus", "Dalton", "Desmond", "Dexter", "Ellis", "Emmett", "Ezra",
    "Fletcher", "Forrest", "Gage", "Garrick", "Grady", "Griffin", "Hollis", "Hugo", "Ike",
    "Jonah", "Judd", "Kellan", "Kendrick", "Kieran", "Lachlan", "Lennox", "Linus", "Lowell",
    "Magnus", "Malachi", "Monty", "Moss", "Nash", "Nolan", "Oakley", "Orson", "Otis", "Porter",
    "Quentin", "Ramsey", "Rhett", "Ronan", "Rufus", "Sawyer", "Seamus", "Sterling", "Tate",
    "Thaddeus", "Tiernan", "Tucker", "Valentin", "Wade", "Walker", "Warrick", "Wes", "Wilder",
    "Zane", "Amos", "Bodhi", "Clement", "Dashiell", "Elias", "Ferris", "Gus", "Huxley", "Ivo",
    "Jem", "Kip", "Lorcan", "Mace", "Niall", "Oren", "Ptolemy", "Rollo", "Sully", "Tobias",
    "Ulysses", "Virgil", "Wendell", "Yancy", "Zeke", "Anders", "Birch", "Colt", "Dane",
    "Evander", "Flint", "Hank", "Jarvis", "Leopold", "Mercer"]

# Given names of the women it invents.
NEW_GIVEN_F = [
    "Adelaide", "Alma", "Anouk", "Beatrix", "Bianca", "Blythe", "Camille", "Celeste",
    "Clementine", "Coralie", "Darcy", "Dulcie", "Edie", "Elodie", "Evangeline", "Fern", "Flora",
    "Georgina", "Goldie", "Harriet", "Hazel", "Imogen", "Ines", "Ivy", "Jocelyn", "Josie",
    "Keira", "Lainey", "Lenora", "Lottie", "Lulu", "Mabel", "Margo", "Mavis", "Mina", "Nadia",
    "Noor", "Opal", "Orla", "Paloma", "Pippa", "Priya", "Romy", "Rosalind", "Ruby", "Sabine",
    "Selah", "Sienna", "Sloane", "Tallulah", "Tess", "Thora", "Una", "Valentina", "Vera",
    "Willa", "Winifred", "Xanthe", "Yvette", "Zelda", "Astrid", "Bette", "Dot", "Eira", "Faye",
    "Gemma", "Honor", "Iris", "Juno", "Lux", "Marguerite", "Nova", "Odette", "Petra", "Reyna",
    "Signe", "Tilda", "Ursa", "Wanda", "Zora"]

# Their surnames.
NEW_SURNAMES = [
    "Ackland", "Aldridge", "Amberley", "Ashdown", "Ayleford", "Barlowe", "Beaumont", "Birchall",
    "Blakemore", "Bramwell", "Brightwater", "Bucknell", "Carrow", "Castellan", "Chisholm",
    "Clayborne", "Colquhoun", "Corrigan", "Crandall", "Cresswell", "Dabney", "Dalgleish",
    "Darnell", "Delacourt", "Denholm", "Devereaux", "Dunleavy", "Eastham", "Eccleston",
    "Elsworth", "Fairbairn", "Falconer", "Farrant", "Fenwright", "Fitzallen", "Fothergill",
    "Garside", "Gillespie", "Glenister", "Goodenough", "Greenhalgh", "Gresham", "Hadleigh",
    "Halloran", "Hardcastle", "Hargreave", "Hartigan", "Hawthorne", "Heathcote", "Holloway",
    "Ingleby", "Inchcombe", "Jessop", "Kavanagh", "Keswick", "Kilbride", "Kingsley", "Lachance",
    "Lambeth", "Langtry", "Larkspur", "Latimer", "Leverett", "Linford", "Loxley", "Lundqvist",
    "Macallan", "Mallory", "Marchbank", "Merriweather", "Middlemiss", "Montague", "Mortlake",
    "Nettleton", "Northrop", "Oakenfold", "Ogilvie", "Ormsby", "Pemberton", "Penhaligon",
    "Quartermain", "Quenby", "Radcliffe", "Ravensworth", "Rockwell", "Rutherford",
    "Saltonstall", "Scarlett", "Selwyn", "Sheringham", "Silverthorne", "Stainforth", "Standish",
    "Stonebridge", "Strickland", "Sunderland", "Tallis", "Tattersall", "Thistlewood",
    "Thornycroft", "Treadwell", "Trelawney", "Tunstall", "Underhill", "Upshaw", "Vandermeer",
    "Varga", "Vickery", "Wadsworth", "Wainwright", "Warburton", "Wetherby", "Whitcombe",
    "Wickersham", "Winterbourne", "Wolstenholme", "Woodhouse", "Wrenfield", "Yardley",
    "Yelverton", "Zeller", "Abernathy", "Blackthorn", "Cairncross", "Everleigh", "Fairweather",
    "Gallagher", "Hollister", "Ironside", "Jardine", "Kettering", "Lockhart", "Mulgrew",
    "Nightingale", "Oldcastle", "Partridge", "Quayle", "Rattray", "Stirling", "Urquhart",
    "Whitlock", "Ashgrove", "Bellweather", "Coldwell", "Drummond", "Elphick", "Fanshawe",
    "Grimsdale", "Harrowgate", "Ilsley", "Kinnaird", "Lisle", "Marwood", "Nesbitt", "Orchard",
    "Pilkington", "Rowntree", "Sedgwick", "Trescothick", "Umber", "Yeardley", "Zamora",
    "O'Halloran", "McAllister", "MacTavish", "De Winter", "St. Clair"]


# ----------------------------------------------------------------------------- promotions

PROMOTIONS = [
    dict(key="ZPG", name="Zenith Pro Grappling", level=6, region="USA", balance=600000000,
         tags="<UNLPS1><UNLPS2><UNLSS1><UNLSS2><PS1LEN=3><PS2LEN=2><SS1LEN=1><SS2LEN=1>",
         desc="The biggest stage in the Circuit: two brands, four weekly shows and a Big Show "
              "every month, run from a glass tower in New Ashby.",
         split=True, brand1="Apex", brand2="Vortex", tv="National",
         slots=[("Zenith Apex", "Monday", "Brand 1", "TV", 78, 290),
                ("Zenith Vortex", "Friday", "Brand 2", "TV", 74, 240),
                ("Apex Overdrive", "Tuesday", "Brand 1", "TV", 61, 120),
                ("Vortex Undercurrent", "Thursday", "Brand 2", "TV", 58, 100)],
         house=3200, tvatt=9500, prod=(14, 12, 17), momentum=74, ppv="Yes", buys=600,
         bigatt=21000,
         bigshows=["New Year's Reckoning", "Frostbite Fury", "Spring Ascension", "Skyline Siege",
                   "Maytime Mayhem", "Solstice Slam", "Zenith Heatwave", "Summit Showdown",
                   "Harvest of Havoc", "Nightfall", "Iron Reckoning", "Winter Summit"],
         wrestlers=(24, 10), staff=dict(figures=4, interviewers=2, announcers=4, managers=2),
         owner_title="Chairwoman", owner_gender="Female", camp="Zenith Forge", camp_set=3,
         bshow=55, hprod=10, pstart=78, talk=("The Summit Lounge", "Zenith Apex"), score=68),
    dict(key="IVA", name="Ironvale Wrestling Alliance", level=5, region="USA", balance=150000000,
         tags="<UNLPS1><UNLPS2><UNLSS1><PS1LEN=2><PS2LEN=2><SS1LEN=1>",
         desc="Hard-hitting and proud of it, Ironvale runs its shows from the Ferrisburg Foundry "
              "Arena to its halls in Texas, Minnesota and Arizona, and never misses its monthly "
              "pay-per-view.",
         split=False, brand1="Ironvale", brand2="Foundry", tv="National",
         slots=[("Ironvale Forge", "Wednesday", "All", "TV", 70, 110),
                ("Ironvale Rivets", "Saturday", "All", "TV", 62, 80)],
         house=1800, tvatt=5200, prod=(12, 10, 16), momentum=66, ppv="Yes", buys=250,
         bigatt=11000,
         bigshows=["Cold Steel", "Molten Hearts", "March of the Anvils", "Spring Tempering",
                   "Slag Heap", "Ironclad", "Independence Inferno", "Blast Furnace",
                   "Heavy Metal Harvest", "Rust & Ruin", "Forged in Fire", "Final Quench"],
         wrestlers=(20, 7), staff=dict(figures=2, interviewers=1, announcers=2, managers=1),
         owner_title="President", owner_gender="Male", camp="Ironvale Anvil School", camp_set=2,
         bshow=60, hprod=8, pstart=70, talk=("The Rivet Report", "Ironvale Forge"), score=70),
    dict(key="HKP", name="Hoshikaze Pro Wrestling", level=4, region="Japan", balance=22000000,
         tags="<UNLPS1><UNLSS1><PS1LEN=2><SS1LEN=1>",
         desc="Strong style under the shooting stars: Hoshikaze tours the Japanese "
              "provinces and crowns its best in a winter openweight tournament.",
         split=False, brand1="Hoshi", brand2="Kaze", tv="National",
         slots=[("Hoshikaze Starfall", "Sunday", "All", "TV", 68, 60), None,
                ("Kaze Dojo Hour", "Wednesday", "All", "TV", 50, 30)],
         house=1400, tvatt=3600, prod=(10, 8, 12), momentum=63, ppv="Yes", buys=100,
         bigatt=8500,
         bigshows=["Hatsuhoshi", "-", "Sakura Storm", "-", "Starlight Dome", "-",
                   "Tanabata Clash", "-", "Harvest Moon", "-", "Shooting Star Final", "-"],
         wrestlers=(18, 5), staff=dict(figures=1, interviewers=1, announcers=2, managers=0),
         owner_title="Company President", owner_gender="Male", camp="Hoshikaze Dojo",
         camp_set=3, bshow=50, hprod=6, pstart=68, talk=None, score=72),
    dict(key="ARC", name="Albion Ringcraft", level=3, region="UK", balance=4200000,
         tags="<UNLPS1><PS1LEN=1>",
         desc="Chain-wrestling, working men's clubs and a loud travelling crowd: Albion "
              "Ringcraft is British wrestling with its sleeves rolled up.",
         split=False, brand1="Albion", brand2="Ringcraft", tv="Regional",
         slots=[("Ringcraft Rumbles", "Thursday", "All", "TV", 56, 12)],
         house=700, tvatt=1950, prod=(6, 4, 7), momentum=58, ppv="No", buys=0, bigatt=3200,
         bigshows=["-", "Spring Fayre", "-", "-", "-", "Midsummer Melee", "-", "-",
                   "Autumn Assizes", "-", "-", "Yuletide Brawl"],
         wrestlers=(13, 6), staff=dict(figures=1, interviewers=1, announcers=1, managers=1),
         owner_title="Managing Director", owner_gender="Male", camp="Albion Academy",
         camp_set=1, bshow=60, hprod=3, pstart=65, talk=None, score=68),
    # $1,050,000: 1.75 times level 2's benchmark. A sensible player's refresh of the presentation,
    # signings and releases cost it a month's profit now and then; from $950,000 the board's review
    # averaged -1.1 a month over two years in one seed.
    dict(key="VTW", name="Velvet Thunder Wrestling", level=2, region="USA", balance=1050000,
         tags="<UNLPS1><PS1LEN=1><FEM>",
         desc="An all-women promotion that sells out its Bexley Point home every week and "
              "is the proving ground of the Circuit's best.",
         split=False, brand1="Velvet", brand2="Thunder", tv="Local",
         slots=[("Thunderstruck", "Saturday", "All", "TV", 54, 4)],
         house=450, tvatt=900, prod=(3, 2, 5), momentum=60, ppv="No", buys=0, bigatt=1600,
         bigshows=["-", "Heartbreak Hotel", "-", "-", "Thunder Road", "-", "-",
                   "Velvet Revolution", "-", "-", "Storm Season", "-"],
         wrestlers=(0, 17), staff=dict(figures=1, interviewers=1, announcers=1, managers=0),
         owner_title="Founder", owner_gender="Female", camp="Thunder Academy", camp_set=1,
         bshow=60, hprod=2, pstart=62, talk=None, score=71),
    dict(key="DGC", name="Dustbowl Grappling Circuit", level=2, region="USA", balance=1200000,
         tags="<UNLPS1><PS1LEN=1>",
         desc="Barn floors, rodeo arenas and light tubes: the Dustbowl Circuit brings "
              "hardcore wrestling to the small towns of the plains.",
         split=False, brand1="Dust", brand2="Bowl", tv="Local",
         slots=[("Dustbowl Saturday Night", "Saturday", "All", "TV", 48, 3)],
         house=380, tvatt=800, prod=(3, 2, 5), momentum=55, ppv="No", buys=0, bigatt=1300,
         bigshows=["-", "Dust Devil", "-", "-", "-", "-", "Barn Burner", "-", "-",
                   "Tumbleweed Tornado", "-", "-"],
         wrestlers=(12, 5), staff=dict(figures=0, interviewers=1, announcers=1, managers=0),
         owner_title="Owner", owner_gender="Male", camp="Hay Barn", camp_set=1,
         bshow=60, hprod=2, pstart=60, talk=None, score=70),
    dict(key="HLW", name="Harbourlight Wrestling", level=1, region="Other", balance=200000,
         tags="<UNLPS1><PS1LEN=1>",
         desc="Sea air, a lighthouse on the ring posts and nine hundred loyal fans: "
              "Harbourlight runs every Friday on the Port Marrow pier.",
         split=False, brand1="Harbour", brand2="Light", tv="None",
         slots=[("Pier Pressure", "Friday", "All", "TV", 40, 0)],
         house=900, tvatt=1000, prod=(2, 1, 3), momentum=62, ppv="No", buys=0, bigatt=1500,
         bigshows=["-", "High Tide", "-", "-", "-", "-", "-", "Storm Surge", "-", "-",
                   "Harbour Lights", "Lighthouse Lockdown"],
         wrestlers=(10, 4), staff=dict(figures=0, interviewers=1, announcers=1, managers=0),
         owner_title="Harbourmaster", owner_gender="Female", camp="Pier Gym", camp_set=0,
         bshow=60, hprod=1, pstart=55, talk=None, score=73),
]

# Championships: (key, name, champion title, type, gender, weight, hardcore, level, brand,
# value, belt picture or "-" for the default)
TITLES = [
    ("ZPG", "Zenith World Championship", "Zenith World Champion", "SING", "M", "A", False, "U",
     "Brand 1", 92, "zpg_world.jpg"),
    ("ZPG", "Vortex Grand Championship", "Vortex Grand Champion", "SING", "M", "A", False, "U",
     "Brand 2", 86, "zpg_grand.jpg"),
    ("ZPG", "Zenith Women's Championship", "Zenith Women's Champion", "SING", "F", "A", False,
     "U", "All", 84, "zpg_women.jpg"),
    ("ZPG", "Zenith Tag Team Championship", "Zenith Tag Team Champions", "TAG", "M", "A",
     False, "M", "All", 76, "zpg_tag.jpg"),
    ("ZPG", "Zenith Frontier Championship", "Zenith Frontier Champion", "SING", "M", "A",
     False, "M", "Brand 1", 72, "zpg_frontier.jpg"),
    ("ZPG", "Zenith Crossroads Championship", "Zenith Crossroads Champion", "SING", "M", "A",
     False, "LM", "Brand 2", 60, "-"),
    ("ZPG", "Zenith Women's Tag Team Championship", "Zenith Women's Tag Team Champions", "TAG",
     "F", "A", False, "LM", "All", 62, "zpg_womentag.jpg"),
    ("IVA", "Ironvale Heavyweight Championship", "Ironvale Heavyweight Champion", "SING", "M",
     "H", False, "U", "All", 85, "iva_heavy.jpg"),
    ("IVA", "Ironvale Velocity Championship", "Ironvale Velocity Champion", "SING", "M", "L",
     False, "M", "All", 70, "iva_velocity.jpg"),
    ("IVA", "Ironvale Tag Team Championship", "Ironvale Tag Team Champions", "TAG", "M", "A",
     False, "M", "All", 72, "iva_tag.jpg"),
    ("IVA", "Ironvale Trios Championship", "Ironvale Trios Champions", "TRIO", "M", "A", False,
     "LM", "All", 58, "iva_trios.jpg"),
    ("IVA", "Ironvale Women's Championship", "Ironvale Women's Champion", "SING", "F", "A",
     False, "M", "All", 68, "iva_women.jpg"),
    ("HKP", "Hoshikaze Openweight Championship", "Hoshikaze Openweight Champion", "SING", "M",
     "A", False, "U", "All", 88, "hkp_open.jpg"),
    ("HKP", "Hoshikaze Junior Heavyweight Championship", "Hoshikaze Junior Champion", "SING",
     "M", "L", False, "M", "All", 74, "hkp_junior.jpg"),
    ("HKP", "Hoshikaze Tag Team Championship", "Hoshikaze Tag Team Champions", "TAG", "M", "A",
     False, "M", "All", 71, "hkp_tag.jpg"),
    ("HKP", "Hoshikaze Six-Man Championship", "Hoshikaze Six-Man Champions", "TRIO", "M", "A",
     False, "LM", "All", 60, "hkp_sixman.jpg"),
    ("ARC", "Albion Crown Championship", "Albion Crown Champion", "SING", "M", "A", False, "U",
     "All", 80, "arc_crown.jpg"),
    ("ARC", "Albion Women's Championship", "Albion Women's Champion", "SING", "F", "A", False,
     "M", "All", 66, "arc_women.jpg"),
    ("ARC", "Albion Tag Team Championship", "Albion Tag Team Champions", "TAG", "M", "A",
     False, "LM", "All", 57, "arc_tag.jpg"),
    ("ARC", "Albion Heritage Championship", "Albion Heritage Champion", "SING", "M", "A", False,
     "L", "All", 52, "arc_heritage.jpg"),
    ("VTW", "Velvet Thunder Championship", "Velvet Thunder Champion", "SING", "F", "A", False,
     "U", "All", 78, "vtw_main.jpg"),
    ("VTW", "Velvet Thunder Tag Team Championship", "Velvet Thunder Tag Team Champions", "TAG",
     "F", "A", False, "M", "All", 64, "vtw_tag.jpg"),
    ("VTW", "Velvet Thunder Trios Championship", "Velvet Thunder Trios Champions", "TRIO", "F",
     "A", False, "LM", "All", 55, "vtw_trios.jpg"),
    ("VTW", "Velvet Thunder Rising Star Championship", "Velvet Thunder Rising Star", "SING",
     "F", "L", False, "L", "All", 48, "vtw_rising.jpg"),
    ("DGC", "Dustbowl Heavyweight Championship", "Dustbowl Heavyweight Champion", "SING", "M",
     "H", False, "U", "All", 74, "dgc_heavy.jpg"),
    ("DGC", "Dustbowl Open Hardcore Championship", "Dustbowl Hardcore Champion", "SING", "A",
     "A", True, "L", "All", 56, "dgc_hardcore.jpg"),
    ("DGC", "Dustbowl Tag Team Championship", "Dustbowl Tag Team Champions", "TAG", "M", "A",
     True, "M", "All", 60, "dgc_tag.jpg"),
    ("HLW", "Harbourlight Championship", "Harbourlight Champion", "SING", "M", "A", False, "U",
     "All", 70, "hlw_main.jpg"),
    ("HLW", "Harbourlight Mixed Tag Championship", "Harbourlight Mixed Tag Champions", "TAG",
     "A", "A", False, "M", "All", 55, "hlw_mixed.jpg"),
    ("HLW", "Harbourlight Coastal Championship", "Harbourlight Coastal Champion", "SING", "A",
     "A", False, "L", "All", 50, "hlw_coastal.jpg"),
]
VACANT_TITLE = "Zenith Crossroads Championship"

# Minimum draws by promotion level and card level (the game recomputes them; the pack agrees).
MIN_DRAW = {1: dict(L=20, LM=30, M=40, U=50), 2: dict(L=30, LM=40, M=50, U=60),
            3: dict(L=40, LM=50, M=60, U=70), 4: dict(L=50, LM=60, M=70, U=80),
            5: dict(L=60, LM=70, M=75, U=85), 6: dict(L=65, LM=75, M=80, U=90)}

# A team whose name makes its members kin ("Brothers", "Sisters", "Twins") shares a family name; the
# check holds it to that. The names are handed out in order, so a rename moves nothing else.
TEAM_NAMES = ["Cobalt Foundry", "Velvet Riot", "Saltmarsh Express", "Spark & Cinder",
              "Frostline", "Hollow Pact", "Rustbelt Brawlers", "Neon Lanterns",
              "Thistle & Thorn", "The Quarry Kings", "Storm Cellar", "Kite & Anchor",
              "Copperhead Union", "Crosswind", "The Lamplighters", "Tin Roof Rebels", "Silverleaf", "Hazard Lights",
              "Bell & Buoy", "Gravel Dogs"]
TEAM_NAMES_JP = ["Team Raimei", "Kumo no Ito", "Hayabusa Gumo", "Twin Lanterns of Umibe"]
# Handed out in the order of PROMOTIONS: a name in Japanese falls to the Japanese promotion.
TRIO_NAMES = ["The Three Tides", "Triskel", "Sanjuu Gumo", "Crowfoot Trio", "Tri-Flame",
              "The Lanternhands"]
STABLE_NAMES = ["The Obsidian Court", "House Varrick", "Tenkuu Rengou", "Midwinter Assembly",
                "The Ninefold Pact", "Grit & Gospel", "The Velvet Syndicate"]

# The words that tie a team's or a stable's name to a country (besides the towns of the halls): such
# a name stands only on a roster of that country. The content check reads this table.
NAME_WORDS_OF_REGION = [
    ("Raimei", "Japan"), ("Kumo", "Japan"), ("Ito", "Japan"), ("Hayabusa", "Japan"),
    ("Gumo", "Japan"), ("Sanjuu", "Japan"), ("Tenkuu", "Japan"), ("Rengou", "Japan"),
]

INJURIES = ["a torn hamstring", "a separated shoulder", "a broken wrist", "a concussion",
            "torn knee ligaments", "cracked ribs", "a dislocated elbow"]

# ----------------------------------------------------------------------------- descriptions

# The active wrestlers' descriptions are written by descriptions.py once the world is built; the
# texts of the retired legends, the staff, the managers and the celebrities are these tables'.

# How many parts build_world()'s description() once drew from each of four lists: a draw takes as many
# random words as its list's length asks, so it keeps these lengths and every later draw of the world
# stays as it was. describe() writes the text from a stream of its own.
DESC_DRAWN_FROM = (3, 12, 10, 6)

# The retired legends, one each: no two wrestlers share a description, and no two open alike.
LEGEND_DESC = [
    "A retired legend of the Circuit, now enjoying the quiet life and the occasional autograph show.",
    "One of the great names of the Circuit's past, who still gets a standing ovation on every visit to a hall.",
    "Long retired from the ring, this veteran now holds court from a quiet corner table at every reunion.",
    "A star of the Circuit's golden years, whose old matches are still passed around on worn tapes.",
]

# The staff's texts by role, the i-th of a role to the i-th member (an authority figure's text
# agrees with his title in the promotion's record: General Manager, Commissioner, in turn): each names
# the promotion, and no two people share a text, not even within one promotion. An owner is "of" his
# promotion, a voice or an interviewer works "for" or "at" it; {article} is "The" for the one holder of
# his role in the promotion and "A" where it has more.
STAFF_DESC = {
    "owner": ["The owner of {prom}, and the one who signs every cheque."],
    "figure": [
        "An authority figure of {prom}, making the matches nobody else dares to.",
        "A commissioner of {prom} who hands out fines as freely as title shots.",
        "A general manager of {prom} who settles every locker-room dispute with a match on the next card.",
        "A stern commissioner of {prom}, who keeps the show running to the minute.",
    ],
    "interviewer": [
        "{article} backstage interviewer at {prom}, always first with a microphone.",
        "An interviewer for {prom} who never lets anyone dodge a question.",
    ],
    "announcer": [
        "{article} commentator for {prom}, whose voice calls every big moment.",
        "An analyst at {prom} who knows every hold by its proper name.",
        "A colour commentator for {prom}, quick with a joke and quicker with a grudge.",
        "A play-by-play caller at {prom} who has described more main events than anyone alive.",
    ],
}
# Managers and celebrities, one text each in the order they are made: a text of theirs names no
# promotion, so nobody else may share it. {his} is "his" or "her", by the manager's gender.
MANAGER_DESC = [
    "A manager who steers careers from ringside and never lets a slight go unanswered.",
    "A manager with a thick contacts book, who can get a client booked anywhere in the Circuit.",
    "A manager who keeps a close eye on every contract and an even closer eye on the referee.",
    "A manager who found {his} first client in a car park and has never looked back.",
]
CELEB_DESC = [
    "A television personality who loves to turn up at ringside.",
    "A chat show host who never misses a big night and always wants to be on camera.",
]


# The game's own table of expected weekly wages: entry k is the wage of draw value k + 1.
PAY_TABLE = ([100] * 24 + [150] * 10 + [200] * 10 + [300] * 10 + [400] * 5 + [500] * 5 + [600] * 5 +
             [750] * 5 + [1000, 1250, 1500, 1750, 2500, 3500, 4500, 6500, 7500, 8500, 10000, 12000,
                          14000, 16000, 18000, 25000, 30000, 40000, 50000, 60000, 80000, 100000,
                          120000, 140000, 160000, 180000, 200000])
assert len(PAY_TABLE) == 101


def wage_for(pop, non_worker=False):
    """The weekly wage the game expects of a draw value: what a contract pays."""
    index = pop - 3 if non_worker and pop >= 10 else pop - 1
    return PAY_TABLE[max(0, min(100, index))]


def draw_for(rng, level, tier):
    """A wrestler's draw value by card position, measured from the level's upper-card threshold:
    main eventers at or above it, the middle of the card within 15 below it (in the small
    promotions) or further down (in the large ones, whose rosters are long), the openers well
    below."""
    u = MIN_DRAW[level]["U"]
    if tier == 3:
        return rng.randint(u, min(99, u + 6))
    if tier == 2:
        near = {1: 1.0, 2: 1.0, 3: 0.8, 4: 0.3, 5: 0.5, 6: 0.1}[level]
        return rng.randint(u - 15, u - 1) if rng.random() < near else rng.randint(u - 28, u - 16)
    return rng.randint(max(10, u - 40), max(10, u - 29))


# Average ability or morale that earns each band of a rival show's roster score, at its middle.
BAND_MIDDLE = {10: 55, 12: 65, 14: 72, 16: 77, 18: 84}
BAND_FLOOR = {10: 50, 12: 60, 14: 70, 16: 75, 18: 80}


def roster_points(count, upper, near, ability, morale):
    """The rival show score a roster earns before its random nudge (the game's tables)."""
    def points(v, bands):
        return next((p for at, p in bands if v >= at), 0)
    avg = [(90, 20), (80, 18), (75, 16), (70, 14), (60, 12), (50, 10), (40, 8)]
    return (points(count, [(31, 10), (26, 8), (21, 6), (16, 4), (11, 2), (6, 1)]) +
            points(upper, [(8, 25), (6, 23), (5, 20), (4, 15), (3, 12), (2, 8), (1, 4)]) +
            points(near, [(16, 20), (13, 18), (10, 16), (8, 14), (6, 12), (4, 10), (2, 8)]) +
            points(ability, avg) + points(morale, avg))


# The ability the staff keep when they give the rest to the wrestlers (tune_roster).
STAFF_ABILITY = 40
# The morale the upper card starts with at least (tune_roster).
STAR_MORALE = 80
# The most ability each wrestler gains from the staff.
WRESTLER_LIFT = 6


def tune_roster(p, roster):
    """Sets a promotion's average ability and morale so that the show it holds as a rival
    scores its target: about 70 holds momentum steady once the rival's own signings have
    strengthened it, a little more lets a small one grow. Each
    worker keeps his place against the others; the whole roster moves up or down together."""
    u = MIN_DRAW[p["level"]]["U"]
    pops = [int(w["pop"]) for w in roster]
    upper = sum(1 for v in pops if v >= u)
    near = sum(1 for v in pops if u - 15 <= v < u)
    fixed = roster_points(len(roster), upper, near, 0, 0)
    # Ability first, so that the matches stay good; the locker room stays content (70 or more).
    best = None
    for m in (18, 16, 14):
        for a in (18, 16, 14, 12, 10):
            score = fixed + a + m
            key = (abs(score - p["score"]), -a, -m)
            if best is None or key < best[0]:
                best = (key, a, m)
    _, a, m = best
    # Ability: the staff, who never wrestle, take up the difference first, so that the
    # wrestlers keep the ability their matches need.
    staff = [w for w in roster if w["kind"] != "wrestler"]
    need = BAND_MIDDLE[a] * len(roster) - sum(int(w["ent"]) for w in roster)
    if staff:
        each = max(20 - min(int(w["ent"]) for w in staff), min(100 - max(int(w["ent"]) for w in staff),
                                                               need // len(staff)))
        for w in staff:
            w["ent"] = str(int(w["ent"]) + each)
    for field, band in (("ent", a), ("morale", m)):
        values = [int(w[field]) for w in roster]
        shift = BAND_MIDDLE[band] - sum(values) // len(values)
        for w, v in zip(roster, values):
            w[field] = str(max(55 if field == "morale" else 20, min(100, v + shift)))
        while sum(int(w[field]) for w in roster) // len(roster) < BAND_FLOOR[band]:
            low = min(roster, key=lambda w: int(w[field]))
            low[field] = str(int(low[field]) + 1)
    # The wrestlers' ring work is what the player's shows are rated on; the staff's never is. Where
    # the staff stand above the ability they need, they give up to WRESTLER_LIFT of it to each
    # wrestler (each keeps his place), the roster's average and so its rival score unchanged.
    wrestlers_ = [w for w in roster if w["kind"] == "wrestler"]
    spare = sum(max(0, int(w["ent"]) - STAFF_ABILITY) for w in staff)
    lift = min(WRESTLER_LIFT, spare // max(1, len(wrestlers_)))
    give = 0
    for w in wrestlers_:
        new = min(100, int(w["ent"]) + lift)
        give += new - int(w["ent"])
        w["ent"] = str(new)
    for w in sorted(staff, key=lambda w: -int(w["ent"])):
        t = min(int(w["ent"]) - STAFF_ABILITY, give)
        if t > 0:
            w["ent"] = str(int(w["ent"]) - t)
            give -= t
    assert give == 0
    # A star who starts unhappy and challenges the champion week after week talks to the press
    # within months: the upper card starts content (STAR_MORALE), the happiest of the others give
    # the difference, so the roster's average morale (and its rival score) stays as it was.
    owed = 0
    for w in wrestlers_:
        if w["roles"] == "3" and int(w["morale"]) < STAR_MORALE:
            owed += STAR_MORALE - int(w["morale"])
            w["morale"] = str(STAR_MORALE)
    while owed > 0:
        happy = max((w for w in roster if w["roles"] != "3" and int(w["morale"]) > 60),
                    key=lambda w: int(w["morale"]), default=None)
        if happy is None:
            break
        happy["morale"] = str(int(happy["morale"]) - 1)
        owed -= 1
    p["rival_points"] = roster_points(len(roster), upper, near,
                                      sum(int(w["ent"]) for w in roster) // len(roster),
                                      sum(int(w["morale"]) for w in roster) // len(roster))


# Free agents who stay at home in each of these countries (build_world).
REGULARS_PER_REGION = 14
REGULAR_REGIONS = ["UK", "Other"]


def gender_in_turn(i, regions):
    """The gender of the i-th worker of a group whose regions take turns: the third of every five
    workers of each region is a woman. Counted within the region, since a count over the whole
    group that shares a factor with the turns leaves some regions without women. The seasons
    (tests/calendar/season_test.cpp) move with every change to these free agents: with one in
    four, or another of the five, a sensible player was fired or missed a target at some start."""
    return "Female" if i // regions % 5 == 2 else "Male"


def women_in_every_region(group):
    """A founder in any of the group's countries finds women among its free agents."""
    regions = {w["base"] for w in group}
    assert all(any(w["gender"] == "Female" for w in group if w["base"] == r) for r in regions), \
        "a region of the group has no women"


# Veterans near the end of their careers, by years left in the ring: a worker at 0 announces his
# retirement with a chance of 1 in 20 a month (about 46% of them retire within a year), so the
# ones of 1 year retire from the second year on and each later count tops up those still going.
# Without them nobody retired in years two to five and the world only grew; with 14 of 4 years
# one start's fifth year saw only 7 retire across the world.
VETERANS_BY_YEARS_LEFT = {1: 33, 2: 13, 3: 14, 4: 20}
# Of them, on each promotion's roster (the rest are free agents); none holds a title. More than
# half of them on the rosters, since only the free agents of the lowest draws may be veterans and
# each country only a few (veterans()). The twelve beyond the forty the rosters held before go where
# the lower and middle cards are deepest, most to the largest, whose cards bear a worker's decline
# best: 52 on the rosters, ZPG 12 of them, IVA 9, HKP 8, DGC 7, ARC and HLW 6, VTW 4.
VETERANS_PER_PROMOTION = {"ZPG": 12, "IVA": 9, "HKP": 8, "ARC": 6, "DGC": 7, "VTW": 4, "HLW": 6}
# The free agents who may be veterans draw this much or less (in the UK, whose founder has the
# fewest free agents at home, UK_VETERAN_DRAW). A founder signs the best draw first, and the
# better free agents of every country draw 45 or more: drawn from those, his cards lost workers to
# retirement, shows were cancelled and his skills fell (his days at rating 100 fell by a third in
# the USA and Japan).
VETERAN_DRAW = 31
UK_VETERAN_DRAW = 28
# At most this share of a country's free agents who wrestle well (ability 60 or more) are
# veterans: a founder signs the good ones of his own country, and with 16 of Japan's 28 veterans
# most of his first cards retired within three years and he was dismissed in the third.
VETERAN_SHARE_AT_HOME = 4  # one in four
VETERAN_ABILITY = 60


def veterans(by_prom, titles):
    # Drawn apart from the world's own draws, so that the rest of the world stays as it was.
    rng = random.Random(SEED + 69)
    held = {v for t in titles for v in t if isinstance(v, str)}

    def candidates(key):
        pool = [w for w in by_prom[key] if w["kind"] == "wrestler" and w["retire"].isdigit()
                and w["names"] not in held]
        # On a roster the lower and middle card, whose decline the card can bear. Among the free
        # agents none of those kept at home for a founder (build_world), nor any a founder would
        # sign first: his cards rest on them.
        if key != "Free Agent":
            pool = [w for w in pool if w["roles"] in ("1", "2")] or pool
        else:
            pool = [w for w in pool if not w.get("stays_home") and int(w["pop"]) <= (
                UK_VETERAN_DRAW if w["base"] == "UK" else VETERAN_DRAW)]
        return pool

    chosen = []
    for key, n in VETERANS_PER_PROMOTION.items():
        chosen += rng.sample(candidates(key), n)
    free = sum(VETERANS_BY_YEARS_LEFT.values()) - len(chosen)
    # The free agents' share, country by country, each within its cap.
    pool = candidates("Free Agent")
    for base in BASES:
        good = sum(1 for w in by_prom["Free Agent"] if w["kind"] == "wrestler" and w["retire"] != "R"
                   and w["base"] == base and int(w["ent"]) >= VETERAN_ABILITY)
        mine = [w for w in pool if w["base"] == base]
        take = min(len(mine), good // VETERAN_SHARE_AT_HOME, free)
        chosen += rng.sample(mine, take)
        free -= take
    assert free == 0, f"{free} veterans found no place: raise VETERANS_PER_PROMOTION"
    rng.shuffle(chosen)
    years = [y for y, n in sorted(VETERANS_BY_YEARS_LEFT.items()) for _ in range(n)]
    for w, y in zip(chosen, years):
        w["retire"] = str(y)


# A title whose name styles its holder: a Hardcore title's holder has this much Hardcore at least.
STYLED_HARDCORE = 60


def fit_styled_holders(by_prom, titles):
    """A title's name promises what its holder is: a Hardcore title's holder fights hardcore, a
    Women's title's holders are women, a Junior or Cruiserweight title's holder is light. The
    world's draws made the holders; the Hardcore holder's own figure is raised where it falls
    short, so that he stays the holder and every later draw and roster stays as it was."""
    people = {w["names"]: w for key in by_prom for w in by_prom[key]}
    for t in titles:
        name, holders = t[1], [people[n] for n in (t[6], t[7], t[8], t[9]) if n in people]
        for w in holders:
            if "Hardcore" in name.split():
                w["hardcore"] = str(max(int(w["hardcore"]), STYLED_HARDCORE))
            assert "Women's" not in name.split() or w["gender"] == "Female", name
            assert not {"Junior", "Cruiserweight"} & set(name.split()) or w["weight"] == "Light", name


def one_side(teams, groups):
    """Every team and group starts on one side: a tag team on that of the member the generator drew
    first, a trio or stable on its majority's. After the world's draws, which drew each worker's
    alignment alone, so that every draw and roster stays as it was."""
    for key in teams:
        for _, pair in teams[key]:
            for w in pair[1:]:
                w["faceheel"] = pair[0]["faceheel"]
        for _, members in groups[key]:
            sides = [w["faceheel"] for w in members]
            side = max(("Face", "Heel"), key=sides.count)
            for w in members:
                w["faceheel"] = side
    assert all(len({w["faceheel"] for w in members}) == 1
               for key in teams for _, members in teams[key] + groups[key]), "a team stands on two sides"


# The days the weekly title review may have counted on a reign when it first sees it: the start is
# a Monday and the first review a Friday, with a margin.
FIRST_REVIEW_MARGIN = 7


def defence_verdict(reign, defences):
    """The weekly title review's verdict on how often a reign is defended (the game's rows:
    src/world/title_upkeep.cpp): "often", "seldom" or None."""
    def within(lo, hi):
        return lo < reign <= hi
    if ((within(6, 13) and defences > 1) or (within(14, 20) and defences > 2)
            or (within(21, 31) and defences > 3) or (within(31, 61) and defences > 6)):
        return "often"
    if within(31, 61) and defences < 1:
        return "seldom"
    if reign > 61 and (defences == 0 or reign / defences > 40):
        return "seldom"
    return None


def defences_for(reign, rng):
    """The defences of a reign of `reign` days: a count the review finds neither too seldom nor too
    often on each day up to its first look, drawn from the middle of those it accepts, a long
    reign defended every four to six weeks."""
    days = range(reign, reign + FIRST_REVIEW_MARGIN + 1)
    fair = [d for d in range(0, reign // 20 + 8)
            if all(defence_verdict(r, d) is None for r in days)]
    fair = [d for d in fair if d <= max(fair[0], reign // 7)]  # a defence a week at the most
    if reign + FIRST_REVIEW_MARGIN > 61:
        fair = [d for d in fair if d <= max(fair[0], (reign + FIRST_REVIEW_MARGIN) // 28)]
    return rng.choice(fair)



def describe(workers, staff):
    """Writes each active wrestler's description from his own lasting figures, and gives each
    retired legend, manager and celebrity a text of his own. After the world is built, from a
    stream of its own, so that every other draw stays as it was."""
    rng = random.Random(SEED + 5)
    legends, managers, celebs = list(LEGEND_DESC), list(MANAGER_DESC), list(CELEB_DESC)
    for m in (m for key in staff for m in staff[key]["managers"]):
        m["desc"] = managers.pop(0).format(his="her" if m["gender"] == "Female" else "his")
    active = [w for w in workers if w["kind"] == "wrestler" and w["retire"] != "R"]
    writer = D.Describer(rng, active, TOWNS)
    used = set()
    for w in workers:
        if "<CELEB>" in w["codeline"]:
            w["desc"] = celebs.pop(0)
        elif w["kind"] != "wrestler":
            continue
        elif w["retire"] == "R":
            w["desc"] = legends.pop(0)
        else:
            w["desc"] = writer.describe(w)
        assert w["desc"] not in used, w["names"]
        used.add(w["desc"])


def build_world():
    rng = random.Random(SEED)
    names = Names(rng)
    workers = []  # dicts with the 32 fields by their list names

    def contract():
        return f"{rng.choice(MONTHS)} {rng.choice([2026, 2026, 2027, 2027, 2028])}"

    def finisher():
        kind = rng.choice("pppst")
        return f"{rng.choice(FIN_ADJ)} {rng.choice(FIN_NOUN[kind])}", kind

    def description():
        # The draws a description once took, so that no other content moves; describe() writes it.
        for n in DESC_DRAWN_FROM:
            rng.choice(range(n))

    def base_for(region):
        r = rng.random()
        if r < 0.8:
            return region
        return rng.choice(["USA", "UK", "Japan", "Other"])

    # A worker's `retire` is his years left in the ring: 8 to 24, so that the world's workers are in
    # the middle of their careers. Under 4 years the skills fall month by month, and the fewer the
    # years the more of the condition a match costs and the less a day's rest gives back: with 2 to
    # 18 years, the workers a career was built on declined in its third year. veterans() then
    # brings a few of them near their end.
    def new_worker(prom, gender, region, kind, tier=None, level=2, home=False):
        base = base_for(region) if kind == "wrestler" and not home else region
        if kind == "wrestler":
            ring, short, long_name = names.person(gender, base)
        else:
            ring, short, long_name = names.plain(gender, base)
        w = dict(names=ring, shortname=short, ProfilePic=slug(ring) + ".jpg", promotion=prom,
                 brand="All", gender=gender, desc="", expires=contract(), indybookings="Yes",
                 codeline=BASES[base], multiproms="None", faceheel=rng.choice(["Face", "Heel"]),
                 tagteam="no", stable="no", injury="0", status="", manager="no",
                 retire=str(rng.randint(8, 24)), weight="Heavy", longname=long_name,
                 kind=kind, base=base, picture="own")
        if kind == "wrestler":
            style = rng.choice([s for s in RING_STYLES if s != "Non-Worker"])
            if gender == "Female" and style in ("Big Man", "Old Heavyweight"):
                style = rng.choice(["Technical", "High Flyer", "Powerful", "Basic Wrestler"])
            w["ringstyle"] = style
            w["weight"] = "Light" if style in ("Cruiserweight", "High Flyer") or (
                gender == "Female" and rng.random() < 0.6) else "Heavy"
            w["pop"] = str(draw_for(rng, level, tier))
            w["roles"] = str(tier)
            # In-ring ability fits the card position; tune_roster() sets the roster's level.
            w["ent"] = str({3: 88, 2: 80, 1: 72}[tier] + rng.randint(-6, 6))
            w["micskills"] = str(rng.randint(0, 100))
            w["hardcore"] = str(rng.randint(0, 100) if style != "Hardcore" else rng.randint(60, 100))
            w["charisma"] = str(rng.randint(5, 100))
            w["cond"] = str(rng.randint(55, 100))
            w["morale"] = str(rng.randint(60, 99))
            w["finisher"], w["FinisherType"] = finisher()
            description()
        else:
            w["ringstyle"] = "Non-Worker"
            w["roles"] = "0"
            u = MIN_DRAW[level]["U"]
            w["pop"] = str(rng.randint(max(10, u - 45), u - 20))
            w["ent"] = str(rng.randint(40, 70))
            w["micskills"] = str(rng.randint(40, 100))
            w["hardcore"] = "0"
            w["charisma"] = str(rng.randint(30, 100))
            w["cond"] = "100"
            w["morale"] = str(rng.randint(62, 92))
            w["finisher"], w["FinisherType"] = "None", "p"
            w["indybookings"] = "No"
        w["wages"] = str(wage_for(int(w["pop"]), kind != "wrestler"))
        workers.append(w)
        return w

    by_prom = {}
    staff = {}
    for p in PROMOTIONS:
        key, region = p["key"], p["region"]
        members = []
        st = dict(figures=[], interviewers=[], announcers=[], managers=[])
        level = p["level"]
        owner = new_worker(key, p["owner_gender"], region, "staff", level=level)
        owner["codeline"] += "<OWNER>"
        owner["desc"] = STAFF_DESC["owner"][0].format(prom=p["name"])
        st["owner"] = owner
        fem_only = "<FEM>" in p["tags"]
        for role, count in p["staff"].items():
            for i in range(count):
                g = "Female" if fem_only else rng.choice(["Male", "Female"])
                s = new_worker(key, g, region, "staff", level=level)
                if role != "managers":  # describe() gives each manager his own
                    s["desc"] = STAFF_DESC[role[:-1]][i].format(prom=p["name"], article="The" if count == 1 else "A")
                st[role].append(s)
                members.append(s)
        men, women = p["wrestlers"]
        for gender, count in (("Male", men), ("Female", women)):
            for i in range(count):
                tier = 3 if i < max(1, round(count * 0.35)) else (2 if i < round(count * 0.75) else 1)
                members.append(new_worker(key, gender, region, "wrestler", tier, level))
        if p["split"]:
            wr = [w for w in members if w["kind"] == "wrestler"]
            for i, w in enumerate(wr):
                w["brand"] = "Brand 1" if i % 2 == 0 else "Brand 2"
        by_prom[key] = [owner] + members
        staff[key] = st
        tune_roster(p, by_prom[key])
        if level == 1:  # the pier pays everybody the same small wage
            for w in by_prom[key]:
                w["wages"] = str(min(int(w["wages"]), 100))

    # Free agents: wrestlers between jobs, retired legends, two celebrities. Every country has
    # enough of them, at draws a new independent promotion can book, to fill its first card.
    free = []
    for i in range(48):
        g = "Female" if i % 3 == 0 else "Male"
        region = ["USA", "UK", "Japan", "Other"][i % 4]
        w = new_worker("Free Agent", g, region, "wrestler", 1 + i % 3 if i < 20 else 1 + i % 2)
        w["expires"] = "Free Agent"
        free.append(w)
    for i in range(4):
        g = "Male" if i != 2 else "Female"
        w = new_worker("Free Agent", g, ["USA", "UK", "Japan", "USA"][i], "wrestler", 3)
        w.update(expires="Free Agent", retire="R", roles="0", indybookings="No",
                 pop=str(60 + 8 * i))
        w["wages"] = str(wage_for(int(w["pop"]), True))
        free.append(w)
    for i in range(2):
        w = new_worker("Free Agent", ["Male", "Female"][i], "USA", "staff")
        w.update(expires="Free Agent", codeline="<BASE=USA><CELEB>", pop=str(55 + 20 * i))
        w["wages"] = str(wage_for(int(w["pop"]), True))
        free.append(w)
    # Two free agents tied to promotions join them when a game starts.
    free[1]["multiproms"] = "ARC"
    free[4]["multiproms"] = "HKP,IVA"
    by_prom["Free Agent"] = free
    # A Hollow Lane worker who also works shows for three others, one in the middle of his list.
    next(w for w in by_prom["HLW"] if w["kind"] == "wrestler")["multiproms"] = "DGC,ARC,VTW"

    def wrestlers(key, gender=None, tier=None, weight=None, free_of=()):
        out = [w for w in by_prom[key] if w["kind"] == "wrestler" and w["retire"] != "R"
               and (gender is None or w["gender"] == gender)
               and (tier is None or w["roles"] == str(tier))
               and (weight is None or w["weight"] == weight)
               and w["names"] not in free_of]
        return out

    # Tag teams, trios and stables.
    team_names = list(TEAM_NAMES)
    team_names_jp = list(TEAM_NAMES_JP)
    trio_names = list(TRIO_NAMES)
    stable_names = list(STABLE_NAMES)
    teams = {}   # key -> list of (team name, [members])
    trios = {}
    stables = {}
    used = set()

    def take(pool, n):
        chosen = [w for w in pool if w["names"] not in used][:n]
        if len(chosen) < n:
            raise RuntimeError("not enough wrestlers for a team")
        for w in chosen:
            used.add(w["names"])
        return chosen

    plan = {"ZPG": dict(M=3, F=2, mixed=0, trios=1, stable=1),
            "IVA": dict(M=3, F=0, mixed=0, trios=1, stable=1),
            "HKP": dict(M=2, F=0, mixed=0, trios=1, stable=1),
            "ARC": dict(M=2, F=0, mixed=0, trios=0, stable=1),
            "VTW": dict(M=0, F=2, mixed=0, trios=1, stable=1),
            "DGC": dict(M=2, F=0, mixed=0, trios=0, stable=1),
            "HLW": dict(M=1, F=0, mixed=1, trios=1, stable=0)}
    for key, pl in plan.items():
        teams[key], trios[key], stables[key] = [], [], []
        for g, n in (("Male", pl["M"]), ("Female", pl["F"])):
            for _ in range(n):
                pool = [w for w in wrestlers(key, g) if w["roles"] != "3"]
                pair = take(pool, 2)
                if key == "ZPG":  # a team works one brand
                    pair[1]["brand"] = pair[0]["brand"]
                name = (team_names_jp if key == "HKP" else team_names).pop(0)
                for w in pair:
                    w["tagteam"] = name
                teams[key].append((name, pair))
        for _ in range(pl["mixed"]):
            pair = take(wrestlers(key, "Male"), 1) + take(wrestlers(key, "Female"), 1)
            name = team_names.pop(0)
            for w in pair:
                w["tagteam"] = name
            teams[key].append((name, pair))
        for _ in range(pl["trios"]):
            g = "Female" if key == "VTW" else ("Male" if key != "HLW" else None)
            pool = [w for w in wrestlers(key, g) if w["roles"] != "3"]
            three = take(pool, 3)
            if key == "ZPG":
                for w in three:
                    w["brand"] = three[0]["brand"]
            name = trio_names.pop(0)
            for w in three:
                w["stable"] = name
            trios[key].append((name, three))
        for _ in range(pl["stable"]):
            # A stable: a leader, a tag team of the promotion and one more member.
            name = stable_names.pop(0)
            tname, tmembers = teams[key][-1] if teams[key] else (None, [])
            leader = take([w for w in wrestlers(key) if w["roles"] == "3"], 1)
            extra = take(wrestlers(key), 1)
            members = leader + tmembers + extra
            for w in members:
                w["stable"] = name
                w["faceheel"] = "Heel"
            stables[key].append((name, members))

    # Teams and trios work one brand, which leaves the split promotion's brands uneven: wrestlers
    # of no team move across until each brand has about half of each gender, so that either
    # brand fills its own weekly cards.
    for p in PROMOTIONS:
        if not p["split"]:
            continue
        for g in ("Male", "Female"):
            def of(brand):
                return [w for w in wrestlers(p["key"], g) if w["brand"] == brand]
            while abs(len(of("Brand 1")) - len(of("Brand 2"))) > 1:
                big, small = ("Brand 1", "Brand 2") if len(of("Brand 1")) > len(of("Brand 2")) else ("Brand 2", "Brand 1")
                free = [w for w in of(big) if w["tagteam"] == "no" and w["stable"] == "no"]
                if not free:
                    break
                free[-1]["brand"] = small

    # Managers manage a few wrestlers of their promotion.
    for key, st in staff.items():
        for m in st["managers"]:
            for w in [w for w in wrestlers(key) if w["manager"] == "no"][2:4]:
                w["manager"] = m["names"]

    # Injured, retiring and aliased workers.
    for key, pick in (("ZPG", 5), ("IVA", 4), ("HKP", 6), ("ARC", 3), ("DGC", 2)):
        w = [w for w in wrestlers(key) if w["names"] not in used][pick]
        days = [21, 42, 60, 84, 30][pick % 5]
        w.update(injury=str(days), cond="Inj",
                 status=f"Out until {return_period(START + datetime.timedelta(days=days))}"
                        f" with {rng.choice(INJURIES)}.")
    for key in ("ZPG", "IVA", "ARC"):
        w = [w for w in wrestlers(key) if w["names"] not in used and w["injury"] == "0"][-1]
        w["retire"] = "D"
    aliases = []
    for key, alias in (("ZPG", "The Masked Meridian"), ("HKP", "Kuro Tengu"),
                       ("DGC", "The Scarecrow")):
        w = wrestlers(key)[-2]
        w["codeline"] += f"<asn={alias}>"
        aliases.append((w["names"], alias))
    # The first of them has since worn a second mask: his name stands in two groups, the later counts.
    aliases.append((aliases[0][0], "Meridian Reborn"))

    # A few people without their own picture entry: some are found by name, some have none.
    everyone = [w for k in by_prom for w in by_prom[k]]
    for i, w in enumerate(everyone):
        if i % 11 == 5:
            w["ProfilePic"] = "None"
            w["picture"] = "auto"      # a file named after the person
        elif i % 17 == 9 and w["kind"] == "wrestler":
            w["ProfilePic"] = "None"
            w["picture"] = "none"      # no picture at all

    # Championships with holders and histories.
    titles = []
    histories = {}
    singles_holders = set()

    def pick_single(key, gender, weight, brand):
        g = None if gender == "A" else ("Male" if gender == "M" else "Female")
        pool = [w for w in wrestlers(key, g, weight=None if weight == "A" else
                                     ("Light" if weight == "L" else "Heavy"))
                if w["names"] not in singles_holders and w["injury"] == "0"
                and (brand == "All" or w["brand"] == brand)]
        pool.sort(key=lambda w: -int(w["pop"]))
        return pool[0]

    team_titles_used = set()
    defence_rng = random.Random(SEED + 72)  # a stream of its own: the world's draws stay as they were
    for (key, name, ctitle, typ, gender, weight, hc, level, brand, value, belt) in TITLES:
        p = next(p for p in PROMOTIONS if p["key"] == key)
        lvl_draw = MIN_DRAW[p["level"]][level]
        holder, m1, m2, m3 = "Vacant", "", "", ""
        if name != VACANT_TITLE:
            if typ == "SING":
                w = pick_single(key, gender, weight, brand)
                singles_holders.add(w["names"])
                holder = w["names"]
            elif typ == "TAG":
                cands = [t for t in teams[key] if t[0] not in team_titles_used and
                         (gender == "A") == (t[1][0]["gender"] != t[1][1]["gender"]) and
                         (gender == "A" or t[1][0]["gender"] == ("Male" if gender == "M"
                                                                  else "Female"))]
                t = cands[0]
                team_titles_used.add(t[0])
                holder, m1, m2 = t[0], t[1][0]["names"], t[1][1]["names"]
            else:
                t = trios[key][0]
                holder, m1, m2, m3 = t[0], t[1][0]["names"], t[1][1]["names"], t[1][2]["names"]
        tags = f"<TYP={typ}><GEN={gender}><WEI={weight}>" + ("<HC>" if hc else "") + "<TITLE>"
        # History: created years ago, a few reigns, the current one last.
        hist = []
        created = START - datetime.timedelta(days=rng.randint(900, 3000))
        hist.append((name, full_date(created), f"{name} Created"))
        reign_start = created
        g = None if gender == "A" else ("Male" if gender == "M" else "Female")
        past = [w["names"] for w in wrestlers(key, g) if w["names"] != holder]
        if typ == "TAG":
            past_teams = [t[0] for t in teams[key] if gender == "A" or
                          t[1][0]["gender"] == g and t[1][1]["gender"] == g]
        else:
            past_teams = [t[0] for t in trios[key]]
        record_holder, record_days = "No Record Yet", 0
        changes = rng.randint(2, 4)
        span = (START - created).days
        points = sorted(rng.sample(range(30, span - 20), changes))
        prev_holder = None
        for i, day in enumerate(points):
            d = created + datetime.timedelta(days=day)
            last = i == changes - 1
            if last:
                event = holder if holder != "Vacant" else "Title Vacated"
            else:
                event = rng.choice(past if typ == "SING" else past_teams + ["Title Vacated"])
            if prev_holder is not None:
                days = (d - reign_start).days
                if days > record_days:
                    record_holder, record_days = prev_holder, days
            hist.append((name, full_date(d), event))
            prev_holder = event if event != "Title Vacated" else None
            reign_start = d
        reign_days = (START - reign_start).days if holder != "Vacant" else 0
        if holder != "Vacant":
            rng.randint(0, 12)  # the draw the defences once took: the later draws stay as they were
        titles.append([key, name, ctitle, str(value), str(lvl_draw), brand, holder, m1, m2, m3,
                       str(reign_days), record_holder, str(record_days),
                       str(defences_for(reign_days, defence_rng)) if holder != "Vacant" else "0",
                       hist[-1][1], hist[-1][2], "-", tags, level, belt])
        histories.setdefault(key, []).extend(hist)

    # Starting feuds of every promotion (read when the player takes it over).
    feuds = {}
    for p in PROMOTIONS:
        key = p["key"]
        fl = []
        tops = [w for w in wrestlers(key) if w["injury"] == "0" and w["tagteam"] == "no"]
        tops.sort(key=lambda w: -int(w["pop"]))
        pairs = []
        for g in ("Male", "Female"):
            faces = [w for w in tops if w["faceheel"] == "Face" and w["gender"] == g]
            heels = [w for w in tops if w["faceheel"] == "Heel" and w["gender"] == g]
            pairs += list(zip(faces, heels))[:1]
        pairs = pairs[:2 if key in ("ZPG", "IVA", "VTW") else 1]
        for i, (a, b) in enumerate(pairs):
            started = START - datetime.timedelta(days=10 + 12 * i)
            fl.append(["Singles", str((START - started).days), full_date(started),
                       str(20 + 5 * i), str(35 + 15 * i), "Hot", a["names"], b["names"],
                       "-", "-", a["names"], b["names"]])
        if len(teams[key]) >= 2 and key != "HLW":
            (n1, t1), (n2, t2) = teams[key][0], teams[key][1]
            started = START - datetime.timedelta(days=30)
            fl.append(["Tag Team", "30", full_date(started), "12", "48", "Cold" if key == "DGC"
                       else "Hot", t1[0]["names"], t1[1]["names"], t2[0]["names"],
                       t2[1]["names"], n1, n2])
        if not fl:
            a, b = tops[0], tops[1]
            started = START - datetime.timedelta(days=8)
            fl.append(["Singles", "8", full_date(started), "25", "30", "Hot", a["names"],
                       b["names"], "-", "-", a["names"], b["names"]])
        feuds[key] = fl

    # More free agents between jobs in every country, so that a newly founded promotion fills a
    # Big Show's card from its own country without paying flights. Drawn from a stream of their
    # own, so the rest of the world stays as it was.
    saved = rng
    rng = names.rng = random.Random(SEED + 1)
    for i in range(56):
        region = ["USA", "UK", "Japan", "Other"][i % 4]
        w = new_worker("Free Agent", "Female" if i % 3 == 0 else "Male", region, "wrestler",
                       2 if i % 8 < 5 else 1)
        w.update(expires="Free Agent")
        by_prom["Free Agent"].append(w)
    # Journeymen who stay at home in Japan and the rest of the world: the large rivals sign the
    # free agents of every country, and those of the USA and the UK are many more. Their ring work
    # is a notch under what the two largest promotions sign (ability 40 and 50), so they stay on
    # the local indie circuit. A stream of their own again leaves everybody else as they were.
    rng = names.rng = random.Random(SEED + 2)
    group = []
    for i in range(28):
        region = ["Japan", "Other"][i % 2]
        w = new_worker("Free Agent", gender_in_turn(i, 2), region, "wrestler", 1, level=1, home=True)
        group.append(w)
        # They draw at the bottom of the card (10-21) and are content but never glad (morale
        # 60-79), so their draw does not drift up: a founder who signs by draw then takes the
        # better wrestlers of his country first. Signed at level 2 for their draw of 40-68, they
        # topped his cards and cost him his momentum.
        w.update(expires="Free Agent", ent=str(rng.randint(30, 39)), morale=str(60 + i * 7 % 20),
                 stays_home=True)
        by_prom["Free Agent"].append(w)
    women_in_every_region(group)
    # Regulars of the small halls of the UK and the rest of the world, who wrestle well enough to
    # carry a new promotion's card there (ability 74-94): the rivals that sign from every country
    # left a founder there too few good ones, and the UK too few free agents at home. A stream of
    # their own.
    rng = names.rng = random.Random(SEED + 3)
    group = []
    for i in range(REGULARS_PER_REGION * len(REGULAR_REGIONS)):
        region = REGULAR_REGIONS[i % len(REGULAR_REGIONS)]
        w = new_worker("Free Agent", gender_in_turn(i, len(REGULAR_REGIONS)), region, "wrestler",
                       3 if i // len(REGULAR_REGIONS) % 3 == 0 else 2, level=1, home=True)
        w.update(expires="Free Agent", stays_home=True)
        by_prom["Free Agent"].append(w)
        group.append(w)
    women_in_every_region(group)
    rng = names.rng = saved
    veterans(by_prom, titles)
    fit_styled_holders(by_prom, titles)
    one_side(teams, {key: trios[key] + stables[key] for key in trios})
    # The singles feuds were paired by the alignments drawn: each still sets a face against a heel.
    side = {w["names"]: w["faceheel"] for w in workers}
    assert all(f[0] != "Singles" or side[f[6]] != side[f[7]] for key in feuds for f in feuds[key])
    describe(workers, staff)

    return dict(workers=workers, by_prom=by_prom, staff=staff, teams=teams, trios=trios,
                stables=stables, titles=titles, histories=histories, feuds=feuds,
                aliases=aliases, rng=rng)

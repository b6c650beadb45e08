// Written by tools/make_content.py from tools/world.py: edit the lists there and run it again.
#include "people/worker_names.h"

namespace tb {

namespace {

// Reached only through MaleGivenNames, and only when the gender is exactly "Male". DrawFrom never
// picks position 0, so the name at the front is never given out. Inserting a name at the front
// therefore changes which one is excluded, while appending one at the end makes it drawable. A
// name listed twice has twice the odds.
constexpr std::string_view kMaleGiven[] = {
  "Abner", "Ansel", "Augustin", "Barrett", "Basil", "Beckett", "Benedict", "Bertram", "Boone",
  "Brantley", "Cormac", "Cyrus", "Dalton", "Desmond", "Dexter", "Ellis", "Emmett", "Ezra",
  "Fletcher", "Forrest", "Gage", "Garrick", "Grady", "Griffin", "Hollis", "Hugo", "Ike", "Jonah",
  "Judd", "Kellan", "Kendrick", "Kieran", "Lachlan", "Lennox", "Linus", "Lowell", "Magnus",
  "Malachi", "Monty", "Moss", "Nash", "Nolan", "Oakley", "Orson", "Otis", "Porter", "Quentin",
  "Ramsey", "Rhett", "Ronan", "Rufus", "Sawyer", "Seamus", "Sterling", "Tate", "Thaddeus",
  "Tiernan", "Tucker", "Valentin", "Wade", "Walker", "Warrick", "Wes", "Wilder", "Zane", "Amos",
  "Bodhi", "Clement", "Dashiell", "Elias", "Ferris", "Gus", "Huxley", "Ivo", "Jem", "Kip", "Lorcan",
  "Mace", "Niall", "Oren", "Ptolemy", "Rollo", "Sully", "Tobias", "Ulysses", "Virgil", "Wendell",
  "Yancy", "Zeke", "Anders", "Birch", "Colt", "Dane", "Evander", "Flint", "Hank", "Jarvis",
  "Leopold", "Mercer",
};

// Used for every gender other than exactly "Male". The first entry is never drawn, so only
// positions 1 onward reach a prospect or free agent.
constexpr std::string_view kFemaleGiven[] = {
  "Adelaide", "Alma", "Anouk", "Beatrix", "Bianca", "Blythe", "Camille", "Celeste", "Clementine",
  "Coralie", "Darcy", "Dulcie", "Edie", "Elodie", "Evangeline", "Fern", "Flora", "Georgina",
  "Goldie", "Harriet", "Hazel", "Imogen", "Ines", "Ivy", "Jocelyn", "Josie", "Keira", "Lainey",
  "Lenora", "Lottie", "Lulu", "Mabel", "Margo", "Mavis", "Mina", "Nadia", "Noor", "Opal", "Orla",
  "Paloma", "Pippa", "Priya", "Romy", "Rosalind", "Ruby", "Sabine", "Selah", "Sienna", "Sloane",
  "Tallulah", "Tess", "Thora", "Una", "Valentina", "Vera", "Willa", "Winifred", "Xanthe", "Yvette",
  "Zelda", "Astrid", "Bette", "Dot", "Eira", "Faye", "Gemma", "Honor", "Iris", "Juno", "Lux",
  "Marguerite", "Nova", "Odette", "Petra", "Reyna", "Signe", "Tilda", "Ursa", "Wanda", "Zora",
};

// Drawn for every invented worker, whatever the gender. Its first entry is likewise skipped. Some
// entries contain a space or apostrophe: WorkerName::Full joins given and surname with one space,
// so a full name can hold more than one space, as in "Ezra De Winter".
constexpr std::string_view kSurnames[] = {
  "Ackland", "Aldridge", "Amberley", "Ashdown", "Ayleford", "Barlowe", "Beaumont", "Birchall",
  "Blakemore", "Bramwell", "Brightwater", "Bucknell", "Carrow", "Castellan", "Chisholm",
  "Clayborne", "Colquhoun", "Corrigan", "Crandall", "Cresswell", "Dabney", "Dalgleish", "Darnell",
  "Delacourt", "Denholm", "Devereaux", "Dunleavy", "Eastham", "Eccleston", "Elsworth", "Fairbairn",
  "Falconer", "Farrant", "Fenwright", "Fitzallen", "Fothergill", "Garside", "Gillespie",
  "Glenister", "Goodenough", "Greenhalgh", "Gresham", "Hadleigh", "Halloran", "Hardcastle",
  "Hargreave", "Hartigan", "Hawthorne", "Heathcote", "Holloway", "Ingleby", "Inchcombe", "Jessop",
  "Kavanagh", "Keswick", "Kilbride", "Kingsley", "Lachance", "Lambeth", "Langtry", "Larkspur",
  "Latimer", "Leverett", "Linford", "Loxley", "Lundqvist", "Macallan", "Mallory", "Marchbank",
  "Merriweather", "Middlemiss", "Montague", "Mortlake", "Nettleton", "Northrop", "Oakenfold",
  "Ogilvie", "Ormsby", "Pemberton", "Penhaligon", "Quartermain", "Quenby", "Radcliffe",
  "Ravensworth", "Rockwell", "Rutherford", "Saltonstall", "Scarlett", "Selwyn", "Sheringham",
  "Silverthorne", "Stainforth", "Standish", "Stonebridge", "Strickland", "Sunderland", "Tallis",
  "Tattersall", "Thistlewood", "Thornycroft", "Treadwell", "Trelawney", "Tunstall", "Underhill",
  "Upshaw", "Vandermeer", "Varga", "Vickery", "Wadsworth", "Wainwright", "Warburton", "Wetherby",
  "Whitcombe", "Wickersham", "Winterbourne", "Wolstenholme", "Woodhouse", "Wrenfield", "Yardley",
  "Yelverton", "Zeller", "Abernathy", "Blackthorn", "Cairncross", "Everleigh", "Fairweather",
  "Gallagher", "Hollister", "Ironside", "Jardine", "Kettering", "Lockhart", "Mulgrew",
  "Nightingale", "Oldcastle", "Partridge", "Quayle", "Rattray", "Stirling", "Urquhart", "Whitlock",
  "Ashgrove", "Bellweather", "Coldwell", "Drummond", "Elphick", "Fanshawe", "Grimsdale",
  "Harrowgate", "Ilsley", "Kinnaird", "Lisle", "Marwood", "Nesbitt", "Orchard", "Pilkington",
  "Rowntree", "Sedgwick", "Trescothick", "Umber", "Yeardley", "Zamora", "O'Halloran", "McAllister",
  "MacTavish", "De Winter", "St. Clair",
};

}  // namespace

// The arrays hold string_views of string literals with static storage, so the returned spans and
// their views stay valid for the whole run.
std::span<const std::string_view> MaleGivenNames() { return kMaleGiven; }
// The span's size follows the initializer, so names can be added or removed without touching any
// count.
std::span<const std::string_view> FemaleGivenNames() { return kFemaleGiven; }
// The draw's range comes from this span's size, so a surname appended to the list is drawable with
// no other change.
std::span<const std::string_view> Surnames() { return kSurnames; }

}  // namespace tb

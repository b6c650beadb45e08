#pragma once
// The venues file: the halls and arenas shows are held in. A data pack may bring its own; every
// game falls back on the game folder's.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/ports.h"
#include "data/text.h"

namespace tb {

struct Game;

// A record of the venues file: six lines per venue, no header, no count.
namespace venue_file {
inline constexpr std::size_t kStride = 6;
enum Field : std::size_t { Name = 0, Location = 1, Town = 2, Capacity = 3, Region = 4, Owners = 5 };
}  // namespace venue_file
static_assert(venue_file::Owners + 1 == venue_file::kStride);

// The venues file every game falls back on.
inline constexpr const char* kDefaultVenuesFile = "Data\\venues.txt";

// The venues file a game of data pack `pack` uses: the pack's own venues.txt when the pack holds
// one, else the default.
std::string PackVenuesFile(const GameFolder& folder, std::string_view pack);
// Names that file in maindata.VenuesFile: the one writer of the entry. Without a pack ("") it
// names the default.
void NameVenuesFile(List& maindata, const GameFolder& folder, std::string_view pack);

// Before the venue list is read: when no file exists where maindata.VenuesFile points, the entry
// names the default file from then on (a pack's file that is gone is not looked for again).
void KeepVenuesFileFound(Game& g, const GameFolder& folder);

// The lines of the venues file maindata.VenuesFile names, or of the default file while that one
// is missing; none when neither can be read.
List ReadVenuesFile(const List& maindata, const GameFolder& folder);

}  // namespace tb

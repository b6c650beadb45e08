/*
 * Composes the champions screen's title details from one title record. ShowTitleDetails finds the
 * record among the promotion's titles, reads its tags and fields, and builds the text line by line
 * with CR LF between lines. It also sets flags for which actions the panel enables. Whether the
 * promotion is the player's own decides four things: the action buttons, the value line, the
 * interim notes and the closing ownership note. BeltPicturePath maps the record's belt entry to a
 * file in the images folder's Championships subfolder. It gives nullopt when the entry is "-", is
 * not a plain name, or names no regular file.
 */
#include "world/title_panel_model.h"

#include "data/championship.h"
#include "data/maindata.h"
#include "data/promotion.h"
#include "data/text.h"
#include "world/championship.h"

namespace tb {

namespace ch = championships;

std::optional<std::filesystem::path> BeltPicturePath(const Game& g, const GameFolder& folder, std::string_view belt) {
  if (belt == "-" || !GameFolder::IsPlainName(belt)) return std::nullopt;
  auto path = folder.Resolve(At(g.maindata, md::ImagesFolder) + "Championships\\" + std::string(belt));
  // The error_code overload of is_regular_file returns false instead of throwing, so a missing or
  // unreadable file also yields nullopt.
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  return path;
}

namespace {

// True when any roster worker bearing the holder's name has an injury count above 30, so with
// duplicate names any one of them can trigger it; an empty holder never matches.
bool OutForAMonth(const Game& g, const std::string& holder) {
  if (holder.empty()) return false;
  for (std::size_t i = 0; i < g.roster.names.size(); ++i)
    if (g.roster.names[i] == holder && Val(At(g.roster.injury, i)) > 30) return true;
  return false;
}

}  // namespace

TitleDetails ShowTitleDetails(const Game& g, const GameFolder& folder, std::string_view promotion,
                              std::string_view championTitle) {
  TitleDetails d;
  const std::string own = At(g.maindata, md::OwnPromotion);
  const bool isOwn = promotion == own;
  d.actionsShown = isOwn;
  std::optional<std::size_t> split;
  // Steps through the promotions record by record and keeps the last record with these initials
  // whose roster is split; a trailing partial record is never read. Only a split promotion adds
  // the brand line.
  for (std::size_t b = 0; b + kPromotionStride <= g.promotions.size(); b += kPromotionStride)
    if (g.promotions[b + prom::Initials] == promotion && g.promotions[b + prom::RosterSplit] == "Yes") split = b;
  auto base = FindShownTitle(g.Championships, promotion, championTitle);
  if (!base) return d;
  d.found = true;
  // Reads a field at an offset from the found title's record base.
  auto f = [&](std::size_t off) -> const std::string& { return g.Championships[*base + off]; };
  const std::string& tags = f(ch::Tags);
  auto has = [&](std::string_view token) { return Contains(tags, token); };
  const bool vacant = f(ch::Holder) == "Vacant";
  d.heading = f(ch::Name);
  d.vacateEnabled = !vacant;
  d.retireEnabled = CanRetire(g.Championships, *base);
  const std::string nl = "\r\n";
  std::string& t = d.text;
  // With none of the three type tags the text starts empty, and the card level and later lines
  // still follow.
  if (has("<TYP=SING>")) t = "- Singles Title";
  else if (has("<TYP=TAG>")) t = "- Tag Team Title";
  else if (has("<TYP=TRIO>")) t = "- Trios Title";
  const std::string& level = f(ch::CardLevel);
  if (level == "U") t += " (Upper Card)";
  else if (level == "M") t += " (Mid Card)";
  else if (level == "LM") t += " (Lower Mid Card)";
  else if (level == "L") t += " (Lower Card)";
  const std::string gender = TitleGenderOf(tags);
  t += nl + (gender == "Male" ? "- For Males Only" : gender == "Female" ? "- For Females Only" : "- For Any Gender");
  t += nl + (has("<WEI=L>") ? "- For Lightweights" : has("<WEI=H>") ? "- For Heavyweights" : "- For Any Weight Class");
  if (has("<HC>")) t += nl + "- Hardcore Style";
  if (split) {
    const std::string& brand = f(ch::Brand);
    t += nl;
    if (brand == "Brand 1") t += "- Exclusive To The " + At(g.promotions, *split + prom::Brand1Name) + " Brand";
    else if (brand == "Brand 2") t += "- Exclusive To The " + At(g.promotions, *split + prom::Brand2Name) + " Brand";
    else t += "- For Both Brands";
  }
  // The value is hidden for other promotions' titles and for a title that has an interim.
  d.valueShown = isOwn && !has("<HASINT>");
  if (d.valueShown) t += nl + "- Title Value: " + f(ch::Value) + "%";
  if (has("<TYP=SING>")) {
    t += nl + nl + "- Current Holder: " + f(ch::Holder);
  } else if (has("<TYP=TAG>")) {
    t += nl + nl + "- Current Holders: " +
         (vacant ? std::string("Vacant") : f(ch::HolderMember1) + " & " + f(ch::HolderMember2));
  } else if (has("<TYP=TRIO>")) {
    t += nl + nl + "- Current Holders: " +
         (vacant ? std::string("Vacant")
                 : f(ch::HolderMember1) + ", " + f(ch::HolderMember2) + " & " + f(ch::HolderMember3));
  }
  if (!vacant) {
    const std::string& days = f(ch::ReignDays);
    const std::string& defences = f(ch::Defences);
    // For example, ReignDays "1" with Defences "0" reads "1 day with no defences yet", and "12"
    // with "3" reads "12 days with 3 successful defences".
    t += nl + "- Current Reign: " + days + (days == "1" ? " day with " : " days with ") +
         (defences == "0"   ? std::string("no defences yet")
          : defences == "1" ? std::string("1 successful defence")
                            : defences + " successful defences");
  }
  // Interim notes come only for a held title of the player's that is not itself an interim. A
  // title with an interim gets the unify note. Otherwise a singles holder injured for more than 30
  // days lets the panel offer a new interim.
  if (!vacant && isOwn && !has("<INTERIM=")) {
    if (has("<HASINT>")) {
      t += nl + "- There is an Interim title for this Championship. To unify the titles, give the Interim Champion a "
                "1 on 1 title shot at the original title.";
    } else if (has("<TYP=SING>") && OutForAMonth(g, f(ch::Holder))) {
      t += nl + "- The holder of this title is unavailable for more than 30 days. You are able to create an Interim "
                "title if you wish.";
      d.interimOffered = true;
    }
  }
  if (isOwn && has("<INTERIM=")) {
    t += nl + "- This is an Interim title. To unify the titles, give the Interim Champion a 1 on 1 title shot at the "
              "original title.";
  }
  // Another promotion's title closes with a note naming the player's promotion as its owner.
  if (!isOwn) {
    t += nl + nl + "This title belongs to a promotion owned by " + own + " and can be defended on " + own + " shows.";
  }
  d.belt = BeltPicturePath(g, folder, f(ch::BeltPicture));
  return d;
}

}  // namespace tb

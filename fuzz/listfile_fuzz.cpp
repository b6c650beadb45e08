// Any bytes as a list file: the reader never fails, finds as many entries as the count of its line
// ends says (two ways of finding them), and what it reads writes back and reads again the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/listfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tb::List entries, again;
  if (!tb::ParseListText(bytes, entries)) return 0;  // over the entry bound: nothing to compare
  if (entries.size() != tb::CountListEntries(bytes)) std::abort();
  if (!tb::ParseListText(tb::FormatListText(entries), again) || again != entries) std::abort();
  return 0;
}

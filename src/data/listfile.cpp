#include "data/listfile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tb {

List ParseListText(std::string_view c) {
  List out;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < c.size()) {
    char ch = c[i];
    if (ch == '\r' || ch == '\n') {
      out.emplace_back(c.substr(start, i - start));
      if (ch == '\r' && i + 1 < c.size() && c[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < c.size()) out.emplace_back(c.substr(start));
  return out;
}

std::string FormatListText(const List& list) {
  std::size_t n = 0;
  for (const auto& e : list) n += e.size() + 2;
  std::string out;
  out.reserve(n);
  for (const auto& e : list) { out += e; out += "\r\n"; }
  return out;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  bytes.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = std::move(ss).str();
  return !in.bad();
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

bool ReadListFile(const fs::path& path, List& out) {
  out.clear();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  out = ParseListText(bytes);
  return true;
}

bool WriteListFile(const fs::path& path, const List& list) {
  return WriteWholeFile(path, FormatListText(list));
}

bool ReadParallelLists(const fs::path& path, const std::vector<List*>& lists) {
  for (List* l : lists) l->clear();
  List flat;
  if (!ReadListFile(path, flat)) return false;
  const std::size_t k = lists.size();
  if (k == 0) return flat.empty();
  if (flat.size() % k != 0) return false;
  const std::size_t rows = flat.size() / k;
  for (List* l : lists) l->reserve(rows);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t j = 0; j < k; ++j) lists[j]->push_back(std::move(flat[r * k + j]));
  return true;
}

bool WriteParallelLists(const fs::path& path, const std::vector<const List*>& lists) {
  List flat;
  if (!lists.empty()) {
    const std::size_t rows = lists[0]->size();
    flat.reserve(rows * lists.size());
    for (std::size_t r = 0; r < rows; ++r)
      for (const List* l : lists) flat.push_back(At(*l, r));
  }
  return WriteListFile(path, flat);
}

std::string ReadLine(const fs::path& path, std::size_t n) {
  List l;
  if (n == 0 || !ReadListFile(path, l)) return "";
  return At(l, n - 1);
}

std::size_t CountLines(const fs::path& path) {
  List l;
  ReadListFile(path, l);
  return l.size();
}

}  // namespace tb

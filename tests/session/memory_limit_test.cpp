// A damaged file of 64 MB of nothing but line ends, read where the game reads a player's files,
// under a memory limit: each place refuses it and goes on, where a list of its 64 million entries
// would need over 2 GB and end the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "data/listfile.h"
#include "session/load.h"
#include "session/pack_chooser_model.h"
#include "session/start_load.h"
#include "save_fixture.h"

namespace tb::test {
namespace {

namespace fs = std::filesystem;

#if defined(__linux__) && !defined(TB_SANITIZED_BUILD)
// Runs `check` with the address space held to what the process uses now and 512 MB more, and ends
// the process: 0 when the check held. An allocation past the limit throws, which ends it on a signal.
void RunUnderAMemoryLimit(const std::function<bool()>& check) {
  std::size_t pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{512} << 20);
  const rlimit bound{limit, limit};
  if (pages == 0 || ::setrlimit(RLIMIT_AS, &bound) != 0) std::_Exit(2);
  std::_Exit(check() ? 0 : 1);
}
#endif

TEST(UnderAMemoryLimit, AFileOf64MBOfLineEndsIsRefusedWhereverItIsRead) {
#if !defined(__linux__) || defined(TB_SANITIZED_BUILD)
  GTEST_SKIP() << "no memory limit here (the sanitizers keep address space of their own)";
#else
  ScratchFolder f;
  WriteGameFolderData(f);
  const GameFolder folder = f.folder();
  FixedClock clock;
  Game game = SmallGame();
  ASSERT_TRUE(SaveGame(game, folder, "Slot1", clock).saved);
  MakeOlderSave(SlotFolder(folder, "Slot1"));
  f.WriteList("Data Packs/Pack/maindata.tb1", {"x"});
  // Written once, then linked by name (a second name, not a symbolic link) wherever it is read.
  const fs::path lineEnds = f.path() / "line ends.tb1";
  ASSERT_TRUE(WriteWholeFile(lineEnds, std::string(kLargestDataFile - 1, '\n')));
  struct Place { const char* name; fs::path file; std::function<bool()> refused; };
  const Place places[] = {
      {"the start screen's check of the last save", SlotHeaderPath(folder, "Slot1"),
       [&] { return !UsableLastSave(folder); }},
      {"the load list's details", SlotHeaderPath(folder, "Slot1"),
       [&] { return SaveDetailsText(folder, "Slot1").find(kTooManyEntriesText) != std::string::npos; }},
      {"a table of an older save at load", SlotFolder(folder, "Slot1") / "turns.tb1",
       [&] {
         Game running = SmallGame();
         const LoadOutcome out = LoadGame(running, folder, "Slot1");
         return !out.loaded && out.message.find("'turns.tb1' " + std::string(kTooManyEntriesText)) != std::string::npos;
       }},
      {"the pack chooser", f.path() / "Data Packs/Pack/maindata.tb1",
       [&] {
         PackChooser chooser;
         chooser.Refresh(folder, "Pack");
         return chooser.DescText() == kPackProblem;
       }},
  };
  f.WriteList("Data/lastsave.tb1", {"Slot1"});
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const fs::path kept = place.file.string() + ".kept";
    fs::rename(place.file, kept);
    fs::create_hard_link(lineEnds, place.file);
    EXPECT_EXIT(RunUnderAMemoryLimit(place.refused), testing::ExitedWithCode(0), "");
    fs::remove(place.file);
    fs::rename(kept, place.file);
  }
#endif
}

}  // namespace
}  // namespace tb::test

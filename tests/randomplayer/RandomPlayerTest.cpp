// The seeded random player over the whole program: several seeds per run,
// each from the login window on, with the built media when the build made
// them. A failure names its seed and the last events; to replay one seed
// (with every event printed):
//   cd build && LEXIDASH_PLAYER_SEED=<seed> LEXIDASH_PLAYER_VERBOSE=1 \
//     ctest -R randomplayer --output-on-failure
// LEXIDASH_PLAYER_RUNS=<n> plays seeds 1..n instead of the usual set, and
// LEXIDASH_PLAYER_EVENTS=<n> sets the events per run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Database.h"
#include "randomplayer/RandomPlayer.h"
#include "scores/ScoresFixture.h"
#include "support/Fixtures.h"

namespace {

constexpr int kDefaultRuns = 8;
constexpr int kDefaultEvents = 1000;

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// One run in an installation of its own: the media, a fresh database.
randomplayer::RunSummary PlayOneSeed(uint64_t seed, int events, bool verbose) {
  testsupport::ResetAll();
  platform::DatabaseSettings::Reset();
  testsupport::TempExeFolder folder;
  const QString built = testsupport::BuiltTree() + "/Resources";
  if (!testsupport::BuiltTree().isEmpty() && QDir(built).exists()) {
    QDir(folder.Resources()).removeRecursively();
    QFile::link(built, folder.Resources());
  } else {
    for (const char* name : {"Click.mp3", "Chimes.mp3", "Tada.mp3", "Ready.mp3", "SoftClick.mp3"})
      folder.WriteResource(name, testsupport::TinyMp3());
  }
  const QString db = folder.Bin() + "/dblx.sqlite";
  scores_test::MakeDatabase(db);
  randomplayer::RunSummary summary;
  {
    randomplayer::RandomPlayer player(seed, db);
    summary = player.Run(events, verbose);
  }
  testsupport::ResetAll();
  return summary;
}

std::string Describe(const randomplayer::RunSummary& s) {
  std::string levels, ends;
  for (const auto& l : s.levels) levels += (levels.empty() ? "" : ", ") + l;
  for (const auto& [how, n] : s.ends)
    ends += (ends.empty() ? "" : ", ") + how + (n > 1 ? " x" + std::to_string(n) : "");
  char line[512];
  std::snprintf(line, sizeof line,
                "seed %llu: %d events, %d program starts, %d games started, %d ended "
                "(%d with points), %d profiles",
                static_cast<unsigned long long>(s.seed), s.events, s.starts, s.gamesStarted,
                s.gamesEnded, s.gamesWithPoints, s.profiles);
  return std::string(line) + (levels.empty() ? "" : "\n    levels: " + levels) +
         (ends.empty() ? "" : "\n    quit by: " + ends);
}

TEST(RandomPlayer, EverySeedKeepsTheInvariants) {
  std::vector<uint64_t> seeds;
  const uint64_t only = EnvNumber("LEXIDASH_PLAYER_SEED", 0);
  if (only) {
    seeds.push_back(only);
  } else {
    const uint64_t runs = EnvNumber("LEXIDASH_PLAYER_RUNS", kDefaultRuns);
    for (uint64_t s = 1; s <= runs; ++s) seeds.push_back(s);
  }
  const int events = int(EnvNumber("LEXIDASH_PLAYER_EVENTS", kDefaultEvents));
  const bool verbose = EnvNumber("LEXIDASH_PLAYER_VERBOSE", 0) != 0;

  int deep = 0, totalEvents = 0;
  for (uint64_t seed : seeds) {
    const randomplayer::RunSummary s = PlayOneSeed(seed, events, verbose);
    totalEvents += s.events;
    std::printf("%s\n", Describe(s).c_str());
    if (s.gamesEnded > 0) ++deep;
    if (!s.failure.empty()) {
      std::string recent;
      for (const auto& e : s.lastEvents) recent += "    " + e + "\n";
      ADD_FAILURE() << "seed " << seed << " broke an invariant after event " << s.events << ": "
                    << s.failure << "\nlast events:\n"
                    << recent << "replay: cd build && LEXIDASH_PLAYER_SEED=" << seed
                    << " LEXIDASH_PLAYER_VERBOSE=1 ctest -R randomplayer --output-on-failure";
    }
  }
  std::printf("%zu seeds, %d events, %d reached a score window\n", seeds.size(), totalEvents, deep);
  // The player is steered to play whole games; most runs must get there.
  if (!only) EXPECT_GE(2 * deep, int(seeds.size()));
}

}  // namespace

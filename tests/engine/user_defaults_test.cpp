/*
 * Exercises the key-value store through real files in a scratch folder. The usual path is to set
 * values in memory, flush them, and open a second store on the same path to see what reached the
 * disk. Damaged input, blocked folders, a killed writer and symbolic links are each set up on disk
 * first, since a store reads its file when it is opened. Warnings are judged by counting the lines
 * that a piece of work sends to stderr.
 */
#include "engine/files.h"
#include "engine/text.h"
#include "engine/user_defaults.h"
#include "support/scratch_folder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <limits>
#include <sys/wait.h>
#include <thread>

namespace engine {
namespace {

class Store : public testing::Test {
protected:
    // Counts line ends, so one warning must be exactly one line. The captured text is not shown,
    // and calls must not be nested, because GoogleTest allows one stderr capture at a time.
    static long linesWarnedBy(const std::function<void()>& work) {
        testing::internal::CaptureStderr();
        work();
        return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
    }

    game::ScratchFolder folder_;
    // Built from folder_, so it must stay declared after it. The fixture does not create "saves";
    // writing has to.
    std::filesystem::path file_ = folder_ / "saves" / "store.xml";
};

TEST_F(Store, KeepsTypedValuesAcrossLaunchesOnceFlushed) {
    UserDefaults first{file_};
    first.set("yes", true);
    first.set("count", -7);
    first.set("scale", 0.9166667F);
    first.set("<odd & name>", std::string{"\"quoted\" <text>"});
    first.flush();
    const auto flushed = first.values();
    // Set after the flush, so the second store must still see -7.
    first.set("count", 8);

    const UserDefaults second{file_};
    EXPECT_EQ(second.values(), flushed);
    EXPECT_EQ(second.getInt("absent"), 0);
    // A value of another type reads like an absent one: the int under "count" is not turned into
    // true.
    EXPECT_FALSE(second.getBool("count"));
}

TEST_F(Store, EveryDamagedFileIsKeptAsideWithOneWarning) {
    // No entry survives in any of these: the first four are not a whole document with the right
    // root, 99999999999 is beyond a 32-bit int, and nan is not accepted as a float.
    const std::vector<std::string> damaged{"",
                                           "\x89PNG",
                                           R"(<userDefaults><int key="a" value="1"/>)",
                                           "<somethingElse/>",
                                           R"(<userDefaults><int key="a" value="99999999999"/></userDefaults>)",
                                           R"(<userDefaults><float key="a" value="nan"/></userDefaults>)"};
    for (const std::string& contents : damaged) {
        ASSERT_TRUE(replaceFile(file_, contents));
        // Opening gives the one warning; the flush that follows must add none.
        EXPECT_EQ(linesWarnedBy([&] {
                      UserDefaults store{file_};
                      EXPECT_TRUE(store.values().empty());
                      store.set("a", 2);
                      store.flush();
                  }),
                  1)
            << contents;
        EXPECT_EQ(UserDefaults{file_}.getInt("a"), 2);
    }
    // Copies are numbered from 1 in order of arrival, and a later one must not overwrite an
    // earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(readFile(file_.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(Store, AnUnreadableEntryIsDroppedAloneAndTheFileKeptAsideOnce) {
    // The second "level" is unreadable and must not displace the 7 before it. An unknown type, an
    // infinite float and a fraction given as an int are dropped too, while the door after them is
    // still read.
    const std::string contents = R"(<userDefaults><int key="level" value="7"/><int key="level" value="seven"/>)"
                                 R"(<colour key="sky" value="blue"/><float key="AdScale" value="-inf"/>)"
                                 R"(<int key="Unheard" value="1.5"/><bool key="door" value="true"/></userDefaults>)";
    ASSERT_TRUE(replaceFile(file_, contents));
    EXPECT_EQ(linesWarnedBy([&] {
                  UserDefaults store{file_};
                  EXPECT_EQ(store.values(), (UserDefaults::Values{{"level", 7}, {"door", true}}));
              }),
              1);
    EXPECT_EQ(readFile(file_.string() + ".damaged-1"), contents);
    // Nothing was flushed explicitly, yet the second opening is quiet and finds 7, so the first
    // store must have left a clean file behind.
    EXPECT_EQ(linesWarnedBy([&] { EXPECT_EQ(UserDefaults{file_}.getInt("level"), 7); }), 0);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".damaged-2"));
}

TEST_F(Store, NeverWritesAFloatThatItCouldNotReadBack) {
    UserDefaults store{file_};
    store.set("scale", 0.5F);
    for (const float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        // "scale" has an earlier value to fall back on and "other" has none, so the first must
        // stay 0.5 and the second must never appear.
        store.set("scale", odd);
        store.set("other", odd);
        store.flush();
        EXPECT_EQ(store.getFloat("scale"), 0.5F);
        EXPECT_EQ(linesWarnedBy([&] {
                      EXPECT_EQ(UserDefaults{file_}.values(), (UserDefaults::Values{{"scale", 0.5F}}));
                  }),
                  0);
    }
}

TEST_F(Store, AnUnwritableFolderWarnsOnceAndTheValuesLiveOn) {
    // With a plain file in place of "saves", store.xml cannot be created inside it, and each of
    // the three flushes fails.
    ASSERT_TRUE(replaceFile(file_.parent_path(), "a file where the folder should be"));
    UserDefaults store{file_};
    EXPECT_EQ(linesWarnedBy([&] {
                  for (const int level : {1, 2, 3}) {
                      store.set("level", level);
                      store.flush();
                  }
              }),
              1);
    EXPECT_EQ(store.getInt("level"), 3);
}

TEST_F(Store, AKillInTheMiddleOfWritingLeavesAWholeFile) {
    // A large value makes each write take longer, so that a kill is more likely to land inside
    // one.
    const std::string ballast(200'000, 'x');
    UserDefaults store{file_};
    store.set("ballast", ballast);
    store.flush();
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = ::fork();
        // A failed fork gives -1, and kill with -1 would signal every process it may, so the test
        // must stop here.
        ASSERT_GE(writer, 0);
        // Endless in the child, where fork returned 0; the parent's condition fails at once and it
        // goes on to the kill.
        for (int count = 0; writer == 0; ++count) {
            store.set("count", count);
            store.flush();
        }
        // The delay grows from 3 ms to 16.3 ms over the rounds, to hit different moments of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds{3000 + 700 * round});
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_TRUE(UserDefaults{file_}.getString("ballast") == ballast);
    }
}

TEST_F(Store, TroubleIsAlsoWrittenInTheLogWhereAParentCanFindIt) {
    const auto log = folder_ / "brindlewick.log";
    keepWarningsIn(log);
    ASSERT_TRUE(replaceFile(file_, "\x89PNG"));
    // Called only to keep the warning off the test's output; the count is ignored.
    linesWarnedBy([&] { const UserDefaults damaged{file_}; });
    ASSERT_TRUE(replaceFile(folder_ / "blocked", "a file where the folder should be"));
    linesWarnedBy([&] {
        UserDefaults unwritable{folder_ / "blocked" / "store.xml"};
        unwritable.set("level", 2);
        unwritable.flush();
    });
    // An empty path ends the logging, so the next warning must not become a third line in the log.
    keepWarningsIn({});
    linesWarnedBy([] { warn("after the log was let go"); });

    std::istringstream lines{readFile(log).value_or("")};
    std::vector<std::string> logged;
    for (std::string line; std::getline(lines, line);) {
        logged.push_back(line);
    }
    const testing::Matcher<std::string> dated =
        testing::MatchesRegex("20[0-9][0-9]-[01][0-9]-[0-3][0-9] [0-9:]{8}  .*");
    EXPECT_THAT(logged, testing::ElementsAre(testing::AllOf(dated, testing::HasSubstr("damaged")),
                                             testing::AllOf(dated, testing::HasSubstr("cannot write"))));
}

TEST_F(Store, IsWrittenThroughALinkThatStaysALink) {
    // A family may keep the saves elsewhere, say on a shared disk, and link to them; also through a link to a link.
    const auto kept = folder_ / "shared disk" / "store.xml";
    const auto hop = folder_ / "hop.xml";
    ASSERT_TRUE(replaceFile(kept, "<userDefaults/>"));
    std::filesystem::create_directories(file_.parent_path());
    // A relative target is resolved from the link's own folder, so from "saves" this leads to
    // hop.xml beside it.
    std::filesystem::create_symlink("../hop.xml", file_);
    std::filesystem::create_symlink(kept, hop);

    UserDefaults store{file_};
    store.set("level", 4);
    store.flush();
    // Renaming a new file onto file_ itself would replace the link and leave the shared copy
    // stale.
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    EXPECT_TRUE(std::filesystem::is_symlink(hop));
    EXPECT_EQ(UserDefaults{kept}.getInt("level"), 4);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "saves" / "store.xml.new"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "shared disk" / "store.xml.new"));
}

} // namespace
} // namespace engine

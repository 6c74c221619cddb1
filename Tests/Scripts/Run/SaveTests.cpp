/*
 * Exercises the saved profile against a real folder: round trips, failing system calls, kills in
 * mid-save and files that cannot be read. The fixture opens a JsonProfileStore in the stage's data
 * folder, and the tests then work on the disk beside it, planting contents, listing names and
 * reading permissions. Syncs pass through one shared hook, which a test sets to watch a save from
 * inside or to make one of its steps fail. Two different profiles, Old and New, let a load tell
 * which save is in place.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/Json.h"
#include "Scripts/Run/Progress/JsonProfileStore.h"
#include "Scripts/Run/Progress/MemoryProfileStore.h"
#include "Tests/Support/LogWatch.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

using namespace Kovalune::Run::Progress;
using namespace testing;
namespace Files = Engine::Files;
namespace fs = std::filesystem;

namespace {

/// Stands in for `fsync` while it is set: no real condition makes a sync fail on demand.
std::function<int(const fs::path& synced)> FakeSync;

}

// The linker sends this program's calls to `fsync` here.
extern "C" int __real_fsync(int file);
// The descriptor is turned back into a path through its link in /proc, so a hook can tell the sync
// of the file from the sync of its folder. With no hook set, the real call runs and its result
// goes straight back.
extern "C" int __wrap_fsync(int file) {
    return FakeSync ? FakeSync(fs::read_symlink(fmt::format("/proc/self/fd/{}", file))) : __real_fsync(file);
}

namespace {

/// The saved game's format, with no value at its default.
constexpr std::string_view EveryField =
    R"({"Version":4,"Cowries":1,"UnlockedVillages":["Ganvié"],)"
    R"("Villages":[{"Village":"Ganvié","BestNight":2,"Completed":true}],"UnlockedBo":["bo"],)"
    R"("OwnedCosmetics":["cloth"],"EquippedCloth":"worn","OwnedGuardians":["guardian"],"SelectedGuardian":"played",)"
    R"("PlayerId":"me","LastVillage":"Allada","CurrentSeason":{"Village":"Savè","StartNight":3,"Night":4,)"
    R"("BaseSeed":-5,"Bo":["picked"],"ReviveUsed":true,"AwaitingBo":true,"CowriesEarned":6,"PerfectSpins":7,)"
    R"("NightsSurvived":8},"Settings":{"MusicVolume":0.1,"SfxVolume":0.2,"Vibration":false,"BeatRing":false,)"
    R"("ShareStats":false,"RecordClips":false},"Daily":{"Date":"day","Score":9,"BestEver":10},)"
    R"("Weekly":{"Week":"week","BestNights":11,"BestScore":12,"RewardedNights":13},)"
    R"("Account":{"RecoveryCode":"secret","Registered":true,"FriendCode":"mine","NameTitle":14,"NamePlace":15,)"
    R"("CloudRevision":16,"CloudSavedAt":"then"},"Friends":["yours"],"TotalNightsSurvived":17,)"
    R"("TotalPerfectSpins":18,"TotalSeasons":19,"FirstRoundDone":true,"SeenTips":["tip"],"FestivalOpened":true})";

struct SavedGame : Test {
    // The hooks capture locals of the test by reference, so none may stay set for the next test's
    // saves.
    ~SavedGame() override { FakeSync = nullptr; }

    // The order of a directory_iterator is unspecified. The callers expect a single name; a test
    // that expects several must sort them or compare without order.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename());
        return names;
    }

    // Declaration order matters from here on: Folder is read from Stage, both paths from Folder,
    // and Store from the stage's host.
    Tests::Stage Stage;
    // Canonical, because the hook receives paths with their links already resolved and the tests
    // compare them with these for equality.
    const fs::path Folder = fs::canonical(Stage.Host().App().DataFolder);
    const fs::path File = Folder / "profil.json";
    const fs::path Temporary = Folder / "profil.json.tmp";
    JsonProfileStore Store = JsonProfileStore::Default(Stage.Host());
    const PlayerProfile Old = Engine::FromJson<PlayerProfile>(EveryField);
    const PlayerProfile New = PlayerProfile::CreateNew("Cotonou", {"a"}, {"b"}, "b", "c");
};

TEST_F(SavedGame, KeepsItsFormatAndEveryField) {
    // The text is compared, not the values, so a renamed key, a new order or another spelling of a
    // number fails even if the profile would still load back equal.
    EXPECT_EQ(Engine::ToJson(Old), EveryField);

    MemoryProfileStore memory;
    // Neither of these two folders exists yet: the first Delete and Load must cope with that, and
    // Save must create both levels.
    JsonProfileStore inNewFolder(Stage.Host(), Folder / "new" / "deeper", "profil.json");
    for (IProfileStore* store : std::array<IProfileStore*, 2>{&memory, &inNewFolder}) {
        store->Delete();
        EXPECT_EQ(store->Load(), std::nullopt);
        store->Save(New);
        // The second save has to replace the first one whole, with nothing of New left in what is
        // loaded.
        store->Save(Old);
        EXPECT_EQ(store->Load(), Old);
        store->Delete();
        EXPECT_EQ(store->Load(), std::nullopt);
    }
}

TEST_F(SavedGame, MissingKeysKeepTheirDefaults) {
    Files::Write(File, R"({"Version":1,"Cowries":-3,"Friends":null,"Settings":{"Vibration":false},"Later":[1]})");
    const PlayerProfile loaded = Store.Load().value();
    // With no PlayerId in the file, loading makes one. The pattern is that of a random UUID,
    // version 4: a 4 heads the third group and one of 8, 9, a or b the fourth.
    EXPECT_THAT(loaded.PlayerId, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // The new id cannot be foretold, so it is copied into the expected profile. The rest shows
    // that a null list counts as missing, that an unknown key is ignored, and that a partly filled
    // Settings keeps its other defaults.
    EXPECT_EQ(loaded, (PlayerProfile{.Cowries = -3, .PlayerId = loaded.PlayerId, .Settings = {.Vibration = false}}));
}

TEST_F(SavedGame, IsSyncedPrivatelyBeforeTheRenameAndItsFolderAfter) {
    Store.Save(Old);
    // Much longer than a saved profile, so a save that did not cut the file first would leave a
    // tail of '!' behind the JSON.
    Files::Write(Temporary, std::string(10'000, '!')); // left by a crash, and readable by all
    std::vector<fs::path> synced;
    FakeSync = [&](const fs::path& path) {
        synced.push_back(path);
        // Loading from inside the sync shows how far the save has come: Old while the temporary is
        // being synced, New once the folder is, since the rename lies between the two.
        EXPECT_EQ(Store.Load(), path == Temporary ? Old : New);
        EXPECT_EQ(fs::status(path == Temporary ? Temporary : File).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        return 0;
    };
    Store.Save(New);
    // The contents must reach the disk before the rename makes them the profile, and the folder
    // must follow for the rename itself to last.
    EXPECT_THAT(synced, ElementsAre(Temporary, Folder));
    EXPECT_THAT(FileNames(), ElementsAre("profil.json"));
}

TEST_F(SavedGame, AFailureOfAnyStepIsReportedAndLeavesAWholeProfile) {
    Store.Save(Old);
    // Each call starts from what the last one left, so Old has to come through every failure up to
    // the rename.
    const auto expectFailure = [&](const char* step, const PlayerProfile& left) {
        SCOPED_TRACE(step);
        EXPECT_THROW(Store.Save(New), fs::filesystem_error);
        EXPECT_EQ(Store.Load(), left);
    };

    // A folder that bears the temporary's name cannot be opened for writing.
    fs::create_directory(Temporary);
    expectFailure("opening", Old);
    fs::remove(Temporary);

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // A hundred bytes is far less than a profile, so the write stops part of the way. Only the
    // soft limit is lowered, which lets the process raise it again afterwards.
    const rlimit nearlyFull{100, unlimited.rlim_max};
    // Writing past the limit raises this signal, which ends the process by default. While it is
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    expectFailure("writing", Old);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(FileNames(), ElementsAre("profil.json"));

    FakeSync = [](const fs::path&) { return -1; };
    expectFailure("syncing the file", Old);

    // The hook deletes the temporary and returns unlink's 0, so the sync seems to succeed and the
    // rename finds nothing to move.
    FakeSync = [&](const fs::path&) { return unlink(Temporary.c_str()); };
    expectFailure("renaming", Old);

    // By now the rename has been done: the save reports a failure although New is the profile in
    // place.
    FakeSync = [&](const fs::path& path) { return path == Folder ? -1 : 0; };
    expectFailure("syncing the folder", New);
}

TEST_F(SavedGame, AKillAtAnyInstantLeavesTheOldProfileOrTheNew) {
    Store.Save(Old);
    FakeSync = [](const fs::path&) { return 0; }; // or nearly every kill would fall inside a sync
    for (int round = 0; round < 100; ++round) {
        // The child gets its own copy of the store and the hook, and saves in a loop that it never
        // leaves, so it cannot run on into the parent's checks.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) { // NOLINT(bugprone-infinite-loop): until it is killed
            Store.Save(New);
            Store.Save(Old);
        }
        // The wait grows from 500 to 4163 microseconds over the hundred rounds, which spreads the
        // kills over different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 37 * round));
        kill(saver, SIGKILL);
        // Once the child is reaped, nothing else writes to the file while the parent loads it.
        waitpid(saver, nullptr, 0);
        ASSERT_THAT(Store.Load(), AnyOf(Old, New));
    }
}

TEST_F(SavedGame, EachUnreadableFileIsSetAsideUnderANameOfItsOwn) {
    // An empty file, roots that are no object, JSON cut off just after "secret", raw bytes, broken
    // UTF-8, very deep nesting, and values of the wrong type or out of range. The explicit length
    // of 4 keeps the leading zero byte in its string.
    const std::string files[] = {"",
                                 "null",
                                 "[]",
                                 std::string(EveryField.substr(0, EveryField.find("secret") + 6)),
                                 std::string("\0\xff\xfe\x01", 4),
                                 "{\"PlayerId\":\"\xc3\"}",
                                 "{\"Later\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                                 R"({"Cowries":"many"})",
                                 R"({"Cowries":99999999999})",
                                 R"({"Villages":[7]})",
                                 R"({"Settings":{"SfxVolume":1e300}})"};
    const Tests::LogWatch warnings("[JsonProfileStore] Profil illisible mis de côté (");
    // The cut file still holds the recovery code, so a warning that quoted the contents would be
    // caught here.
    const Tests::LogWatch leaks("secret");
    for (const std::string& contents : files) {
        Files::Write(File, contents);
        EXPECT_EQ(Store.Load(), std::nullopt) << contents.substr(0, 40);
        Store.Save(New);
    }
    // The clock has stood still, so each file took the next second's name.
    for (std::size_t i = 0; i < std::size(files); ++i)
        EXPECT_TRUE(Files::Read(Folder / fmt::format("profil.json.illisible-202603112000{:02}", i)) == files[i]);
    EXPECT_EQ(warnings.Count(), std::size(files));
    EXPECT_EQ(leaks.Count(), 0u);
}

TEST_F(SavedGame, OnlyARegularFileOfAProfilesSizeIsRead) {
    const std::string old = Engine::ToJson(Old);
    // Trailing spaces bring the file to exactly MaxBytes, the largest size that is still read.
    Files::Write(File, old + std::string(JsonProfileStore::MaxBytes - old.size(), ' '));
    EXPECT_EQ(Store.Load(), Old);

    // None of these may take the game's memory, or keep it waiting for ever.
    const std::function<void()> strangers[] = {
        [&] {
            // The closing brace is dropped and a long unknown key added, so this is still valid
            // JSON and only its size is wrong.
            Files::Write(File,
                         old.substr(0, old.size() - 1) + R"(,"Later":")" + std::string(Store.MaxBytes, '!') + "\"}");
        },
        [&] { fs::create_symlink("/dev/zero", File); },
        [&] { ASSERT_EQ(mkfifo(File.c_str(), S_IRUSR | S_IWUSR), 0); },
    };
    const Tests::LogWatch warnings("[JsonProfileStore] Profil illisible mis de côté (");
    // The device behind the link never ends, and a plain open of a fifo for reading waits for a
    // writer, so neither can be judged by reading it through.
    for (const auto& makeStranger : strangers) {
        makeStranger();
        EXPECT_EQ(Store.Load(), std::nullopt);
        Store.Save(New);
        EXPECT_EQ(Store.Load(), New);
        // The next stranger needs the name free: neither a link nor a fifo can be created over an
        // existing file.
        fs::remove(File);
    }
    EXPECT_EQ(warnings.Count(), std::size(strangers));
}

TEST_F(SavedGame, AFileThatCannotBeSetAsideIsNeverOverwritten) {
    // File names usually end at 255 bytes. With ".tmp" this one has 244, but ".illisible-" and
    // fourteen digits would bring it to 265.
    const std::string name(240, 'p'); // leaves room for ".tmp", but not for the longer suffix
    JsonProfileStore store(Stage.Host(), Folder, name);
    Files::Write(Folder / name, "precious");
    // Load must throw here rather than return nothing, which would look the same as having no
    // saved game.
    EXPECT_THROW(store.Load(), fs::filesystem_error);
    EXPECT_THROW(store.Save(New), fs::filesystem_error);
    EXPECT_THROW(store.Delete(), fs::filesystem_error);
    EXPECT_EQ(Files::Read(Folder / name), "precious");

    // The same store works again as soon as the file is out of the way, so the refusal is not
    // remembered.
    fs::rename(Folder / name, Folder / "rescued");
    store.Save(New);
    EXPECT_EQ(store.Load(), New);
}

}

/*
 * Checks how outside programs are run and how the desktop's videos folder is found, using real
 * commands and a temporary settings folder.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/Programs.h"
#include "Engine/Base/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Programs, GetTheirArgumentsAsTheyAreAndTellWhyTheyFailed) {
    const TemporaryFolder folder;
    // A shell would split this name at the semicolon and run what is in the brackets.
    Programs::Run({"touch", "a b; $(c)"}, folder.Path());
    EXPECT_TRUE(std::filesystem::exists(folder / "a b; $(c)"));

    const auto readNothing = [&] { Programs::Run({"cat", "nowhere"}, folder.Path()); };
    EXPECT_THAT(readNothing, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere")));
    // A program that cannot be started throws system_error, while one that starts and fails throws
    // the more general runtime_error.
    EXPECT_THROW(Programs::Run({"no-such-program"}), std::system_error);
    EXPECT_TRUE(Programs::IsInstalled("cat"));
    EXPECT_FALSE(Programs::IsInstalled("no-such-program"));
}

TEST(Files, TheVideosFolderIsTheOneThatTheDesktopNames) {
    const TemporaryFolder settings;
    setenv("HOME", "/home/someone", 0); // only where there is none
    const std::filesystem::path home = std::getenv("HOME");
    setenv("XDG_CONFIG_HOME", settings.Path().c_str(), 1);
    // The settings folder is still empty, so the default under the home folder applies.
    EXPECT_EQ(Files::VideosFolder(), home / "Videos");
    Files::Write(settings / "user-dirs.dirs", "XDG_MUSIC_DIR=\"/m\"\nXDG_VIDEOS_DIR=\"$HOME/Mes vidéos\"\n");
    EXPECT_EQ(Files::VideosFolder(), home / "Mes vidéos");
    Files::Write(settings / "user-dirs.dirs", "XDG_VIDEOS_DIR=\"/films\"\n");
    EXPECT_EQ(Files::VideosFolder(), "/films");
    // Later tests in this process must not look into a folder that is gone by then.
    unsetenv("XDG_CONFIG_HOME");
}

}
}

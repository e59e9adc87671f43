/*
 * Opens links through an xdg-open that the tests write themselves as a shell script. PATH holds
 * nothing but their temporary directory, so until installOpener is called there is no opener to
 * find, and a script has to name other programs by their full path.
 */
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/Files.h"
#include "engine/files/Url.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

class OpenUrl : public testing::Test {
protected:
    void installOpener(const std::string& script) const {
        permissions(programs.write("xdg-open", "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
    }

    /// Waits for the last child process to be gone, without reaping any.
    static bool childrenAreReaped() {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            siginfo_t child{};
            // A child that still runs, or has ended without being reaped, lets this succeed. It
            // fails once no child is left, which takes the engine's own wait.
            if (waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) != 0) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    TempDirectory programs;
    // Must come after programs, whose path it needs when it is made.
    ScopedVariable path{"PATH", programs.path().c_str()};
    LogCapture log;
};

TEST_F(OpenUrl, HandsOverTheLinkUntouchedAndReapsAnOpenerThatLingers) {
    // Writes each argument with a | behind it, so a link that was split or expanded by a shell
    // would show.
    installOpener(R"(printf '%s|' "$@" > "$0.arguments"; /bin/sleep 1)");
    const std::string url = "https://host.example/?a=$(id); `id` 'b c'";
    EXPECT_TRUE(engine::canOpenUrls());
    EXPECT_TRUE(engine::openUrl(url));
    ASSERT_TRUE(childrenAreReaped());
    EXPECT_EQ(engine::files::read(programs.path() / "xdg-open.arguments"), url + "|");
}

TEST_F(OpenUrl, OwnsUpToFailureWithoutLoggingTheLink) {
    EXPECT_FALSE(engine::canOpenUrls());
    EXPECT_FALSE(engine::openUrl("https://host.example"));

    // An opener that finds no browser says so at length, but not on the game's standard error.
    installOpener("echo 'no browser' >&2; exit 3");
    const std::filesystem::path errors = programs.path() / "errors";
    // Text buffered so far belongs on the real standard error, not in the file.
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    EXPECT_FALSE(engine::openUrl("https://host.example"));
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(file);
    EXPECT_EQ(engine::files::read(errors), "");
    EXPECT_TRUE(log.contains("cannot open"));
    EXPECT_FALSE(log.contains("host.example"));

    // This opener would accept anything, so a refusal has to come from openUrl itself.
    installOpener("exit 0");
    for (const char* notALink : {"", "--manual:", "/etc/passwd"}) EXPECT_FALSE(engine::openUrl(notALink)) << notALink;
}

}  // namespace

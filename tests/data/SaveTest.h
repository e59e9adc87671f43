#pragma once

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempSave.h"

class SaveTest : public testing::Test, protected TempSave {
protected:
    std::int64_t count(const std::string& rows) const { return number("SELECT count(*) FROM " + rows); }

    /// A connection like another running copy of the game would have.
    Database connect() const { return {file(), getDbPass()}; }

    LogCapture log;
};

/// Begins with a freshly seeded save.
class OpenSaveTest : public SaveTest {
protected:
    OpenSaveTest() { open(); }
};

/// While it lives, a write that reaches beyond `bytes` in any file fails, after a call of `onOverflow`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, void (*onOverflow)(int) = SIG_IGN)
        : handler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit previous_{};
};

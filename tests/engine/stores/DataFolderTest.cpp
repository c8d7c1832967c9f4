/*
 * Checks which folder is chosen for the game's data under different values of two environment
 * variables, putting the variables back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/stores/DataFolder.h"

namespace {

// Holds one environment variable for the length of a scope and restores it at the end, even when a
// test returns early.
class Environment {
public:
    explicit Environment(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            // Copied into a string, because the pointer from getenv may stop being valid once the
            // variable is changed.
            saved_ = v;
        }
    }
    ~Environment() {
        // An empty optional means the variable was not set, which is kept apart from set but
        // empty.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Null removes the variable, while an empty string sets it to nothing.
    void Set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DataFolder, FollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // A relative or empty data home is passed over in favour of the home folder, and without a
    // usable home the working directory is used.
    const Case cases[] = {
        {"/data", "/home/ada", "/data/capstake"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/capstake"},
        {"", "/home/ada", "/home/ada/.local/share/capstake"},
        {nullptr, "/home/ada", "/home/ada/.local/share/capstake"},
        {nullptr, nullptr, "./capstake-data"},
        {nullptr, "", "./capstake-data"},
    };
    Environment dataHome("XDG_DATA_HOME");
    Environment home("HOME");
    for (const Case& c : cases) {
        dataHome.Set(c.dataHome);
        home.Set(c.home);
        EXPECT_EQ(engine::DefaultDataFolder(), c.expected)
            << (c.dataHome ? c.dataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace

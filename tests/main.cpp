#include "engine/core/log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A logged error fails the running test, unless the test expects it with a LogCapture.
    const tf::log::Redirect failOnError([](tf::log::Level level, std::string_view line) {
        if (level == tf::log::Level::error) ADD_FAILURE() << "Logged error: " << line;
    });
    return RUN_ALL_TESTS();
}

// Starts the game on an arbitrary preference file. Whatever that holds, the menu must come up, and what is
// saved must read back the same.

#include "abort_on_error.h"
#include "engine/prefs/preference_format.h"
#include "engine/services/files.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace tf {
namespace {

/// Long enough for the greeting and the shop's first page.
constexpr float menuSeconds = 0.3f;

void openMenuWith(std::string_view text) {
    const TempFolder folder;
    replaceFile(folder / "preferences.json", text);
    GameSetup setup = TestGame::isolated();
    setup.dataFolder = folder.path();
    TestGame(TestGame::Content::tumblefire, setup).run(menuSeconds);
}

void fuzz(std::string_view text) {
    const log::Redirect redirect(abortOnError);
    const auto contents = decodePreferences(text);
    if (!contents) return;
    if (decodePreferences(encodePreferences(contents->values, contents->foreign)) != contents) std::abort();
    openMenuWith(text);
}

} // namespace
} // namespace tf

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tf::fuzz({data, size});
    return 0;
}

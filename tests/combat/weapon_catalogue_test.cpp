/*
 * Checks that the weapon files are refused with a clear reason when a value is wrong, that healing
 * items carry the model name bots look for, and how many pellets a shot has. The refusal tests
 * read the real files, change one field of the pistol in memory and build a catalogue from the
 * result, so nothing on disk is touched.
 */
#include "combat/ballistics.h"
#include "combat/weapon_catalogue.h"
#include "engine/scene/scene.h"
#include "engine/services/definition.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <tuple>

namespace tf {
namespace {

/// Why the catalogue is refused when the pistol's file has that value in that field.
std::string refusal(TestGame& game, const std::string& field, const std::string& value) {
    std::vector<Definition> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.game().assetFolder() + "/Items")) {
        std::ifstream file(entry.path());
        std::string text(std::istreambuf_iterator<char>(file), {});
        // The pattern takes the value up to the next comma or line end, so the rest of the line
        // stays as it was.
        if (entry.path().stem() == "pistol")
            text = std::regex_replace(text, std::regex('"' + field + "\": [^,\n]+"),
                                      '"' + field + "\": " + value);
        files.push_back(Definition::parse(text, entry.path()));
    }
    try {
        // Building the catalogue is the check itself; the object is not used afterwards.
        const WeaponCatalogue catalogue(files, game.game().templates());
    } catch (const DefinitionError& error) {
        return error.what();
    }
    return "";
}

TEST(WeaponCatalogue, ABadFileIsRefusedByNameAndField) {
    TestGame game;
    // A valid value passes, so the refusals below come from the values and not from the rewriting.
    EXPECT_EQ(refusal(game, "damage", "1"), "");
    const std::tuple<const char*, const char*, const char*> spoilings[] = {
        {"fireRate", "0", "must be from"},
        {"bullet", "\"No Such\"", "names no template"},
        {"magazineSize", "0", "must be from"},
        {"damage", "1e30", "must be from 0 to 1000, not 1e+30"},
        {"damage", "1e308", "must be from 0 to 1000, not 1e+308"},
    };
    for (const auto& [field, value, complaint] : spoilings) {
        const std::string reason = refusal(game, field, value);
        EXPECT_TRUE(reason.find(std::string("pistol.json: ") + field + ": " + complaint) != reason.npos)
            << reason;
    }
    // The pistol's file might as well be missing: its id is what is missing, not the next file's.
    EXPECT_EQ(refusal(game, "id", "40"), "Items: no file has the id 0; they run from 0 without gaps");
    EXPECT_NE(refusal(game, "id", "16").find("id: is taken by another item"), std::string::npos);
}

TEST(WeaponCatalogue, BotsKnowEveryHealingItemByItsModel) {
    TestGame game;
    game.step();
    for (const WeaponList& entry : game.shared<WeaponCatalogue>().entries()) {
        const Item& item = entry.WeaponItem;
        if (!item.itemModel) continue; // The bare hands.
        SCOPED_TRACE(item.itemModel.id());
        const GameObject& model = game.scene().instantiate(item.itemModel, {});
        EXPECT_EQ(model.child(0).name(), item.heal ? "Heal" : "Solid");
    }
}

TEST(Ballistics, AShotHasFromHalfItsSplitToOneFewerPellets) {
    Random random(1);
    for (const auto& [split, expected] : {std::pair{1, std::set{1}}, {2, {1}}, {8, {4, 5, 6, 7}}}) {
        std::set<int> seen;
        // With a split of 8 there are four possible counts, so 500 shots are ample to meet each of
        // them. The fixed seed makes the result repeatable.
        for (int shot = 0; shot < 500; ++shot) seen.insert(pelletCount(random, split));
        EXPECT_EQ(seen, expected);
    }
}

} // namespace
} // namespace tf

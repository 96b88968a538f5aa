// Hands arbitrary text to the reader of every kind of definition file. Each must accept it or refuse it with
// a DefinitionError. The JSON files among the assets make good seeds.

#include "abort_on_error.h"
#include "combat/weapon_catalogue.h"
#include "content/world/arena.h"
#include "content/world/biome_files.h"
#include "engine/services/definition.h"
#include "frontend/shop_item.h"
#include "support/test_game.h"

namespace tf {
namespace {

template <class Reading>
void mayRefuse(const Reading& read) {
    try {
        read();
    } catch (const DefinitionError& refusal) {
        if (std::string_view(refusal.what()).empty()) std::abort();
    }
}

void readAsEveryKind(const Definition& file) {
    static TestGame content;
    mayRefuse([&] { return Settings::from(file); });
    mayRefuse([&] { return Arena::from(file); });
    mayRefuse([&] { return readBiomes({file}); });
    mayRefuse([&] { return ShopCatalogue({file}); });
    mayRefuse([&] { return WeaponCatalogue({file}, content.game().templates()); });
}

} // namespace
} // namespace tf

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const tf::log::Redirect redirect(tf::abortOnError);
    tf::mayRefuse([&] { tf::readAsEveryKind(tf::Definition::parse({data, size})); });
    return 0;
}

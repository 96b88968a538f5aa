#include "match/get_winner_name.h"

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shared/names.h"

namespace tf {

Routine GetWinnerName::nameWinner() {
    co_await endOfFrame();
    // The tag of a fighter who fell in this very frame is still there.
    for (const Ref<GameObject>& tag : scene().allNamed(objects::nameTag)) {
        if (tag->doomed()) continue;
        text->text = "Well DOne " + tag->child(0).get<WorldText>()->text + " You won";
        break;
    }
}

} // namespace tf

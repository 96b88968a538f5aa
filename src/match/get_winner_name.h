#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// Congratulates the winner of a free-for-all, who has the only name tag that is left.
class GetWinnerName final : public Component {
public:
    Ref<Text> text;

private:
    void switchedOn() override { run(nameWinner()); }

    Routine nameWinner();
};

} // namespace tf

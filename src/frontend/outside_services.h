#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Starts crash reporting, once what it needs is in place.
class InitCrashReporting final : public Component {
    void start() override;
};

/// Opens the crowdfunding page in the browser, if the build names one, as soon as its object shows.
class OpenCrowdfunding final : public Component {
    void start() override;
};

} // namespace tf

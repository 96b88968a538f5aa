/*
 * Two components that each do one thing on start: check and start the crash reporter, or open a
 * web page if an address is set.
 */
#include "frontend/outside_services.h"

#include "engine/core/log.h"
#include "engine/services/crash_reporter.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/services/web_page.h"

namespace tf {

void InitCrashReporting::start() {
    CrashReporter& reporter = shared<Services>().crashReporter;
    // The callback holds the reporter and not `this`, so it does not depend on this component
    // still being there.
    reporter.checkDependencies([&reporter](const CrashReporter::Status& status) {
        if (status.available)
            reporter.start();
        else
            log::error("Crashes will not be reported: {}", status.detail);
    });
}

void OpenCrowdfunding::start() {
    if (!settings().crowdfundingAddress.empty()) openWebPage(settings().crowdfundingAddress);
}

} // namespace tf

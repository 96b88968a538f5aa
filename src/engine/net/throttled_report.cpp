#include "engine/net/throttled_report.h"

#include "engine/core/log.h"

namespace tf {

void ThrottledReport::report(double now) {
    if (count_ == reported_ || now < reportedAt_ + interval_) return;
    log::warn("Dropped {} {}", count_ - reported_, what_);
    reported_ = count_;
    reportedAt_ = now;
}

} // namespace tf

#include "platform/base/LocalTime.h"

namespace mvf {

std::tm localTime(std::time_t moment) {
    std::tm tm{};
    localtime_r(&moment, &tm);
    return tm;
}

} // namespace mvf

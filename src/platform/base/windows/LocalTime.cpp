#include "platform/base/LocalTime.h"

namespace mvf {

std::tm localTime(std::time_t moment) {
    std::tm tm{};
    localtime_s(&tm, &moment);
    return tm;
}

} // namespace mvf

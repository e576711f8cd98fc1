#pragma once

#include <ctime>

namespace mvf {

// The calendar fields of a moment in the system's time zone (thread-safe).
std::tm localTime(std::time_t moment);

} // namespace mvf

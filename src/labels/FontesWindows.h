#pragma once

namespace mvf::labels {

// Templates name Windows fonts; where those are missing (Linux) their metric-compatible
// Liberation counterparts stand in, so text measures and wraps as on Windows. Safe to call
// more than once; needs a QGuiApplication.
void instalarSubstitutosDeFontes();

} // namespace mvf::labels

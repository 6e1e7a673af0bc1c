#pragma once

namespace vantoro {

/// Gives the process an X display of its own, an Xvfb that lives as long as the process, so that the tests that open
/// windows run side by side without meeting on one screen. Later calls do nothing. Throws when Xvfb cannot start.
///
///     OpenPrivateDisplay();  // before the first window, which takes its display from DISPLAY
void OpenPrivateDisplay();

}  // namespace vantoro

#pragma once

namespace vantoro {

/// Makes the screens of a signed-in user's settings known to the templates: the settings sheet, the about page, the
/// deletion request and the feedback and report form.
void RegisterAccountScreens();

}  // namespace vantoro

#pragma once

namespace vantoro {

/// The keys of a desk computer's keyboard, as this frame sees them. A phone has none, and what is typed into a text
/// field is the field's, so only tools for the developer at a desk read them.
///
///     if (Keys::WentDown('R')) Respawn();
struct Keys {
    /// Whether the key of this letter or digit went down since the frame before. Auto-repeat does not count.
    static bool WentDown(char key);
};

}  // namespace vantoro

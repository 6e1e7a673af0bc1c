#pragma once

/// The developers' tools: the console window, the developer panel and the in-game log viewer. Nothing in the client
/// opens them; the program's `--dev` switch puts the console over everything, with a button that opens the panel.
namespace vantoro::devtools {

/// Lets templates make them.
void RegisterBehaviours();

void Enable(bool enabled);
bool IsEnabled();
/// The root calls it once its UI exists.
void Install();

}  // namespace vantoro::devtools

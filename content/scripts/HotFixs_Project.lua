-- The client's script. The client calls ScriptNetManager.OnUpdate once a frame; script work starts from there.
-- docs/scripts.md lists what a script can reach.

local ScriptNetManager = Class("HotFixs_Project.Net.ScriptNetManager")

function ScriptNetManager.OnUpdate() end

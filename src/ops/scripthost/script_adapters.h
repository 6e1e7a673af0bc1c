#pragma once

#include "ops/scripthost/script_proxy.h"
#include "ops/scripthost/script_ui_base.h"

namespace vantoro {

/// Lets script classes derive from `ScriptUIBase`: its proxy forwards the panel's hooks to their overrides.
class ScriptUIBaseAdapter {
public:
    class Adapter final : public ScriptUIBase, public ScriptProxy {
    public:
        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        vantoro::UITypes UITypes() override;
        void OnInit() override { Forward(ON_INIT, 0, 0); }
        void OnShow() override { Forward(ON_SHOW, 0, 0); }
        void OnUpdate() override { Forward(ON_UPDATE, 0, 0); }
        void OnHide() override { Forward(ON_HIDE, 0, 0); }

    private:
        enum Member { UI_TYPES, ON_INIT, ON_SHOW, ON_UPDATE, ON_HIDE };

        void HostBody(int member, int arguments, int results) override;
        void OnBound() override;
    };
};

/// Lets script classes derive from the host's byte stream. The host reads from one through `Read`.
class StreamAdapter {
public:
    class Adapter final : public ScriptProxy {
    public:
        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        /// Hands the script's "Read" the caller's buffer, which it fills from `offset`, and returns the count it
        /// gives; 0 without such a method.
        int Read(char* buffer, int offset, int count);
    };
};

namespace script {

/// A host buffer lent to script code for one call: `Length()`, `Get(i)` and `Set(i, byte)`, from 0.
void RegisterBuffers(lua_State* state);

}  // namespace script
}  // namespace vantoro

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/routine.h"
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

/// Lets script classes be routines that the host runs as its own, as it runs a function handed to its routine runner:
/// "MoveNext" takes the routine up to its next wait and tells whether there is one, and "Current" is then that wait,
/// as the function would yield it.
class RoutineAdapter {
public:
    class Adapter final : public ScriptProxy {
    public:
        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        /// False once the routine has ended, and for a class without the member.
        bool MoveNext();
        /// The seconds that the last step asks to wait: `WaitForSeconds(s)` or a number; 0 for the next frame.
        float Current();
        void Reset() { Forward(RESET, 0, 0); }

    private:
        enum Member { MOVE_NEXT, GET_CURRENT, RESET };
    };

    /// Takes the script object's steps, each after the wait that the one before asked for, until it ends, its
    /// interpreter goes or a step fails, which is logged. The object is kept while it runs.
    static Routine Run(std::shared_ptr<Adapter> routine);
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

/// Lets script classes implement the message interface, so that the host can size, write and fill a script's
/// message. The bytes pass as lent buffers.
class IMessageAdapter {
public:
    class Adapter final : public ScriptProxy {
    public:
        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        /// Hands the script's "MergeFrom" a buffer with the bytes.
        void MergeFrom(const std::string& bytes);
        /// What the script's "WriteTo" writes into a buffer of `CalculateSize()` bytes.
        std::string WriteTo();
        /// 0 without such a method.
        int CalculateSize();
    };
};

/// Lets script classes derive from the host's input and output error. Without an override each member is the
/// error's own: a general message, no stack trace, the error itself as its base, and the help link and source that
/// were last set.
class IOExceptionAdapter {
public:
    class Adapter final : public ScriptProxy {
    public:
        static constexpr char DEFAULT_MESSAGE[] = "I/O error occurred.";

        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        std::string Message();
        std::string StackTrace();
        std::string HelpLink();
        void SetHelpLink(const std::string& link);
        std::string Source();
        void SetSource(const std::string& source);

    private:
        enum Member {
            GET_MESSAGE,
            GET_DATA,
            GET_BASE_EXCEPTION,
            GET_STACK_TRACE,
            GET_HELP_LINK,
            SET_HELP_LINK,
            GET_SOURCE,
            SET_SOURCE,
            GET_OBJECT_DATA
        };

        void HostBody(int member, int arguments, int results) override;
        /// The text that member gives; empty for none.
        std::string Text(Member member);
        void SetText(Member member, const std::string& text);

        std::string _helpLink;
        std::string _source;
    };
};

/// Lets script classes be sequences of bytes: "GetEnumerator" gives a function that yields the next byte on each
/// call, and nil at the end.
class ByteEnumerableAdapter {
public:
    class Adapter final : public ScriptProxy {
    public:
        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        std::string Bytes();
        /// Only the sequence of bytes is forwarded: asked for values without a type, it throws.
        [[noreturn]] void Values();
    };
};

/// Lets script classes be sequences of values, given as `ByteEnumerableAdapter`'s are; the host reads them as JSON.
class IEnumerableAdapter {
public:
    class Adapter final : public ScriptProxy {
    public:
        Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex);

        std::vector<nlohmann::ordered_json> Values();
    };
};

namespace script {

/// A host buffer lent to script code for one call: `Length()`, `Get(i)` and `Set(i, byte)`, from 0.
void RegisterBuffers(lua_State* state);

}  // namespace script
}  // namespace vantoro

#pragma once

#include <chrono>
#include <memory>

#include "engine/ui/recycling_list.h"
#include "ops/devtools/log_collector.h"

namespace vantoro {

enum class DebugType { Console = 0, Memory = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };

/// One line of the log as the console keeps it.
struct LogData {
    /// "HH:mm:ss", local time of arrival.
    std::string time;
    /// "Info", "Warning", "Error" or "Fatal".
    std::string type;
    std::string message;
    std::string stackTrace;
};

class DebuggerLogList;

/// The developers' console: a small window over everything that shows the frame rate and, expanded, the log with
/// filters and details, memory actions, and what the device and the engine are. The user drags it by its top strip.
/// It keeps every log line from its first frame on. Only the `--dev` switch makes it; it lives on ui/dev/Debugger.qml.
/// Main thread.
class Debugger final : public ui::Widget {
public:
    /// The window's own lengths, which are those of the engine's immediate-mode windows, are this many design units.
    static constexpr float GUI_UNIT = 1.5f;

    /// When false it does nothing.
    bool AllowDebugging = true;

    /// Every log line, while subscribed.
    void LogHandler(const std::string& condition, const std::string& stackTrace, console::Level type);

    /// The places of the entries that the console shows now, with the filters applied, and the one selected.
    std::vector<int> ShownEntries() const;
    const LogData& Entry(int index) const { return _logInformations.at(index); }
    bool IsSelected(int index) const { return index == _currentLogIndex; }
    void Select(int index);

private:
    struct Rect {
        float x = 0, y = 0, width = 300, height = 180;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { OnDestory(); }
    void OnDestory();

    void BindConsole();
    void BindPages();
    void CountFrame();
    void OnGUI();
    void ShowConsole();
    void ToggleExpansion();
    void Clear();
    void ShowQuality();
    void Drag(Vec2 finger);

    bool _subscribed = false;
    std::unique_ptr<LogCollector> _collector;
    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _infoLogCount = 0;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    bool _expansion = false;
    Rect _windowRect;
    int _fps = 0;
    Color _fpsColor{1, 1, 1, 1};
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();

    /// The console list is filled again when this changes.
    bool _consoleChanged = true;
    Vec2 _grabbedAt{0};
    int _quality = 0;
    ui::Item _window;
    Ref<DebuggerLogList> _list;
};

/// The rows of the console: a selection toggle and a line in the colour of its kind.
class DebuggerLogList final : public ui::RecyclingList {
public:
    void Show(Debugger& debugger);

private:
    int CountItems() override { return static_cast<int>(_entries.size()); }
    ui::Item MakeCell() override;
    void FillCell(const ui::Item& cell, int index) override;
    void DestroyCell(const ui::Item& cell) override { cell.Object().Destroy(); }

    Ref<Debugger> _debugger;
    std::vector<int> _entries;
    /// The entry that each row shows, by the row's id.
    std::map<int, int> _rowEntries;
};

}  // namespace vantoro

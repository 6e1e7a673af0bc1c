#include "ops/devtools/debugger.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/ui/screen.h"
#include "framework/core/app_const.h"
#include "framework/resources/template_load.h"
#include "ops/scripthost/script_runtime_manager.h"

namespace vantoro {
namespace {

const Color WHITE{1, 1, 1, 1};
const Color GRAY{0.6f, 0.6f, 0.65f, 1};
const Color YELLOW{1, 0.85f, 0.2f, 1};
const Color RED{1, 0.35f, 0.35f, 1};

constexpr const char* TABS[] = {"Console", "Memory", "System", "Screen", "Quality", "Environment"};
constexpr const char* PAGES[] = {"consolePage", "memoryPage",  "systemPage",
                                 "screenPage",  "qualityPage", "environmentPage"};
/// The renderer has one quality.
constexpr const char* QUALITY_NAMES[] = {"默认"};

Color ColorOf(const std::string& type) {
    if (type == "Warning") return YELLOW;
    if (type == "Error" || type == "Fatal") return RED;
    return WHITE;
}

/// The canvas's width in design units, which follows the window's shape.
float CanvasWidth() {
    return screen::Size().x / screen::PixelsPerUnit();
}

}  // namespace

void Debugger::Awake() {
    _window = Bind("window");
    _list = BindWidget<DebuggerLogList>("logList");
    Bind<ui::Button>("fps").OnClick(this, &Debugger::ToggleExpansion);
    auto& strip = Bind<ui::Button>("strip").Events();
    strip.dragBegin.Add(this, [this](Vec2 finger) { _grabbedAt = finger; });
    strip.drag.Add(this, &Debugger::Drag);
    for (int page = 0; page < static_cast<int>(std::size(TABS)); ++page) {
        Bind<ui::Button>(TABS[page]).OnClick(this, [this, page] { _debugType = static_cast<DebugType>(page); });
    }
    BindConsole();
    BindPages();
}

void Debugger::BindConsole() {
    Bind<ui::Button>("clear").OnClick(this, &Debugger::Clear);
    const std::pair<const char*, bool*> filters[] = {{"infoToggle", &_showInfoLog},
                                                     {"warningToggle", &_showWarningLog},
                                                     {"errorToggle", &_showErrorLog},
                                                     {"fatalToggle", &_showFatalLog}};
    for (const auto& [name, shown] : filters) {
        Bind<ui::Toggle>(name).Changed().Add(this, [this, shown](bool on) {
            *shown = on;
            _consoleChanged = true;
        });
    }
}

void Debugger::BindPages() {
    Bind<ui::Button>("unloadAssets").OnClick(this, [] { TemplateLoad::Instance().RegularlyCleaned(); });
    Bind<ui::Button>("collectGarbage").OnClick(this, [] {
        if (auto* domain = ScriptRuntimeManager::Appdomain.get()) domain->CollectGarbage();
    });
    Bind<ui::Button>("fullScreen").OnClick(this, [] { screen::SetFullScreen(!screen::IsFullScreen()); });
    Bind<ui::Button>("qualityDown").OnClick(this, [this] { _quality = std::max(_quality - 1, 0); });
    Bind<ui::Button>("qualityUp").OnClick(this, [this] {
        _quality = std::min(_quality + 1, static_cast<int>(std::size(QUALITY_NAMES)) - 1);
    });
    Bind<ui::Button>("quit").OnClick(this, [] { Engine::Current().Quit(); });

    const auto device = device::Describe();
    const auto& graphics = device.graphics;
    Bind<ui::Text>("systemText")
        .SetText(fmt::format(
            "操作系统：{}\n系统内存：{}MB\n处理器：{}\n处理器数量：{}\n显卡：{}\n显卡类型：{} {}\n显存：{}MB\n"
            "显卡标识：{}\n显卡供应商：{}\n显卡供应商标识码：{}\n设备模式：{}\n设备名称：{}\n"
            "设备类型：{}\n设备标识：{}",
            device.operatingSystem, device.memoryMegabytes, device.processor, device.processorCount, graphics.name,
            graphics.type, graphics.version, graphics.memoryMegabytes, graphics.deviceId, graphics.vendor,
            graphics.vendorId, device.model, device.name, device.type, device::Id()));
    Bind<ui::Text>("environmentText")
        .SetText(fmt::format("项目名称：Vantoro\n项目版本：{}\n引擎版本：{}\n公司名称：Vantoro", AppConst::VERSION_NAME,
                             Engine::Version()));
}

void Debugger::Start() {
    if (!AllowDebugging) return;
    _collector = std::make_unique<LogCollector>();
    _subscribed = true;
}

void Debugger::OnDestory() {
    _collector.reset();
    _subscribed = false;
}

void Debugger::LogHandler(const std::string& condition, const std::string& stackTrace, console::Level type) {
    std::string name;
    switch (type) {
        case console::Level::Error:
        case console::Level::Exception:
            name = "Error";
            ++_errorLogCount;
            break;
        case console::Level::Warning:
            name = "Warning";
            ++_warningLogCount;
            break;
        case console::Level::Message:
            name = "Info";
            ++_infoLogCount;
            break;
    }
    _logInformations.push_back({WallClock::Format(WallClock::Now(), "%H:%M:%S"), name, condition, stackTrace});
    if (_warningLogCount > 0) _fpsColor = YELLOW;
    if (_errorLogCount > 0) _fpsColor = RED;
    _consoleChanged = true;
}

void Debugger::Update() {
    if (!AllowDebugging) return;
    if (_collector) {
        for (const auto& line : _collector->Take()) LogHandler(line.text, line.trace, line.level);
    }
    CountFrame();
    OnGUI();
}

void Debugger::CountFrame() {
    ++_frameNumber;
    const float now = std::chrono::duration<float>(std::chrono::steady_clock::now() - _started).count();
    const float elapsed = now - _lastShowFPSTime;
    if (elapsed < 1) return;
    _fps = static_cast<int>(static_cast<float>(_frameNumber) / elapsed);
    _frameNumber = 0;
    _lastShowFPSTime = now;
}

void Debugger::ToggleExpansion() {
    _expansion = !_expansion;
    if (_expansion) {
        _windowRect.width = CanvasWidth() / GUI_UNIT;
        _windowRect.height = static_cast<float>(static_cast<int>(screen::DESIGN_SIZE.y / GUI_UNIT) / 3);
    } else {
        _windowRect.width = 300;
        _windowRect.height = 180;
    }
    _consoleChanged = true;
}

void Debugger::Drag(Vec2 finger) {
    const Vec2 moved = (finger - _grabbedAt) / GUI_UNIT;
    _windowRect.x += moved.x;
    _windowRect.y -= moved.y;  // the window's y runs down from the top
}

void Debugger::Clear() {
    _logInformations.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    _currentLogIndex = -1;
    _fpsColor = WHITE;
    _consoleChanged = true;
}

void Debugger::OnGUI() {
    _window.SetAnchoredPosition(Vec2(_windowRect.x, -_windowRect.y) * GUI_UNIT);
    _window.SetSizeDelta(Vec2(_windowRect.width, _windowRect.height) * GUI_UNIT);
    const auto fps = Bind<ui::Button>("fps");
    fps.SetText("FPS:" + std::to_string(_fps));
    fps.Set("textColor", _fpsColor);
    fps.Set("expanded", _expansion);
    Bind("expanded").SetActive(_expansion);
    if (!_expansion) return;
    for (int page = 0; page < static_cast<int>(std::size(TABS)); ++page) {
        const bool current = page == static_cast<int>(_debugType);
        Bind<ui::Button>(TABS[page]).Set("textColor", current ? WHITE : GRAY);
        Bind(PAGES[page]).SetActive(current);
    }
    switch (_debugType) {
        case DebugType::Console:
            return ShowConsole();
        case DebugType::Screen:
            return Bind<ui::Text>("screenText")
                .SetText(fmt::format("DPI：{:.0f}\n分辨率：{:.0f} x {:.0f}", screen::DotsPerInch(), screen::Size().x,
                                     screen::Size().y));
        case DebugType::Quality:
            return ShowQuality();
        default:
            return;
    }
}

void Debugger::ShowQuality() {
    const int last = static_cast<int>(std::size(QUALITY_NAMES)) - 1;
    std::string text = std::string("图形质量：") + QUALITY_NAMES[_quality];
    if (_quality == 0) {
        text += " [最低]";
    } else if (_quality == last) {
        text += " [最高]";
    }
    Bind<ui::Text>("qualityText").SetText(text);
}

void Debugger::ShowConsole() {
    const std::tuple<const char*, const char*, int, bool> filters[] = {
        {"infoToggle", "Info [", _infoLogCount, _showInfoLog},
        {"warningToggle", "Warning [", _warningLogCount, _showWarningLog},
        {"errorToggle", "Error [", _errorLogCount, _showErrorLog},
        {"fatalToggle", "Fatal [", _fatalLogCount, _showFatalLog}};
    for (const auto& [name, label, counted, shown] : filters) {
        const auto toggle = Bind<ui::Toggle>(name);
        toggle.SetText(label + std::to_string(counted) + "]");
        toggle.Set("textColor", shown ? WHITE : GRAY);
    }
    if (!std::exchange(_consoleChanged, false)) return;
    _list->Show(*this);
    const auto* selected = _currentLogIndex >= 0 ? &_logInformations.at(_currentLogIndex) : nullptr;
    Bind<ui::Text>("detail").SetText(selected ? selected->message + "\r\n\r\n" + selected->stackTrace : "");
}

std::vector<int> Debugger::ShownEntries() const {
    std::vector<int> shown;
    for (int index = 0; index < static_cast<int>(_logInformations.size()); ++index) {
        const auto& entry = _logInformations[index];
        const bool wanted = entry.type == "Info"      ? _showInfoLog
                            : entry.type == "Warning" ? _showWarningLog
                            : entry.type == "Error"   ? _showErrorLog
                                                      : _showFatalLog;
        if (wanted) shown.push_back(index);
    }
    return shown;
}

void Debugger::Select(int index) {
    _currentLogIndex = index;
    _consoleChanged = true;
}

void DebuggerLogList::Show(Debugger& debugger) {
    _debugger = &debugger;
    const bool atEnd = _entries.empty() || EndShown() >= CountItems() - 1;
    _entries = debugger.ShownEntries();
    atEnd ? RefillFromEnd() : Rebind(FirstShown());
}

ui::Item DebuggerLogList::MakeCell() {
    const ui::Item cell(&Root().FindTemplate("row")->Instantiate());
    const int id = cell.Object().InstanceId();
    cell.As<ui::Toggle>().Changed().Add(this, [this, id](bool on) {
        const auto entry = _rowEntries.find(id);
        if (on && entry != _rowEntries.end() && _debugger) _debugger->Select(entry->second);
    });
    return cell;
}

void DebuggerLogList::FillCell(const ui::Item& cell, int index) {
    const int shown = _entries.at(index);
    const auto& entry = _debugger->Entry(shown);
    _rowEntries[cell.Object().InstanceId()] = shown;
    const auto row = cell.As<ui::Toggle>();
    row.SetOnWithoutNotice(_debugger->IsSelected(shown));
    row.SetText("[" + entry.type + "] [" + entry.time + "] " + entry.message);
    row.Set("textColor", ColorOf(entry.type));
}

}  // namespace vantoro

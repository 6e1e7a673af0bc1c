#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSysInfo>
#include <QThread>
#include <cstdlib>

#include <unistd.h>

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/io/files.h"
#include "engine/ui/internal/display.h"

namespace vantoro::device {
namespace {

constexpr char UNKNOWN[] = "unknown";
constexpr long long MEGABYTE = 1 << 20;

std::string Processor() {
    const auto facts = files::Read("/proc/cpuinfo").value_or("");
    const auto colon = facts.find(':', facts.find("model name"));
    if (colon == facts.npos) return QSysInfo::currentCpuArchitecture().toStdString();
    return text::Trim(facts.substr(colon + 1, facts.find('\n', colon) - colon - 1));
}

long long GraphicsCardNumber(const std::string& name) {
    return std::strtoll(files::Read("/sys/class/drm/renderD128/device/" + name).value_or("").c_str(), nullptr, 0);
}

Graphics DescribeGraphics() {
    const Graphics none{.name = UNKNOWN, .vendor = UNKNOWN, .type = "none", .version = UNKNOWN};
    if (Engine::Options().headless) return none;
    auto* context = Engine::Use<Display>().Context();
    if (!context) return none;
    // The window's context, on a surface of its own: the window may not be on screen yet.
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!context->makeCurrent(&surface)) return none;
    const auto ask = [&](GLenum name) -> std::string {
        const auto* answer = context->functions()->glGetString(name);
        return answer ? reinterpret_cast<const char*>(answer) : UNKNOWN;
    };
    Graphics graphics{.name = ask(GL_RENDERER),
                      .vendor = ask(GL_VENDOR),
                      .type = context->isOpenGLES() ? "OpenGL ES" : "OpenGL",
                      .version = ask(GL_VERSION),
                      .memoryMegabytes = static_cast<int>(GraphicsCardNumber("mem_info_vram_total") / MEGABYTE),
                      .deviceId = static_cast<int>(GraphicsCardNumber("device")),
                      .vendorId = static_cast<int>(GraphicsCardNumber("vendor"))};
    context->doneCurrent();
    return graphics;
}

}  // namespace

Information Describe() {
    const QStringList system{QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion()};
    return {.operatingSystem = system.join(' ').toStdString(),
            .processor = Processor(),
            .processorCount = QThread::idealThreadCount(),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / MEGABYTE),
            .model = text::Trim(files::Read("/sys/class/dmi/id/product_name").value_or(UNKNOWN)),
            .name = QSysInfo::machineHostName().toStdString(),
            .type = "Desktop",
            .graphics = DescribeGraphics()};
}

}  // namespace vantoro::device

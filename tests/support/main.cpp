#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <gmock/gmock.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

// Read by the sanitizers as the process starts, so a test behaves the same under ctest and when run by hand.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\n"
           "leak:libdbus-1\n"
           "leak:libfontconfig\n"
           "leak:libLLVM\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// Qt is not instrumented, so its locks are invisible and the hand-overs between its own threads look like races.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libQt6Core.so\n"
           "race:libQt6Gui.so\n";
}

#if __has_feature(address_sanitizer)
namespace {

/// Fontconfig loses a few bytes as Qt first reads the fonts. Matching them with the suppression above would have the
/// leak checker start a symbolizer on the whole test program at every exit, which costs each test that starts Qt
/// nearly half a second; read as Qt starts, with the checker looking away, they are never found.
void ReadTheFonts() {
    const __lsan::ScopedDisabler lookingAway;
    (void)QFontDatabase::families();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ReadTheFonts)
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

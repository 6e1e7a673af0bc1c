#include <gmock/gmock.h>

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

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

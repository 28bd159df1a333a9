// Entry point of every widget test program: runs the tests under the
// offscreen platform with one QApplication for the whole program.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// In the checking build (AddressSanitizer): the allocations that libraries
// outside the program keep for the life of the process are no finding of
// ours. PortMidi keeps the default device names it looks up on its first start.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:find_default_device\n";
}

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

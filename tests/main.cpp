#include <gmock/gmock.h>

#include <filesystem>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Tests name the resources and the programs relative to the build folder, wherever they are started from.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
    return RUN_ALL_TESTS();
}

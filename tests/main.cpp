#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The drawing driver would keep its compiled shaders in the user's cache folder; tests and the programs they
    // start leave nothing outside their own folders.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // Tests name the resources and the programs relative to the build folder, wherever they are started from.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
    return RUN_ALL_TESTS();
}

// Stands in for a build of the program in the update tests. Three
// copies are built, each carrying a different FileVersion in its version
// resource. When started, it leaves a file named after itself with ".started"
// appended in its own folder, then ends.
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr) {
        return 1;
    }
    const std::filesystem::path self = std::filesystem::absolute(argv[0]);
    std::ofstream marker(self.parent_path() / (self.filename().string() + ".started"));
    marker << "started\n";
    return marker ? 0 : 1;
}

// Stands in for a build of the program in the update tests. Three
// copies are built, each carrying a different FileVersion in its version
// resource. When started, it leaves a file named after itself with ".started"
// appended in its own folder, then ends; started with the argument "hold", it
// then runs on until its standard input ends, so that a test can update a
// program that is running.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr) {
        return 1;
    }
    const std::filesystem::path self = std::filesystem::absolute(argv[0]);
    std::ofstream marker(self.parent_path() / (self.filename().string() + ".started"));
    marker << "started\n";
    marker.close();
    if (argc > 1 && std::string_view(argv[1]) == "hold") {
        for (std::string line; std::getline(std::cin, line);) { }
    }
    return marker ? 0 : 1;
}

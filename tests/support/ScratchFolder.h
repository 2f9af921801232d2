#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace varolis::test {

// An empty folder of the running test, removed with the object. ctest runs the
// tests as parallel processes, so the name carries the process id and the
// test's name; the counter keeps several folders of one test apart.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& kind,
                           const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : path_(parent / ("varolis-" + kind + "-" + std::to_string(::getpid()) + "-" + TestName() + "-" +
                          std::to_string(counter_++)))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    static std::string TestName()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return test != nullptr ? test->name() : "outside-a-test";
    }

    static inline std::atomic<int> counter_{0};
    std::filesystem::path path_;
};

}  // namespace varolis::test

/*
 * Whole-file reads and writes for the tests. Reads open the file in binary mode and return every
 * byte it holds. Writes create or replace a file, and throw when the bytes cannot be flushed. The
 * byte writer and the text writer both hand their data to the one writer of chars, so all writes
 * fail the same way.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varolis::test {

// A whole file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads like ReadText but as unsigned bytes; a file that cannot be read likewise gives an empty
// vector.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Creates or replaces the file with exactly these bytes; throws when it cannot.
inline void WriteBytes(const std::filesystem::path& path, std::span<const char> bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // flush reports a failed open and a failed write alike, because the stream's fail state stays
    // set after either.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

inline void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    WriteBytes(path, std::span(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

inline void WriteText(const std::filesystem::path& path, std::string_view text)
{
    WriteBytes(path, std::span(text.data(), text.size()));
}

}  // namespace varolis::test

/*
 * Writes a seed, a content fingerprint and a version as one hyphenated code and reads it back.
 * Text and Parse mirror each other through Base32 and ReadBase32, which share one digit table, so
 * changing the table or the content width changes what existing codes mean.
 */
#include "game/progression/RunCode.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace game {

namespace {

// A digit's value is its position, from 0 for '0' to 31 for 'Z', so the order must not change.
constexpr char kDigits[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kContentDigits = 4;
// Four digits of five bits each make 20 bits, a mask of 1,048,575.
constexpr std::uint32_t kContentMask = (1u << (5 * kContentDigits)) - 1u;

std::string Base32(std::uint64_t value, int minDigits) {
    std::string text;
    // The loop body runs at least once, so 0 gives "0", and it goes on with zeros up to minDigits:
    // 63 gives "1Z", and 5 with four digits "0005".
    do {
        text.insert(text.begin(), kDigits[value % 32]);
        value /= 32;
    } while (value > 0 || static_cast<int>(text.size()) < minDigits);
    return text;
}

int DigitValue(char c) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const char read = upper == 'O' ? '0' : (upper == 'I' || upper == 'L') ? '1' : upper;
    for (int i = 0; i < 32; ++i) {
        if (kDigits[i] == read) {
            return i;
        }
    }
    return -1;
}

bool ReadBase32(const std::string& text, std::uint64_t& value) {
    // Thirteen digits carry 65 bits, one more than fits, so the length test alone is not enough;
    // the test in the loop refuses a value whose next multiplication by 32 would overflow. On
    // failure value is left untouched.
    if (text.empty() || text.size() > 13) {
        return false;
    }
    std::uint64_t v = 0;
    for (const char c : text) {
        const int d = DigitValue(c);
        if (d < 0 || v > (~std::uint64_t{0} >> 5)) {
            return false;
        }
        v = v * 32 + static_cast<std::uint64_t>(d);
    }
    value = v;
    return true;
}

void Mix(std::uint32_t& hash, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would make the hash differ between platforms.
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
}

}  // namespace

std::string RunCode::Text() const {
    return Base32(seed, 1) + "-" + Base32(content & kContentMask, kContentDigits) + "-" + version;
}

bool RunCode::Parse(const std::string& text, RunCode& code, std::string& error) {
    const std::size_t first = text.find('-');
    // Only the first two hyphens split the code; a third falls into the version and is refused
    // there.
    const std::size_t second = first == std::string::npos ? first : text.find('-', first + 1);
    if (second == std::string::npos) {
        error =
            "a run code has three parts joined by \"-\" (like 1Z-4K7Q-0.1.0), not \"" + text + "\"";
        return false;
    }
    RunCode read;
    std::uint64_t content = 0;
    if (!ReadBase32(text.substr(0, first), read.seed)) {
        error = "the run code \"" + text + "\" does not start with a seed";
        return false;
    }
    const std::string contentPart = text.substr(first + 1, second - first - 1);
    if (contentPart.size() != kContentDigits || !ReadBase32(contentPart, content)) {
        error = "the run code \"" + text + "\" has no content fingerprint in its middle";
        return false;
    }
    read.content = static_cast<std::uint32_t>(content);
    read.version = text.substr(second + 1);
    const bool isVersion = !read.version.empty() &&
                           std::all_of(read.version.begin(), read.version.end(),
                                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!isVersion) {
        error = "the run code \"" + text + "\" does not end with a version (like 0.1.0)";
        return false;
    }
    // The caller's code is assigned only after all three parts have passed, so a failed parse
    // leaves it as it was.
    code = read;
    return true;
}

std::uint32_t RunCode::ContentFingerprint(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        if (entry.is_regular_file(failed)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified and the hash depends on order, so the paths are sorted first.
    std::sort(files.begin(), files.end());
    std::uint32_t hash = 2166136261u;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        // The extra byte is the name's terminating zero, which marks where the name stops and the
        // file's bytes begin.
        Mix(hash, name.data(), name.size() + 1);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        Mix(hash, bytes.data(), bytes.size());
    }
    // Folds the top 12 bits into the low ones before masking, so they still affect the 20 bits
    // kept.
    return (hash ^ (hash >> 20)) & kContentMask;
}

}  // namespace game

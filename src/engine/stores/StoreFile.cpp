/*
 * Keeps a table of typed values in memory and stores it as one JSON file, in which each key holds
 * a type name and a value. Opening checks the whole file; a damaged one is moved aside and the
 * backup tried. Set, Erase and SetDeferred change memory and mark it dirty, and Flush writes the
 * table by way of a temporary file, a backup and a rename. Deferred values live beside the table
 * as objects, with null in their slot, and become JSON only during a Flush. Failures to read or
 * write end up as messages.
 */
#include "engine/stores/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/data/JsonDepth.h"
#include "engine/data/JsonFault.h"

namespace engine {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct TypeEntry {
    StoreType type;
    const char* name;
};

// Serves both directions, TypeName for writing and ParseType for reading. The names stand in the
// files, so changing one makes existing files that use it fail as having an unknown type.
constexpr TypeEntry kTypes[] = {
    {StoreType::Flag, "flag"},       {StoreType::Int, "int"},
    {StoreType::Float, "float"},     {StoreType::String, "string"},
    {StoreType::Floats, "floats"},   {StoreType::Record, "record"},
    {StoreType::Records, "records"}, {StoreType::Entities, "entities"},
};

// A new StoreType needs a row in kTypes and a case in IsValid. Without the row its entries would
// be written with an empty type name, which the next read refuses.
const char* TypeName(StoreType type) {
    for (const TypeEntry& entry : kTypes) {
        if (entry.type == type) {
            return entry.name;
        }
    }
    return "";
}

bool ParseType(const json& name, StoreType& type) {
    if (!name.is_string()) {
        return false;
    }
    for (const TypeEntry& entry : kTypes) {
        if (name.get_ref<const std::string&>() == entry.name) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// The parser keeps non-negative integers as unsigned, so they are compared as unsigned: 3000000000
// is refused here instead of wrapping to a negative int. Negative numbers take the second branch,
// and 5.0 is a floating-point value that fails both.
bool IsInt32(const json& v) {
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    }
    if (v.is_number_integer()) {
        const std::int64_t i = v.get<std::int64_t>();
        return i >= INT_MIN && i <= INT_MAX;
    }
    return false;
}

// A float read back must fit a float: a hand-made 1e999 or 1e300 would otherwise turn into
// infinity in the game.
bool IsFloat(const json& v) {
    if (!v.is_number()) {
        return false;
    }
    const double d = v.get<double>();
    // The bound is the largest finite float: 3.4e38 passes and 3.5e38 does not.
    return std::isfinite(d) && std::fabs(d) <= 3.4028234663852886e38;
}

// All four texts must be there, though each may be empty; further fields are allowed.
bool IsRecord(const json& v) {
    if (!v.is_object()) {
        return false;
    }
    for (const char* field : {"id", "companyName", "sector", "summary"}) {
        auto it = v.find(field);
        if (it == v.end() || !it->is_string()) {
            return false;
        }
    }
    return true;
}

// A null item is valid and marks an empty place in the list. Only the outline is checked, since
// the fields and children mean something only beside the entity built from the template.
bool IsEntity(const json& v) {
    if (v.is_null()) {
        return true;
    }
    if (!v.is_object()) {
        return false;
    }
    auto templateName = v.find("template");
    auto components = v.find("components");
    return templateName != v.end() && templateName->is_string() && components != v.end() &&
           components->is_object();
}

// An empty list passes. One bad item fails the list, and through ShapeProblem the whole file.
bool IsListOf(const json& v, bool (*isItem)(const json&)) {
    if (!v.is_array()) {
        return false;
    }
    for (const json& item : v) {
        if (!isItem(item)) {
            return false;
        }
    }
    return true;
}

bool IsValid(StoreType type, const json& v) {
    switch (type) {
        case StoreType::Flag:
            return v.is_boolean();
        case StoreType::Int:
            return IsInt32(v);
        case StoreType::Float:
            return IsFloat(v);
        case StoreType::String:
            return v.is_string();
        case StoreType::Floats:
            return IsListOf(v, IsFloat);
        case StoreType::Record:
            return IsRecord(v);
        case StoreType::Records:
            return IsListOf(v, IsRecord);
        case StoreType::Entities:
            return IsListOf(v, IsEntity);
    }
    return false;
}

// A value from the file, named for a message without repeating it: a hostile file can hold
// anything there, of any size.
std::string Describe(const json& v) {
    constexpr std::size_t kShown = 24;
    if (!v.is_string()) {
        return std::string("a value of kind ") + v.type_name();
    }
    const std::string& text = v.get_ref<const std::string&>();
    std::string shown;
    // Works byte by byte: quotes, backslashes and whatever is not printable ASCII become a
    // question mark, so a two-byte letter shows as two of them. A text of 30 bytes shows its first
    // 24 and then three dots.
    for (char c : text.substr(0, kShown)) {
        shown += (c >= ' ' && c <= '~' && c != '"' && c != '\\') ? c : '?';
    }
    return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

// Empty when every entry is a {"type", "value"} pair of a known kind with a value of that kind.
std::string ShapeProblem(const json& doc) {
    if (!doc.is_object()) {
        return "it does not hold a table of keyed values";
    }
    // The first bad entry decides, and the file is then taken not even in part. Code that reads
    // the table can thus count on each loaded entry having a known type and a value to match.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string quoted = Describe(json(it.key()));
        const json& entry = *it;
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
            return "the entry " + quoted + " has no type and value";
        }
        StoreType type;
        if (!ParseType(entry["type"], type)) {
            return "the entry " + quoted + " has the unknown type " + Describe(entry["type"]);
        }
        if (!IsValid(type, entry["value"])) {
            return "the entry " + quoted + " does not hold a valid " + TypeName(type);
        }
    }
    return "";
}

// Called once the parser has refused the text. A fault at or beyond the last byte means the text
// stopped early, which is worded differently from a mistake in the middle.
std::string ParseProblem(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return "it is empty";
    }
    const JsonFault fault = JsonFault::Find(text, false);
    const std::string where =
        "line " + std::to_string(fault.line) + ", column " + std::to_string(fault.column);
    return (fault.offset >= text.size() ? "it is truncated at " : "it is not valid JSON at ") +
           where;
}

// The analysis takes the JSON value's move for one that throws; it is noexcept.
struct ReadResult {  // NOLINT(bugprone-exception-escape)
    // Unreachable: the file's place cannot even be looked at (a folder without permission, a
    // path through a regular file).
    enum class State { Missing, Good, Damaged, Unreachable };
    State state = State::Missing;
    json values;
    std::string problem;
};

std::string ErrnoText(int error) {
    return std::strerror(error);
}

ReadResult ReadStore(const std::string& path) {
    ReadResult result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file can set ec too, so that one error is let through to the Missing answer below.
    // With any other it is unknown whether a file is there, so it must not pass for missing.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        result.state = ReadResult::State::Unreachable;
        result.problem = ec.message();
        return result;
    }
    if (!fs::exists(status)) {
        return result;
    }
    // The file exists from here on, so each early return below counts as damaged, even an open
    // refused for lack of permission. Only a file that passes all the checks becomes Good.
    result.state = ReadResult::State::Damaged;
    if (fs::is_directory(status)) {
        result.problem = "it is a folder, not a file";
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = ErrnoText(errno);
        return result;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal has not failed and is simply repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.problem = ErrnoText(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Depth is checked on the raw text, before the parser builds a tree from it.
    if (!JsonDepth::IsWithin(text, JsonDepth::kLimit, false)) {
        result.problem = "it nests deeper than " + std::to_string(JsonDepth::kLimit) + " levels";
        return result;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        result.problem = ParseProblem(text);
        return result;
    }
    result.problem = ShapeProblem(doc);
    if (result.problem.empty()) {
        result.state = ReadResult::State::Good;
        result.values = std::move(doc);
    }
    return result;
}

// Renames a damaged file to the first free path + ".damaged-N"; empty (with reason) on failure.
std::string MoveAside(const std::string& path, std::string& reason) {
    std::error_code ec;
    // Taking the first free number keeps earlier damaged files: with .damaged-1 present, the next
    // becomes .damaged-2.
    for (int n = 1; n < 10000; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        if (fs::exists(target, ec)) {
            continue;
        }
        fs::rename(path, target, ec);
        if (ec) {
            reason = ec.message();
            return "";
        }
        return target;
    }
    reason = "too many damaged files are already kept next to it";
    return "";
}

// Gives the modification time in local time. A backup made by hard link keeps the time its
// contents were written, so the message then tells the age of the data.
std::string FileDate(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return "an unknown date";
    }
    std::tm local{};
    const std::time_t when = info.st_mtime;
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// A write may take only part of the text, so the loop goes on from `done`: if 60 of 100 bytes are
// taken, the next call offers the other 40.
bool WriteAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the folder, which syncing the file does not cover; syncing the folder lets the
// new name outlast a power cut. A failure is ignored, since the file is already in place. A bare
// file name has no parent, so the current folder is used.
void SyncFolder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

StoreFile::StoreFile(std::string path, std::string label)
    : path_(std::move(path)),
      label_(std::move(label)),
      values_(std::make_unique<json>(json::object())) {
    // An empty path means memory only: nothing is read, and Flush succeeds without writing.
    if (!path_.empty()) {
        Open();
    }
}

StoreFile::~StoreFile() = default;

std::string StoreFile::FileNoun() const {
    return "The " + label_ + " file";
}

void StoreFile::Open() {
    const fs::path folder = fs::path(path_).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) {
        // A failure here is told but does not end the opening; Write tries again to make the
        // folder.
        fs::create_directories(folder, ec);
        if (ec) {
            Report("The folder " + folder.string() + " for the " + label_ + " could not be made (" +
                   ec.message() + ").");
        }
    }

    ReadResult main = ReadStore(path_);
    if (main.state == ReadResult::State::Missing) {
        return;
    }
    if (main.state == ReadResult::State::Unreachable) {
        Report(FileNoun() + " " + path_ + " could not be looked at (" + main.problem +
               "); the game starts from the defaults.");
        return;
    }
    if (main.state == ReadResult::State::Good) {
        *values_ = std::move(main.values);
        return;
    }

    std::string message = FileNoun() + " could not be read (" + main.problem + "); ";
    std::string reason;
    // Moving the file frees its path for the next write. If that fails, isBlocked_ makes Flush
    // refuse to write, since its rename would replace the damaged file, and nothing here clears
    // the flag again.
    const std::string movedTo = MoveAside(path_, reason);
    if (movedTo.empty()) {
        isBlocked_ = true;
        message += "it could not be moved aside (" + reason +
                   ") and is left as it is, so nothing will be written over it";
    } else {
        message += "it was moved to " + movedTo;
    }

    const std::string backup = BackupPath();
    ReadResult fallback = ReadStore(backup);
    if (fallback.state == ReadResult::State::Good) {
        *values_ = std::move(fallback.values);
        message += ", and the backup from " + FileDate(backup) + " was used.";
    } else if (fallback.state == ReadResult::State::Missing ||
               fallback.state == ReadResult::State::Unreachable) {
        message += ", and there was no backup, so the defaults are used.";
    } else {
        const std::string backupMovedTo = MoveAside(backup, reason);
        message += ". The backup could not be read either (" + fallback.problem + ")";
        message += backupMovedTo.empty() ? "" : " and was moved to " + backupMovedTo;
        message += ", so the defaults are used.";
    }
    Report(std::move(message));
}

// Returns a pointer into the table, so it must not be held across a Set or Erase of the same key.
const nlohmann::json* StoreFile::Find(const std::string& key, StoreType type) {
    // The slot of a deferred key holds null instead of its value; FindDeferred leads to the
    // object.
    if (deferred_.count(key) > 0) {
        return nullptr;
    }
    auto it = values_->find(key);
    if (it == values_->end()) {
        return nullptr;
    }
    auto typeName = it->find("type");
    auto value = it->find("value");
    if (typeName == it->end() || value == it->end()) {
        return nullptr;
    }
    if (*typeName != TypeName(type)) {
        // A value of one kind read as another would be misread, so it reads as absent; the
        // player hears of it, since the reader falls back to its starting value.
        ReportOnce("re-typed", key,
                   "The value \"" + key + "\" is stored as " + Describe(*typeName) +
                       " where the game keeps a " + TypeName(type) +
                       "; it was not read and the starting value is used.");
        return nullptr;
    }
    return &*value;
}

// True for deferred keys as well, through their placeholder. The type is not looked at, so Find
// can still return null for a key that is here.
bool StoreFile::Has(const std::string& key) const {
    return values_->contains(key);
}

void StoreFile::Set(const std::string& key, StoreType type, nlohmann::json value) {
    json entry = {{"type", TypeName(type)}, {"value", std::move(value)}};
    // A new key gets a null slot, which equals no entry and so counts as changed. A key that was
    // deferred counts as changed too, because its slot held only the placeholder.
    json& slot = (*values_)[key];
    // An unchanged value leaves the file as it is, so pausing and resuming writes once.
    if (deferred_.erase(key) == 0 && slot == entry) {
        return;
    }
    slot = std::move(entry);
    isDirty_ = true;
}

void StoreFile::Erase(const std::string& key) {
    // Both places must be cleared: Flush walks the deferred objects and would put the key back
    // into the table.
    deferred_.erase(key);
    if (values_->erase(key) > 0) {
        isDirty_ = true;
    }
}

// The object stays owned by deferred_, and the pointer ends with the next Set, Erase or
// SetDeferred of that key. After altering the object through it, the caller must mark the store
// changed, or Flush returns before writing.
StoreFile::Deferred* StoreFile::FindDeferred(const std::string& key, StoreType type) const {
    auto it = deferred_.find(key);
    return it != deferred_.end() && it->second.first == type ? it->second.second.get() : nullptr;
}

void StoreFile::SetDeferred(const std::string& key, StoreType type,
                            std::unique_ptr<Deferred> value) {
    // Replaces and destroys an earlier object under the key. The placeholder set next carries the
    // type name for the file and keeps the key visible to Has.
    deferred_[key] = {type, std::move(value)};
    (*values_)[key] = {{"type", TypeName(type)}, {"value", nullptr}};
    isDirty_ = true;
}

// The JSON library writes NaN and infinity as null, which IsFloat refuses, so a single such number
// would make the whole file count as damaged at the next start.
double StoreFile::Finite(const std::string& key, double value) {
    if (std::isfinite(value)) {
        return value;
    }
    ReportOnce("non-finite", key,
               "The value \"" + key + "\" was not a finite number and was saved as 0.");
    return 0.0;
}

void StoreFile::ReportOnce(const std::string& topic, const std::string& key, std::string message) {
    // The line break keeps topic and key apart: "ab" with "c" and "a" with "bc" are two different
    // reports.
    if (reported_.insert(topic + '\n' + key).second) {
        Report(std::move(message));
    }
}

void StoreFile::Report(std::string message) {
    messages_.push_back(std::move(message));
}

// True means that nothing is left to write. After a failure isDirty_ stays set, so the next call
// tries again with the table as it is by then.
bool StoreFile::Flush() {
    if (!isDirty_) {
        return true;
    }
    if (path_.empty()) {
        isDirty_ = false;
        return true;
    }
    // This reason is for the blocked case, in which Write is not called; a failing Write puts its
    // own in its place.
    std::string reason = "a damaged file that could not be moved aside is in its place";
    // The deferred values are made JSON for the write only.
    for (const auto& [key, deferred] : deferred_) {
        deferred.second->ToJson((*values_)[key]["value"]);
    }
    // Invalid UTF-8 in a string (a name cut mid-character) is replaced rather than refused.
    const std::string text = values_->dump(1, '\t', false, json::error_handler_t::replace) + "\n";
    // The text already holds the full values, so the placeholders go back before the write is
    // tried and are right whether or not it succeeds.
    for (const auto& entry : deferred_) {
        (*values_)[entry.first]["value"] = nullptr;
    }
    if (isBlocked_ || !Write(text, reason)) {
        // A run of failures gives one message and the first success after it another: fail, fail,
        // succeed gives two. Unlike isWriteFailing_, hasFailed_ stays set after the recovery.
        if (!isWriteFailing_) {
            Report("The " + label_ + " could not be written to " + path_ + " (" + reason +
                   "); it is kept in memory and the last good file is left as it was.");
        }
        isWriteFailing_ = true;
        hasFailed_ = true;
        return false;
    }
    if (isWriteFailing_) {
        Report("The " + label_ + " was written to " + path_ + " again.");
    }
    isWriteFailing_ = false;
    isDirty_ = false;
    ++writeCount_;
    return true;
}

// The order of steps protects the last good file: the new text is written and synced under a
// temporary name, the old file is given its backup name, and one rename swaps the new one in.
// Stopping anywhere before that rename leaves the old file whole under its own name.
bool StoreFile::Write(const std::string& text, std::string& reason) const {
    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
    }
    // Lies in the same folder as the target, because a rename cannot cross file systems.
    const std::string temporary = path_ + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = ErrnoText(errno);
        return false;
    }
    bool isWritten = WriteAllTo(fd, text) && ::fsync(fd) == 0;
    // Kept before close, which can overwrite errno. A close can itself report a failed write, so
    // its result counts too, but an earlier error is the one told.
    int error = errno;
    if (::close(fd) != 0 && isWritten) {
        isWritten = false;
        error = errno;
    }
    if (!isWritten) {
        reason = ErrnoText(error);
        ::unlink(temporary.c_str());
        return false;
    }
    // Returns no result: a backup that cannot be made does not stop the save.
    KeepBackup();
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        reason = ErrnoText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path_);
    return true;
}

// The file about to be replaced was read or written whole, so it becomes the backup. A second
// name for it is enough: the rename that follows leaves it in place under that name.
void StoreFile::KeepBackup() const {
    std::error_code ec;
    // Before the first write there is no file to keep.
    if (!fs::is_regular_file(path_, ec)) {
        return;
    }
    const std::string backup = BackupPath();
    // The new backup is prepared under its own temporary name and then renamed, so the previous
    // one stays until it is ready. A link cannot be made over an existing name, so a leftover is
    // removed first.
    const std::string temporary = backup + ".tmp";
    ::unlink(temporary.c_str());
    // Where a hard link cannot be made, a full copy takes its place; if that fails as well, the
    // previous backup stays.
    if (::link(path_.c_str(), temporary.c_str()) != 0) {
        fs::copy_file(path_, temporary, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            return;
        }
    }
    if (::rename(temporary.c_str(), backup.c_str()) != 0) {
        ::unlink(temporary.c_str());
    }
}

}  // namespace engine

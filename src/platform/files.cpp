/*
 * Turns names within four folders into full paths and reads, lists and writes what lies there.
 * path() refuses names that isSafeFileName() rejects, and writablePath() refuses the resource
 * folder as well; both answer with an empty path. Files::write() creates missing parent folders
 * and then uses writeFileAtomically(), which renames a finished draft over the target, so a reader
 * finds either the old content or the new.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace brambek {
namespace {

namespace fs = std::filesystem;

std::string xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // Only an absolute path is accepted from the variable. With XDG_CACHE_HOME at /var/c the
    // result is /var/c/brambek; without it, a HOME of /home/me gives /home/me/.cache/brambek.
    if (value != nullptr && value[0] == '/') return std::string(value) + "/brambek";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/" + underHome + "/brambek";
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // One call may take only part of the content, so the written part is cut off and the rest
        // goes round again.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FolderPaths FolderPaths::under(const std::string& home, std::string resource) {
    return {std::move(resource), home + "/documents", home + "/caches", home + "/temporary"};
}

FolderPaths FolderPaths::ofUser(std::string resource) {
    const std::string cache = xdgFolder("XDG_CACHE_HOME", ".cache");
    return {std::move(resource), xdgFolder("XDG_DATA_HOME", ".local/share") + "/documents", cache + "/caches",
            cache + "/temporary"};
}

std::string installedResourceFolder() {
    std::error_code error;
    // Climbs two levels from the program: /opt/game/bin/play leads to /opt/game/resources. If the
    // link cannot be read, the result is the relative path "resources".
    return (fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources").string();
}

bool isSafeFileName(std::string_view name) {
    // Taken as unsigned, so the bytes of non-ASCII UTF-8 letters are not mistaken for control
    // characters.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    for (;;) {
        const std::size_t slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        // "a/b" passes. "/a", "a//b" and "a/" each contain an empty step and fail, and ".." fails
        // at any depth, so a name cannot climb out of its folder.
        if (step.empty() || step == "." || step == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

Files::Files(FolderPaths paths) : paths_(std::move(paths)) {}

std::optional<std::string> Files::prepare() const {
    for (const Folder folder : {Folder::documents, Folder::caches, Folder::temporary}) {
        std::error_code error;
        fs::create_directories(root(folder), error);
        // Creating a folder that already exists succeeds whatever its permissions are, so they are
        // tested separately. Execute permission is what allows files inside to be reached.
        if (!error && ::access(root(folder).c_str(), R_OK | W_OK | X_OK) != 0) {
            error.assign(errno, std::generic_category());
        }
        if (error) return "cannot use the folder " + root(folder) + ": " + error.message();
    }
    return std::nullopt;
}

const std::string& Files::root(Folder folder) const {
    switch (folder) {
        case Folder::documents: return paths_.documents;
        case Folder::caches: return paths_.caches;
        case Folder::temporary: return paths_.temporary;
        case Folder::resource: break;
    }
    return paths_.resource;
}

std::string Files::path(std::string_view name, Folder folder) const {
    if (!isSafeFileName(name)) return {};
    return (root(folder) + '/').append(name);
}

std::string Files::writablePath(std::string_view name, Folder folder) const {
    return folder == Folder::resource ? std::string() : path(name, folder);
}

bool Files::exists(std::string_view name, Folder folder) const {
    // A refused name gives an empty path, which the system reports as not found.
    return ::access(path(name, folder).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(std::string_view name, Folder folder) const {
    return readWholeFile(path(name, folder));
}

std::vector<std::string> Files::list(std::string_view subfolder, Folder folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list. Only an empty `subfolder` stands for the
    // root itself, since path() would refuse it.
    fs::directory_iterator entry(subfolder.empty() ? root(folder) : path(subfolder, folder), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    // The system returns entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

bool Files::write(std::string_view name, Folder folder, std::string_view content) {
    const std::string target = writablePath(name, folder);
    if (target.empty()) return false;
    std::error_code error;
    // Lets a name such as "a/b.txt" be written before folder "a" exists.
    fs::create_directories(fs::path(target).parent_path(), error);
    return !error && writeFileAtomically(target, content);
}

bool Files::makeFolder(std::string_view name, Folder folder) {
    std::error_code error;
    fs::create_directories(writablePath(name, folder), error);
    return !error;
}

bool Files::remove(std::string_view name, Folder folder) {
    // Removes files only; a folder is left in place and gives false.
    return ::unlink(writablePath(name, folder).c_str()) == 0;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would hang before it could be told from a file.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return std::nullopt;
    struct stat status {};
    // Folders, pipes and devices are turned away, as their size says nothing about how much there
    // is to read.
    bool ok = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    // The size is fixed here. Bytes appended later are not read, and a file that shrinks meanwhile
    // makes the read fail. An empty file gives an empty string, not nullopt.
    std::string content(ok ? static_cast<std::size_t>(status.st_size) : 0, '\0');
    for (std::size_t filled = 0; ok && filled < content.size();) {
        const ssize_t count = ::read(file, content.data() + filled, content.size() - filled);
        ok = count > 0;
        if (ok) filled += static_cast<std::size_t>(count);
    }
    ::close(file);
    return ok ? std::optional(std::move(content)) : std::nullopt;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    // The draft lies beside the target because a rename is atomic only within one file system. The
    // process id keeps two programs apart: process 42 writes x.json through x.json.part42.
    const std::string draft = path + ".part" + std::to_string(::getpid());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0) return false;
    // The data must be on the disk before the rename, or a power cut could leave the target's name
    // on an incomplete file.
    const bool written = writeAll(file, content) && ::fdatasync(file) == 0;
    // Kept apart from the line above so that the descriptor is closed even after a failed write.
    // An error in closing also counts as a failure.
    const bool closed = ::close(file) == 0;
    // Until this rename succeeds the old target is untouched; on failure only the draft is
    // removed.
    if (written && closed && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace brambek

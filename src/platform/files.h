/// The game's four folders, and files in them under names that cannot lead outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambek {

enum class Folder { resource, documents, caches, temporary };

/// Where the folders are. The resource folder is never written to.
struct FolderPaths {
    std::string resource;
    std::string documents;
    std::string caches;
    std::string temporary;

    /// "documents", "caches" and "temporary" under `home`.
    static FolderPaths under(const std::string& home, std::string resource);
    /// The user's XDG data and cache folders.
    static FolderPaths ofUser(std::string resource);
};

/// The folder "resources" beside the one that holds the running program.
std::string installedResourceFolder();

/// Whether `name` is a relative path that stays in its folder: no "..", "." or empty step, no control character.
bool isSafeFileName(std::string_view name);

/// Names are relative, with "/" between steps. One that is not safe behaves as a file that is missing and cannot be
/// made.
class Files {
public:
    explicit Files(FolderPaths paths);

    /// Makes the three writable folders. Returns what is wrong, in one line, when one cannot be used.
    std::optional<std::string> prepare() const;

    const std::string& root(Folder folder) const;
    /// The file's full path, whether or not it exists; empty when the name is not safe.
    std::string path(std::string_view name, Folder folder) const;

    bool exists(std::string_view name, Folder folder) const;
    std::optional<std::string> read(std::string_view name, Folder folder) const;
    /// The names of the files and folders directly in `subfolder` (empty: the folder itself), sorted.
    std::vector<std::string> list(std::string_view subfolder, Folder folder) const;

    /// All or nothing: a crash leaves the old content or the new. Makes the subfolders that the name needs.
    bool write(std::string_view name, Folder folder, std::string_view content);
    bool makeFolder(std::string_view name, Folder folder);
    /// True when a file was there and is gone.
    bool remove(std::string_view name, Folder folder);

private:
    std::string writablePath(std::string_view name, Folder folder) const;

    FolderPaths paths_;
};

/// The content of a regular file at a path that the user gave.
std::optional<std::string> readWholeFile(const std::string& path);
/// Replaces the file at a path that the user gave, all or nothing.
bool writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace brambek

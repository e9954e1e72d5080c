/*
 * Implements the file operations declared in LocalFiles.h with POSIX calls on descriptors. A read
 * opens without following links or blocking, checks type and owner on the opened file, then reads
 * at most the limit. A replace writes into a new, exclusively created, randomly named temporary
 * beside the target, syncs and closes it, renames it over the target and syncs the folder. A
 * delete checks with lstat and unlinks the entry itself. TFd closes each descriptor on every
 * return path, and Fail fills `why` only when a caller passed one.
 */
#include "app/LocalFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary's name: the target's, a random part, ".tmp".
constexpr int kTempRandomDigits = 16;
constexpr std::string_view kTempEnd = ".tmp";
// After this many names already taken, CreateTemp gives up with errno set to EEXIST.
constexpr int kTempNameTries = 8;

// Returns false so callers can write `return Fail(...)` in one step.
bool Fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

bool FailErrno(QString* why, int error)
{
    return Fail(why, QString::fromLocal8Bit(std::strerror(error)));
}

QString NotRegular(const QString& path)
{
    return QStringLiteral("\"%1\" is not a regular file").arg(path);
}

// Closes the descriptor on every way out.
class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports whether the last writes reached the file.
    bool Close()
    {
        // fd_ is cleared before closing so the destructor cannot close the same number again, even
        // when close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure too, so the loop cannot spin without progress.
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "login" gives ".", "/login" gives "/", "a/login" gives "a".
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string BaseOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTempNameOf(std::string_view name, std::string_view base)
{
    // For base "b" only a 22-character name matches: "b", a dot, 16 hex digits, ".tmp".
    if (name.size() != base.size() + 1 + kTempRandomDigits + kTempEnd.size() || !name.starts_with(base)
        || name[base.size()] != '.' || !name.ends_with(kTempEnd))
        return false;
    const std::string_view digits = name.substr(base.size() + 1, kTempRandomDigits);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Temporaries that a killed run left beside `target`; a young one may be a
// save in progress and stays.
void RemoveStaleTemps(const std::string& target)
{
    const std::string base = BaseOf(target);
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder)
        return;
    // With kStaleTempAge at 10 minutes, only temporaries last changed more than 600 seconds ago
    // are removed.
    const std::time_t oldest = std::time(nullptr) - std::chrono::seconds(kStaleTempAge).count();
    while (const dirent* entry = ::readdir(folder)) {
        struct stat st {};
        // fstatat without following links, so a link named like a temporary is never removed, and
        // only regular files are unlinked.
        if (IsTempNameOf(entry->d_name, base)
            && ::fstatat(::dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_mtime < oldest)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// A new file of our own beside `target`; its name goes to `temp`.
int CreateTemp(const std::string& target, unsigned permissions, std::string& temp)
{
    for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
        char digits[kTempRandomDigits + 1];
        // "%016llx" always prints exactly 16 hex digits for a 64-bit value, which fills the buffer
        // with its terminator.
        std::snprintf(digits, sizeof digits, "%016llx",
                      static_cast<unsigned long long>(QRandomGenerator::system()->generate64()));
        temp = target + "." + digits + std::string(kTempEnd);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(permissions));
        // Only a name already taken is retried; any other error is returned at once with errno
        // still set.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolderOf(const std::string& path)
{
    const TFd fd(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

bool Trusted(const struct stat& st, TFileTrust trust, const QString& path, QString* why)
{
    if (trust == ftAnyOwner)
        return true;
    // Compared with the effective user id, the one that owns files this process creates.
    if (st.st_uid != ::geteuid())
        return Fail(why, QStringLiteral("\"%1\" belongs to another user").arg(path));
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return Fail(why, QStringLiteral("\"%1\" can be changed by other users").arg(path));
    return true;
}

} // namespace

bool ReadRegularFile(const QString& path, qint64 limit, QByteArray* data, QString* why, TFileTrust trust)
{
    if (why)
        why->clear();
    // Non-blocking so that opening a FIFO returns at once; the type is checked
    // on what was opened, so nothing can be swapped in between.
    const QByteArray name = QFile::encodeName(path);
    TFd fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    // These cases return false with `why` still empty: to the caller there is no file to read.
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (!Trusted(st, trust, path, why))
        return false;
    // The buffer is sized from the opened file, capped at `limit`, so a huge file never allocates
    // more than the cap.
    QByteArray read(qsizetype(std::min<qint64>(limit, st.st_size)), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < read.size()) {
        const ssize_t n = ::read(fd.Get(), read.data() + got, std::size_t(read.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FailErrno(why, errno);
        if (n == 0)
            break;
        got += n;
    }
    // A file that shrank after fstat ends the loop at end of file; the data keeps only the bytes
    // actually read.
    read.truncate(got);
    *data = read;
    return true;
}

bool ReplaceRegularFile(const QString& path, std::string_view bytes, unsigned permissions, QString* why)
{
    const std::string target = QFile::encodeName(path).toStdString();
    struct stat st {};
    // A missing target passes, since the rename creates it; any existing non-regular entry is
    // refused before anything is written.
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Fail(why, NotRegular(path));

    RemoveStaleTemps(target);
    std::string temp;
    TFd fd(CreateTemp(target, permissions, temp));
    if (fd.Get() < 0)
        return FailErrno(why, errno);
    bool ok = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    // errno is saved before Close and rename can overwrite it, so the reported reason is the first
    // failure's.
    int error = errno;
    // A close failure only counts when everything before it worked, keeping the earlier error.
    if (!fd.Close() && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());  // our own name: no other run writes it
        return FailErrno(why, error);
    }
    // A failed folder sync does not fail the save: the file has already taken its name.
    SyncFolderOf(target);
    return true;
}

bool DeleteRegularFile(const QString& path, QString* why)
{
    const std::string target = QFile::encodeName(path).toStdString();
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0)
        return errno == ENOENT || FailErrno(why, errno);
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return Fail(why, NotRegular(path));
    // ENOENT here means the entry vanished after lstat, which still leaves the wanted result.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT)
        return FailErrno(why, errno);
    return true;
}

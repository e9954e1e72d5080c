#pragma once
// The credentials file: the login on line 1, the password on line 2, each
// ended by CR LF, 8-bit text. It holds a password, so it is readable by its
// owner only and replaced atomically. Each operation returns false on
// failure and then says why in `why`, as QSaveFile does.
#include <QString>
#include <string>
#include <vector>

// Two lines never need more; a larger file is read only this far.
constexpr qint64 kMaxCredentialsFileRead = 4096;

// The file's lines into `lines` (CR, LF or CR LF end a line; only the first
// two are kept). False when there is no file to read (`why` empty: none, or a
// link, a FIFO, a device or a folder, which are never read) or when the file
// is refused: another user's, or one others may write to, could have been
// planted to log the user in as someone else (`why` says so, without the
// file's content).
[[nodiscard]] bool ReadCredentialsFile(const QString& path, std::vector<std::string>* lines, QString* why);

// Replaces the file by one holding the two lines; on failure the old file is
// left as it was.
[[nodiscard]] bool WriteCredentialsFile(const QString& path, const std::string& login, const std::string& password,
                                        QString* why);

// Deletes the file, or a link of its name (never a folder); a missing file is
// no error.
[[nodiscard]] bool DeleteCredentialsFile(const QString& path, QString* why);

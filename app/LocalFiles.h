#pragma once
// Reading and writing the program's own small files (remembered login, logo
// cache) in a folder that others, or another run of the program, may also
// write to: nothing here follows a symbolic link, blocks on a FIFO, or leaves
// a half-written file behind. Each operation returns false on failure and
// then says why in `why` (when given), as QSaveFile does.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <string_view>

// Who may stand behind a file that is read.
enum TFileTrust {
    ftAnyOwner,
    // Owned by the running user and writable by nobody else: a file another
    // user could have planted or changed is not read.
    ftOwnPrivate,
};

// A temporary file of a save older than this belongs to a run that died: a
// save takes milliseconds.
constexpr std::chrono::minutes kStaleTempAge{10};

// At most `limit` bytes from the start of `path` into `data`, read only when it
// is a regular file (checked on the open file, links not followed) that meets
// `trust`. `why` stays empty when there is no such file to read (missing, a
// link, a FIFO, a folder); it says why when one is there but was refused or
// could not be read.
[[nodiscard]] bool ReadRegularFile(const QString& path, qint64 limit, QByteArray* data, QString* why = nullptr,
                                   TFileTrust trust = ftAnyOwner);

// Replaces `path` by a new file holding `bytes`. The file is written under a
// name of its own beside the target, created exclusively with `permissions`
// from its first moment, written in full and synced before it takes the
// name, and the folder is synced after; so two runs saving at once never tear
// or empty the file. Temporaries of dead runs are removed on the way. A target
// that is not a regular file (a link, a folder, a FIFO) is left alone. On
// failure the old file is whole.
[[nodiscard]] bool ReplaceRegularFile(const QString& path, std::string_view bytes, unsigned permissions,
                                      QString* why = nullptr);

// Deletes `path` when it is a regular file or a link (never the link's target
// nor a folder). A missing file is no error.
[[nodiscard]] bool DeleteRegularFile(const QString& path, QString* why = nullptr);

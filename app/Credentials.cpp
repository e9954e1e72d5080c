/*
 * Reads, writes and deletes the credentials file through the LocalFiles helpers. Reading splits
 * the bytes into at most two lines, and writing ends each line with CR LF.
 */
#include "app/Credentials.h"

#include "app/LocalFiles.h"

namespace {
std::vector<std::string> Lines(const QByteArray& data)
{
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    // Stops once two lines are collected, so anything after the password is ignored. Example:
    // "a\r\nb" gives "a" and "b", the last kept through pending though it has no ending.
    for (qsizetype i = 0; i < data.size() && lines.size() < 2; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            pending = false;
            // CR LF counts as one ending, while a lone CR or LF ends a line too, so "a\r\rb"
            // yields "a" and an empty line.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending && lines.size() < 2)
        lines.push_back(line);
    return lines;
}
}  // namespace

bool ReadCredentialsFile(const QString& path, std::vector<std::string>* lines, QString* why)
{
    QByteArray data;
    if (!ReadRegularFile(path, kMaxCredentialsFileRead, &data, why, ftOwnPrivate))
        return false;
    *lines = Lines(data);
    return true;
}

bool WriteCredentialsFile(const QString& path, const std::string& login, const std::string& password, QString* why)
{
    // Owner-only from the moment the file exists, before any byte of the password goes in.
    return ReplaceRegularFile(path, login + "\r\n" + password + "\r\n", 0600, why);
}

bool DeleteCredentialsFile(const QString& path, QString* why)
{
    return DeleteRegularFile(path, why);
}
